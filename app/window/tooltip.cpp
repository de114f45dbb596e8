/*
 * Finds the element whose tip applies, times how long the pointer stays on it, and places the
 * tip's box. The lookup climbs from the node under the point through its parents. Placement works
 * on boxes held by their centre, with y up, and takes the first side with enough room.
 */
#include "app/window/tooltip.hpp"

#include <algorithm>

namespace dw {

namespace {

// `centre` moved so that a span of `half` either side of it lies within [low, high]; the middle of
// that range when the span is wider.
float KeepWithin(float centre, float half, float low, float high) {
  // Tested first because std::clamp is undefined when its lower bound exceeds its upper one.
  if (high - low < 2 * half) return (low + high) / 2;
  return std::clamp(centre, low + half, high - half);
}

}  // namespace

Node* TipOf(Node* node) {
  for (; node; node = node->Parent())
    if (node->tip) return node;
  return nullptr;
}

Node* TipTarget(Node& root, Vec2 point) { return TipOf(NodeAt(root, point)); }

void PointerRest::Step(const Node* element, double seconds) {
  // The frame that brings a new element adds no time; counting starts with the next one.
  if (element != element_) {
    element_ = element;
    rested_ = 0;
  } else if (element_) {
    rested_ += seconds;
  }
}

Box PlaceTooltip(const Box& element, Vec2 size, const Box& canvas) {
  const float w = size.x, h = size.y;
  const float left = canvas.x - canvas.w / 2 + kTipGap, right = canvas.x + canvas.w / 2 - kTipGap;
  const float bottom = canvas.y - canvas.h / 2 + kTipGap, top = canvas.y + canvas.h / 2 - kTipGap;
  const float elementLeft = element.x - element.w / 2 - kTipGap, elementRight = element.x + element.w / 2 + kTipGap;
  const float elementBottom = element.y - element.h / 2 - kTipGap, elementTop = element.y + element.h / 2 + kTipGap;
  // Lines up the two top edges: an element at y 100, 80 high, with a tip 40 high gives a centre of
  // 100 + 40 - 20 = 120.
  const float besideY = KeepWithin(element.y + element.h / 2 - h / 2, h / 2, bottom, top);
  const float overX = KeepWithin(element.x, w / 2, left, right);
  struct Side {
    float room, need;
    Box box;
  };
  const Side sides[] = {
      {right - elementRight, w, {elementRight + w / 2, besideY, w, h}},
      {elementLeft - left, w, {elementLeft - w / 2, besideY, w, h}},
      {top - elementTop, h, {overX, elementTop + h / 2, w, h}},
      {elementBottom - bottom, h, {overX, elementBottom - h / 2, w, h}},
  };
  for (const Side& side : sides)
    if (side.room >= side.need) return side.box;
  // Compares what is left after the tip's own size, since the sides need different lengths: room
  // 90 for a need of 100 beats room 150 for 300.
  const Side& roomiest = *std::max_element(std::begin(sides), std::end(sides),
                                           [](const Side& a, const Side& b) { return a.room - a.need < b.room - b.need; });
  return {KeepWithin(roomiest.box.x, w / 2, left, right), KeepWithin(roomiest.box.y, h / 2, bottom, top), w, h};
}

}  // namespace dw
