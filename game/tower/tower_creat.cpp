// A fresh map from the tower record: rows of points at jittered positions, then links, kinds, the
// start state, the save and the description.
#include <memory>

#include "engine/random.hpp"
#include "game/content/all_res.hpp"
#include "game/run/control.hpp"
#include "game/tower/tower_con.hpp"
#include "game/tower/tower_point.hpp"
#include "game/tower/tower_rows.hpp"

namespace dw {

namespace {

constexpr int kRowStep = 200;      // layout units between rows
constexpr int kBottomRowY = -300;  // the bottom row's height in the container
constexpr int kRowWidth = 1400;    // a row's points share this width, from its left edge
constexpr int kRowLeft = -650;
constexpr int kSingleX = 80;  // a row of one point stands here

}  // namespace

void TowerCon::CreatMap() {
  // Nothing of the previous map reaches the new one or its save.
  dw::SaveDate& run = Con.links.res.SaveDate;
  run.MyList.clear();
  run.SaveedPoint.clear();
  run.VisitedPoint.clear();
  List.clear();
  SaveDate.clear();
  TranList->RemoveChildren();
  Panel->shown = true;

  Random& random = Con.links.random;
  for (const TowerNodeDate& group : Date.Node)
    for (int row = 0; row < group.Height; ++row) {
      const int k = static_cast<int>(List.size());
      List.push_back({std::to_string(k), {}});
      const int c = random.Range(-2, 2);  // drawn for every row, top rows included
      const int n = GroupEndedBy(Date, k + 1) ? 1 : group.StartCount + c;
      for (int i = 0; i < n; ++i) {
        int x = random.Range(-50, 50);
        x = n == 1 ? random.Range(-50, 50) + kSingleX : x + (kRowWidth / n) * i + kRowLeft;
        const int y = k * kRowStep + random.Range(-20, 20) + kBottomRowY;
        auto record = std::make_shared<TowerPointDate>(FreshTowerPoint());
        record->SelfHeight = k;
        record->SelfCount = i;
        record->Pos = {static_cast<float>(x), static_cast<float>(y)};
        if (Node* point = MakePoint(std::move(record))) List.back().Point.push_back(point);
      }
    }
  ResetScroll();

  LineCon();
  LineCreat();
  GiveState();
  StartPointAble();
  SaveMap();
  TowerDesLoad();
  DayFloorFresh();  // the counter names the tower once it is saved as the run's
  FollowOpen();
}

}  // namespace dw
