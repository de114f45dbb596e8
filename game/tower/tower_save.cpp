// The map in the run record: written on creation (the records themselves are the record's MyList,
// so every later change is saved with the run) and rebuilt from it when a run is resumed.
#include <algorithm>

#include "game/content/all_res.hpp"
#include "game/run/control.hpp"
#include "game/state/saved_points.hpp"
#include "game/tower/tower_con.hpp"
#include "game/tower/tower_point.hpp"

namespace dw {

namespace {

constexpr const char* kEndlessNightmare = "无限梦魇";

}  // namespace

void TowerCon::SaveMap() {
  dw::SaveDate& run = Con.links.res.SaveDate;
  SaveDate.clear();
  run.SaveedPoint.clear();
  run.MyList.clear();
  for (const auto& child : TranList->Children())
    if (const auto* point = child->Get<TowerPoint>()) SaveDate.push_back(point->PointDate);
  run.MyList.ShareListOf(SaveDate);
  run.TowerName = Date.Name;
  ReportWhichCan(SaveDate, run.SaveedPoint);
}

void TowerCon::ShowDepthNotice() {
  const int day = Con.links.res.SaveDate.playerDate.Day;
  EndGame->shown = true;
  Tip->shown = true;
  TipText->text = "你已抵达梦魇的深层\r\n某种呼唤在拉扯着你\r\n若拒绝召唤\r\n每次推进剧情都会受到\r\n递增的属性惩罚\r\n\r\n[本轮]\r\n生命上限-" +
                  std::to_string(day / 2) + " 力量-" + std::to_string(day - kNightmareDepthDay) + " 敏捷-" +
                  std::to_string(day - kNightmareDepthDay);
}

void TowerCon::LoadMap() {
  const dw::SaveDate& run = Con.links.res.SaveDate;
  SaveDate.ShareListOf(run.MyList);
  if (run.TowerName == kEndlessNightmare && run.playerDate.Day > kNightmareDepthDay) ShowDepthNotice();
  // Only the name is needed again: the groups and their lists served the creation.
  Date = TowerDate{};
  Date.Name = run.TowerName;

  TranList->RemoveChildren();
  List.clear();
  Panel->shown = true;
  if (SaveDate.empty()) {
    ResetScroll();
    return;
  }
  const int top = std::max(SaveDate.back().SelfHeight, 0);
  for (int k = 0; k <= top; ++k) List.push_back({std::to_string(k), {}});
  for (size_t i = 0; i < SaveDate.size(); ++i) {
    Node* point = MakePoint(SaveDate.Share(i));
    if (!point) continue;
    const int row = SaveDate[i].SelfHeight;
    if (row >= 0 && row <= top) List[static_cast<size_t>(row)].Point.push_back(point);
    GivePicture(*point);
  }
  ResetScroll();
  LineCreat();
  AllPointClose();
  // The open points come from the saved list, not from the records' own marks.
  for (size_t r = 0; r < List.size(); ++r)
    for (size_t q = 0; q < List[r].Point.size(); ++q) {
      const Vec2 at{static_cast<float>(r), static_cast<float>(q)};
      if (std::find(run.SaveedPoint.begin(), run.SaveedPoint.end(), at) != run.SaveedPoint.end())
        OpenPoint(static_cast<int>(r), static_cast<int>(q));
    }
  if (run.SaveedPoint.empty()) StartPointAble();
  DateFresh();
  FollowOpen();
}

}  // namespace dw
