// Dialogues nothing opens: every dialogue must be reachable from what the game opens by itself
// (openings, calendar days, battle follow-ups, idle chats, endings) or from content that is — a
// tower's top point, a dice board, the dark text, or a choice of a dialogue already reached. One
// that is not is a misspelt reference somewhere or a scene no player will ever read.
#include <set>
#include <string>
#include <vector>

#include "engine/layouts.hpp"
#include "engine/node.hpp"
#include "game/content/check/checks.hpp"
#include "game/content/check/content_check.hpp"
#include "game/content/content.hpp"
#include "game/screens/screen_id.hpp"

namespace dw {

namespace {

// What the content opens without a dialogue before it.
std::vector<std::string> ContentOpeners(const ContentCheck& check) {
  std::vector<std::string> names;
  for (const TowerDate& tower : check.content.Towers)
    for (const TowerNodeDate& group : tower.Node) names.push_back(group.BossDia);
  auto point = [&names](const JumpDate& date) {
    if (date.Type == "Dia") names.push_back(date.Tar);
    names.push_back(date.Build.isDia);
  };
  for (const JumpConDate& board : check.content.NewRun.MyJumpDate) {
    names.push_back(board.EnterDia);
    names.push_back(board.BossDia);
    for (const FollowThing& follow : board.FolThing) point(follow.Date);
    for (const JumpDate& date : board.Points) point(date);
    for (const JumpBuildDate& build : board.Build) names.push_back(build.isDia);
  }
  if (const Node* screen = check.layouts.ScreenLayout(LayoutOf(ScreenId::Game)))
    if (const Node* panel = screen->FindDeep("DarkText"))
      if (const Node* target = panel->Find("TarDia")) names.push_back(target->text);
  return names;
}

}  // namespace

void CheckDialogueReach(ContentCheck& check) {
  std::set<std::string> reached;
  std::vector<std::string> open;  // reached, choices not yet followed
  auto reach = [&](const std::string& name) {
    if (!name.empty() && reached.insert(name).second) open.push_back(name);
  };
  const std::vector<KnownNames>& logic = LogicNames();
  // The first list holds the dialogues the game opens; the music table's names open nothing.
  for (std::string_view name : logic.front().names) reach(std::string(name));
  for (const std::string& name : ContentOpeners(check)) reach(name);
  while (!open.empty()) {
    const std::string name = open.back();
    open.pop_back();
    for (const XDiaDate& dia : check.content.Dialogues)
      if (dia.DiaName == name)
        for (const std::string& next : dia.JumpDia) reach(next);
  }
  for (const XDiaDate& dia : check.content.Dialogues)
    if (!reached.count(dia.DiaName))
      check.Report(kDialoguesFile, dia.DiaName,
                   "nothing opens this dialogue (no opening, calendar day, battle, tower top, dice board, dark "
                   "text or choice of a dialogue that is itself opened names it)");
}

}  // namespace dw
