// Scrolling the map: a vertical slider whose value lowers the point container, so that higher
// values show higher rows; the map itself can be dragged as well.
#include <algorithm>

#include "engine/operations.hpp"
#include "engine/placement.hpp"
#include "engine/screen.hpp"
#include "game/tower/tower_con.hpp"

namespace dw {

namespace {

constexpr float kRangeStep = 100;  // what the range buttons add, and how far they move the view
constexpr float kTopRoom = 60;     // above the top row: room for the "你在这里" mark

}  // namespace

void TowerCon::BindScroll(Screen& screen, Node& panel, Operations& operations) {
  Slider = &screen.Need(panel, "Slider");
  Handle = &screen.Need(*Slider, "Handle");
  screen.Expose("TowerCon.Slider", *Slider);
  Slider->onPress = [this] { OnPointerDown(); };
  Slider->onRelease = [this] { OnPointerUp(); };
  // The knob follows the pointer along the track: its bottom end is the bottom of the tower.
  Slider->onDrag = [this](Vec2 at) {
    const Box track = PlaceNode(*Slider);
    const float part = track.h > 0 ? std::clamp((at.y - (track.y - track.h / 2)) / track.h, 0.0f, 1.0f) : 0.0f;
    ScrollGoal.reset();
    SetSliderValue(Slider->minValue + part * (Slider->maxValue - Slider->minValue));
  };

  // A drag on the map moves it with the pointer, measured from where the drag began.
  Node& map = screen.Need(panel, "Map");
  map.onPress = [this] { Dragging = false; };
  map.onDrag = [this](Vec2 at) {
    if (!Dragging) {
      Dragging = true;
      DragStartY = at.y;
      DragStartValue = Slider->value;
    }
    ScrollGoal.reset();
    SetSliderValue(DragStartValue + (DragStartY - at.y));
  };
  map.onRelease = [this] { Dragging = false; };

  operations.Add("TowerCon.DownMaxAdd", [this] { DownMaxAdd(); });
  operations.Add("TowerCon.UpMaxAdd", [this] { UpMaxAdd(); });
  screen.clock.EachFrame([this](float seconds) { StepScroll(seconds); });
}

void TowerCon::ResetScroll() {
  // The top row's upper edge, in the container, against the view's upper edge at value 0.
  float top = 0;
  for (const auto& point : TranList->Children()) top = std::max(top, point->rect.y);
  top += (PointPre ? PointPre->rect.h / 2 : 0) + kTopRoom;
  const float viewTop = TranList->Parent()->rect.h / 2;
  Slider->minValue = 0;
  Slider->maxValue = std::max(0.0f, top - viewTop);
  ScrollGoal.reset();
  SetSliderValue(0);
}

void TowerCon::SetSliderValue(float value) {
  Slider->value = std::clamp(value, std::min(Slider->minValue, Slider->maxValue), Slider->maxValue);
  HeightChange();
}

void TowerCon::HeightChange() {
  TranList->rect.y = -Slider->value;
  const float range = Slider->maxValue - Slider->minValue;
  const float part = range > 0 ? (Slider->value - Slider->minValue) / range : 0.0f;
  Handle->rect.y = Slider->rect.h * (part - 0.5f);
  PlaceHere();
}

// The lines are hidden while the slider is held and drawn again when it is let go.
void TowerCon::OnPointerDown() { LineDes(); }
void TowerCon::OnPointerUp() { LineCreat(); }

// Each extends the range by a step and moves the view that far into it.
void TowerCon::DownMaxAdd() {
  Slider->minValue -= kRangeStep;
  ScrollGoal.reset();
  SetSliderValue(Slider->value - kRangeStep);
}

void TowerCon::UpMaxAdd() {
  Slider->maxValue += kRangeStep;
  ScrollGoal.reset();
  SetSliderValue(Slider->value + kRangeStep);
}

}  // namespace dw
