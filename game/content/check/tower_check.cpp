// Tower maps: groups of rows that can be built (at least 3 points a row, fights and events to
// place), their fights, events and the dialogues of their top points.
#include <set>
#include <string>

#include "game/content/check/checks.hpp"
#include "game/content/check/content_check.hpp"
#include "game/content/check/record_refs.hpp"
#include "game/content/content.hpp"
#include "game/run/modes.hpp"
#include "game/run/run_keywords.hpp"

namespace dw {

namespace {

constexpr int kLeastStartCount = 3;

void CheckGroup(ContentCheck& check, const TowerDate& tower, size_t g, bool training, bool ownTopPoints) {
  const TowerNodeDate& group = tower.Node[g];
  const std::string what = "group " + std::to_string(g + 1);
  if (group.Height < 1)
    check.Report(kTowersFile, tower.Name, what + " has no rows (Height " + std::to_string(group.Height) + ")");
  if (group.StartCount < kLeastStartCount)
    check.Report(
        kTowersFile, tower.Name,
        what + " has StartCount " + std::to_string(group.StartCount) + ", below 3 (a row could get no points)");
  if (group.Enemys.empty()) check.Report(kTowersFile, tower.Name, what + " has no fights (Enemys is empty)");
  if (group.Thing.empty())
    check.Report(kTowersFile, tower.Name, what + " has no events for its event points (Thing is empty)");
  for (const std::string& fight : group.Enemys)
    NeedEnemyGroup(check, kTowersFile, tower.Name, training ? EnemyList::Training : EnemyList::Main, fight,
                   what + " fights");
  for (const ThingDate& event : group.Thing) CheckEvent(check, kTowersFile, tower.Name, event, what + " event");
  if (!ownTopPoints) return;
  if (group.BossDia.empty())
    check.Report(kTowersFile, tower.Name, what + " has no dialogue for its top point (BossDia)");
  NeedName(check, kTowersFile, tower.Name, NameKind::Dialogue, group.BossDia, what + "'s top point opens");
}

}  // namespace

void CheckTowers(ContentCheck& check) {
  const std::vector<std::string_view> trainingMaps = run_keywords::TrainingMaps();
  std::set<std::string> seen;
  for (const TowerDate& tower : check.content.Towers) {
    if (!seen.insert(tower.Name).second)
      check.Report(kTowersFile, tower.Name, "a second tower of this name, which is never entered (the first one is)");
    if (tower.Node.empty()) check.Report(kTowersFile, tower.Name, "has no groups (Node is empty)");
    const bool training = Known(trainingMaps, tower.Name);
    // The training and the nightmare give the top points of their own maps fights of their own.
    const bool ownTopPoints = !training && tower.Name != ModeOf("梦魇").firstMap;
    for (size_t g = 0; g < tower.Node.size(); ++g) CheckGroup(check, tower, g, training, ownTopPoints);
  }
}

}  // namespace dw
