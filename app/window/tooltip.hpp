#pragma once
// Tooltips: a small box of glossary lines beside the element a pointer rests on. What an element
// explains is the game's (Node::tip); here is which element the pointer rests on, when the box
// shows and where it goes. Nothing here touches SDL or the wall clock.
#include "engine/node.hpp"
#include "engine/placement.hpp"

namespace dw {

// How long a pointer rests on an element before its tooltip shows, in seconds.
constexpr double kTipRest = 0.5;

// The element that explains what lies under `point`: the topmost node drawn there (as a press
// finds it), or the nearest of its ancestors, that has a tip. nullptr when none of them has one.
Node* TipTarget(Node& root, Vec2 point);
// The nearest of `node` and its ancestors that has a tip; nullptr when none has (or no node).
Node* TipOf(Node* node);

// The pointer's rest on one element, frame by frame.
class PointerRest {
 public:
  // One frame of `seconds`, the pointer resting on `element` (nullptr: on nothing, or busy with a
  // press or a drag). A different element starts the rest anew.
  void Step(const Node* element, double seconds);
  // The element whose tooltip shows: the pointer has rested on it kTipRest or longer.
  const Node* Shown() const { return rested_ >= kTipRest ? element_ : nullptr; }

 private:
  const Node* element_ = nullptr;
  double rested_ = 0;
};

// The canvas in layout units, and the margin a tooltip keeps from its edges and from its element.
constexpr Box kTipCanvas{0, 0, 1920, 1080};
constexpr float kTipGap = 12;

// Where a tooltip of `size` goes: beside `element` without covering it, inside `canvas`. It tries
// the right, the left, above and below, in that order, lined up with the element's top (beside it)
// or its middle (above and below) as far as the canvas allows. An element too large for any of
// them gets the side with the most room, and the box is kept inside the canvas.
Box PlaceTooltip(const Box& element, Vec2 size, const Box& canvas = kTipCanvas);

}  // namespace dw
