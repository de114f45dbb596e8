#include "game/title/gallery_scroll.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/placement.hpp"
#include "engine/screen.hpp"

namespace dw {

namespace {

// A press that moves less than this is still a click on the entry under it.
constexpr float kClickSlack = 12;

}  // namespace

GalleryScroll::GalleryScroll(Screen& screen, Node& box, Node& list, Node& bar)
    : box_(box), list_(list), bar_(bar), handle_(screen.Need(bar, "Handle")), base_(list.rect.y) {
  box_.onPress = [this] { Press(); };
  box_.onDrag = [this](Vec2 at) { Drag(at); };
  box_.onRelease = [this] { dragging_ = false; };
  bar_.onDrag = [this](Vec2 at) { DragBar(at); };
  Fit();
}

void GalleryScroll::Fit() {
  // Where the shown entries end below the list's top, laid out as the renderer lays them out.
  const Box at{0, 0, list_.rect.w, list_.rect.h};
  const auto boxes = PlaceChildren(list_, at);
  float bottom = at.h / 2;
  for (size_t i = 0; i < list_.ChildCount(); ++i)
    if (list_.Child(i)->shown) bottom = std::min(bottom, boxes[i].y - boxes[i].h / 2);
  // The last line may come up as far as the box's bottom edge less the margin above the first.
  const float margin = box_.rect.h / 2 - (base_ + list_.rect.h / 2);
  range_ = std::max(0.0f, (margin - box_.rect.h / 2) - (base_ + bottom));
  bar_.shown = range_ > 0;
  ScrollTo(0);
}

void GalleryScroll::ScrollTo(float offset) {
  offset_ = std::isfinite(offset) ? std::clamp(offset, 0.0f, range_) : 0.0f;
  Place();
}

void GalleryScroll::Place() {
  list_.rect.y = base_ + offset_;
  const float travel = std::max(0.0f, bar_.rect.h - handle_.rect.h);
  const float part = range_ > 0 ? offset_ / range_ : 0.0f;
  handle_.rect.y = travel / 2 - part * travel;  // at the top of the bar when at the top of the list
}

void GalleryScroll::Follow(Node& entry) {
  entry.onPress = [this] { Press(); };
  entry.onDrag = [this](Vec2 at) { Drag(at); };
  entry.onRelease = [this] { dragging_ = false; };
  entry.onClick = [this, click = std::move(entry.onClick)] {
    if (std::exchange(moved_, false)) return;
    if (click) click();
  };
}

void GalleryScroll::Press() {
  dragging_ = false;
  moved_ = false;
}

// The list follows the pointer from where the drag began: up brings later entries into view.
void GalleryScroll::Drag(Vec2 at) {
  if (!dragging_) {
    dragging_ = true;
    dragStartY_ = at.y;
    dragStartOffset_ = offset_;
  }
  const float moved = at.y - dragStartY_;
  if (std::abs(moved) > kClickSlack) moved_ = true;
  ScrollTo(dragStartOffset_ + moved);
}

// The knob goes where the pointer is along the bar: its top end is the top of the list.
void GalleryScroll::DragBar(Vec2 at) {
  const Box track = PlaceNode(bar_);
  const float travel = track.h - handle_.rect.h;
  if (travel <= 0) return;
  ScrollTo(std::clamp((track.y + travel / 2 - at.y) / travel, 0.0f, 1.0f) * range_);
}

}  // namespace dw
