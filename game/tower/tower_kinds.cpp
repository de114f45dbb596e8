// What each point starts: a fight of its group, or a rest, event, shop or card upgrade; a group's
// top point is its boss, which some modes replace; and the picture that shows the kind.
#include <array>
#include <string_view>

#include "engine/random.hpp"
#include "game/content/all_res.hpp"
#include "game/run/control.hpp"
#include "game/screens/services.hpp"
#include "game/tower/tower_con.hpp"
#include "game/tower/tower_point.hpp"
#include "game/tower/tower_rows.hpp"

namespace dw {

namespace {

// A draw of v in [0, 10) picks the first kind whose bound it does not pass: 3 : 3 : 2 : 2.
struct PointKind {
  int upTo;
  bool TowerPointDate::*flag;
};
constexpr std::array<PointKind, 4> kKinds = {{
    {2, &TowerPointDate::isRest},
    {5, &TowerPointDate::isThing},
    {7, &TowerPointDate::isShop},
    {9, &TowerPointDate::isCardUp},
}};

// The ward on alert is mostly quiet: fights only 3 in 10 there, 6 in 10 elsewhere.
constexpr std::string_view kQuietTower = "警戒的病栋";
constexpr int kQuietThreshold = 6, kThreshold = 3;

// In the endless nightmare every group ends in one of these.
constexpr std::array<std::string_view, 10> kNightmareBosses = {
    "沉睡常侍/剑常侍/沉睡常侍", "1/哮月黑狼/1", "1/朔夜使徒/1", "1/纪元之树/1", "1/深眠之卵/1",
    "1/狐妖/1", "天使左翼/第三天使/天使右翼", "1/月背的恶魔/1", "1/缝合怪/1", "知识之魔/全视之眼/知识之魔"};
constexpr std::string_view kEndTraining = "结束训练";

// Pictures and captions by kind, in the order they apply: a later line wins.
struct PointLook {
  bool (*is)(const TowerPointDate&);
  std::string_view picture, caption;
};
constexpr std::array<PointLook, 5> kLooks = {{
    {[](const TowerPointDate& p) { return p.isRest; }, "button_white_22", "休息"},
    {[](const TowerPointDate& p) { return p.isThing; }, "button_white_25", "事件"},
    {[](const TowerPointDate& p) { return p.isShop; }, "button_white_36", "商店"},
    {[](const TowerPointDate& p) { return p.isCardUp; }, "button_white_40", "强化"},
    {[](const TowerPointDate& p) { return !p.Dia.empty(); }, "Kou_32", "剧情"},
}};

// A uniform pick; content must not leave the list empty, and an empty one gives nothing.
template <class T> T Pick(Random& random, const std::vector<T>& list) {
  return list.empty() ? T{} : list[static_cast<size_t>(random.Range(0, static_cast<int>(list.size())))];
}

void MakeBoss(TowerPointDate& P, const std::string& bossDia) {
  P.Fight.clear();
  P.Thing = ThingDate{};
  for (const PointKind& kind : kKinds) P.*kind.flag = false;
  P.Dia = bossDia;
}

}  // namespace

void TowerCon::GiveState() {
  DateFresh();
  if (Date.Node.empty()) return;
  Random& random = Con.links.random;
  const std::string mode = Con.links.res.GlobalDate.Mode();
  const int threshold = Date.Name == kQuietTower ? kQuietThreshold : kThreshold;
  const Node* lastMade = nullptr;
  for (const auto& row : List)
    if (!row.Point.empty()) lastMade = row.Point.back();

  for (const auto& row : List)
    for (Node* point : row.Point) {
      TowerPointDate& P = *PointDateOf(*point);
      // Rows above the first group, a third group's included, take the second group's lists.
      const bool upper = P.SelfHeight >= Date.Node[0].Height && Date.Node.size() > 1;
      const TowerNodeDate& group = Date.Node[upper ? 1 : 0];
      P.Fight = Pick(random, group.Enemys);
      if (random.Range(0, 10) <= threshold) {
        P.Fight.clear();
        const int v = random.Range(0, 10);
        for (const PointKind& kind : kKinds)
          if (v <= kind.upTo) {
            P.*kind.flag = true;
            break;
          }
        if (P.isThing) P.Thing = Pick(random, group.Thing);
      }
      // A top point opens its own group's boss dialogue, a third group's included: only the
      // lists of the upper groups are shared.
      if (const TowerNodeDate* ended = GroupEndedBy(Date, P.SelfHeight + 1)) {
        MakeBoss(P, ended->BossDia);
        if (mode == "梦魇") {
          P.Dia.clear();
          P.Fight = kNightmareBosses[static_cast<size_t>(random.Range(0, static_cast<int>(kNightmareBosses.size())))];
        } else if (mode == "训练") {
          P.Dia.clear();
          // A pool run dry starts over from the content's list: a repeated fight is better than
          // a group that ends in nothing.
          if (RandEnemy.empty()) RandEnemy = Con.links.services.content.Battle.RandEnemy;
          if (!RandEnemy.empty()) {
            const auto drawn = RandEnemy.begin() + random.Range(0, static_cast<int>(RandEnemy.size()));
            P.Fight = *drawn;
            RandEnemy.erase(drawn);
          }
          if (point == lastMade) {  // the very top of the tower ends the training
            P.Dia = kEndTraining;
            P.Fight.clear();
          }
        }
      }
      GivePicture(*point);
    }
}

void TowerCon::GivePicture(Node& point) const {
  const TowerPointDate* P = PointDateOf(point);
  if (!P) return;
  const PointLook* look = nullptr;
  for (const PointLook& candidate : kLooks)
    if (candidate.is(*P)) look = &candidate;
  if (!look) return;  // a fight
  if (Node* picture = point.Child(0)) {
    picture->pictureList = Pic;
    picture->picture = std::string(look->picture);
  }
  if (Node* caption = point.Find("Kind")) caption->text = std::string(look->caption);
}

}  // namespace dw
