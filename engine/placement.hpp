#pragma once
// Where nodes land on the canvas, and which node a pointer there reaches. The renderer and the
// pointer input of the window read the same placement, so what is drawn is what is pressed.
#include <vector>

#include "engine/node.hpp"
#include "engine/vec2.hpp"

namespace dw {

// A box in absolute layout units: its centre (origin at the canvas centre, y up) and its size.
struct Box {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(Vec2 point) const;
  bool operator==(const Box&) const = default;
};

// The boxes of every child of `parent` when the parent sits at `box`, in child order. A child's
// rect is relative to its parent's centre; a "row", "column" or "grid" instead lines up its shown
// children by their sizes, `spacing` apart, ignoring their x and y:
//   row     left to right, centred on the container, each on its horizontal middle line
//   column  top to bottom, centred on the container, each on its vertical middle line
//   grid    cells as large as the largest child, as many per line as the width holds, lines from
//           the container's top edge down, each line's block centred horizontally
// Hidden children of a container keep their own rect (they are neither drawn nor pressed).
std::vector<Box> PlaceChildren(const Node& parent, const Box& box);

// The absolute box of a node of a screen tree whose root sits at the canvas centre.
Box PlaceNode(const Node& node);

// A node takes a press if it has pointer handlers or is clickable (a binding or a click handler).
bool TakesPointer(const Node& node);

// The topmost shown node under `point` that is visible there (a fill, a picture, a text, a control)
// or takes presses; nullptr over nothing. A "scroll" hides what lies outside its box; a node that is
// `seeThrough` is passed over with all below it.
Node* NodeAt(Node& root, Vec2 point);

// The nearest of `node` and its ancestors that takes presses; nullptr when none does (or no node).
Node* PressTaker(Node* node);

// The node a press at `point` goes to: the PressTaker of NodeAt the point. nullptr when that is none: a dimmed overlay or a panel stops the
// press from reaching the controls beneath it. A "scroll" hides what lies outside its box.
Node* PointerTarget(Node& root, Vec2 point);

// Whether `node` (compared by address, never read) is `root` or in its subtree: a held pointer to
// a node stays usable only while this holds.
bool InTree(const Node& root, const Node* node);

}  // namespace dw
