// Where the player is on the map: the points walked and the lines between them in their own look,
// the "你在这里" mark on the last of them, the counter of day, tower and floor, and the view
// following the points that can be chosen now.
#include <algorithm>
#include <cmath>

#include "game/content/all_res.hpp"
#include "game/run/control.hpp"
#include "game/tower/day_floor_text.hpp"
#include "game/tower/tower_con.hpp"
#include "game/tower/tower_point.hpp"

namespace dw {

namespace {

constexpr float kHereAbove = 92;      // the mark's centre above the point's centre
constexpr float kOpenRowAt = -150;    // the open points come to rest a little below the view's middle
constexpr float kFollowRate = 7;      // how fast the view closes in on them, per second
constexpr float kFollowDone = 0.5f;   // near enough: the view stops there

}  // namespace

Node* TowerCon::PointAt(const Vec2& step) const {
  return PointAt(static_cast<int>(step.x), static_cast<int>(step.y));
}

void TowerCon::Walk(const TowerPointDate& record) {
  // A point that began another map is no step of the map shown now.
  const Node* point = PointAt(record.SelfHeight, record.SelfCount);
  if (!point || PointDateOf(*point) != &record) return;
  Con.links.res.SaveDate.VisitedPoint.push_back({static_cast<float>(record.SelfHeight), static_cast<float>(record.SelfCount)});
  DrawPath();
}

void TowerCon::DrawPath() {
  for (const auto& child : TranList->Children()) {
    if (Node* mark = child->Find("Visited")) mark->shown = false;
    if (Node* path = child->Find("Path")) path->points.clear();
  }
  const Node* last = nullptr;
  for (const Vec2& step : Con.links.res.SaveDate.VisitedPoint) {
    Node* point = PointAt(step);
    if (!point) continue;
    if (Node* mark = point->Find("Visited")) mark->shown = true;
    // The walked line runs from the step before, in that point's own units.
    if (Node* path = last ? last->Find("Path") : nullptr)
      path->points = {{0, 0}, {point->rect.x - last->rect.x, point->rect.y - last->rect.y}};
    last = point;
  }
  PlaceHere();
}

void TowerCon::PlaceHere() {
  const auto& walked = Con.links.res.SaveDate.VisitedPoint;
  const Node* point = walked.empty() ? nullptr : PointAt(walked.back());
  Here->shown = point != nullptr;
  if (!point) return;
  Here->rect.x = TranList->rect.x + point->rect.x;
  Here->rect.y = TranList->rect.y + point->rect.y + kHereAbove;
}

void TowerCon::DayFloorFresh() {
  const dw::SaveDate& run = Con.links.res.SaveDate;
  const int floor = run.VisitedPoint.empty() ? 0 : static_cast<int>(run.VisitedPoint.back().x) + 1;
  // The run record knows the map's height even while the hub has cleared the map away.
  const int floors = run.MyList.empty() ? 0 : run.MyList.back().SelfHeight + 1;
  const std::string text = DayFloorText(run.playerDate.Day, run.TowerName, floor, floors);
  for (Node* counter : DayFloors) counter->text = text;
}

void TowerCon::FollowOpen() {
  float sum = 0;
  int open = 0;
  for (const auto& row : List)
    for (const Node* point : row.Point)
      if (point->interactable) {
        sum += point->rect.y;
        ++open;
      }
  if (open == 0) return;
  ScrollGoal = std::clamp(sum / static_cast<float>(open) - kOpenRowAt, Slider->minValue, Slider->maxValue);
}

void TowerCon::StepScroll(float seconds) {
  if (!ScrollGoal) return;
  const float goal = *ScrollGoal;
  const float next = Slider->value + (goal - Slider->value) * std::min(1.0f, seconds * kFollowRate);
  if (std::abs(goal - next) < kFollowDone) ScrollGoal.reset();
  SetSliderValue(ScrollGoal ? next : goal);
}

}  // namespace dw
