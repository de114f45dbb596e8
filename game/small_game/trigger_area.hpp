#pragma once
// A 2D trigger area of the fly-by strip: a node's box that notices other boxes overlapping it while
// it is switched on. Boxes are compared where they stand on the canvas, so a star and a zone may sit
// in different containers.
#include "engine/node.hpp"

namespace dw {

// The node's box in canvas units: its rect moved by every ancestor's centre.
inline Rect Placed(const Node& node) {
  Rect box = node.rect;
  for (const Node* parent = node.Parent(); parent; parent = parent->Parent()) {
    box.x += parent->rect.x;
    box.y += parent->rect.y;
  }
  return box;
}

// Boxes that only touch at an edge do not overlap.
inline bool Overlaps(const Rect& a, const Rect& b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  return 2 * (dx < 0 ? -dx : dx) < a.w + b.w && 2 * (dy < 0 ? -dy : dy) < a.h + b.h;
}

struct TriggerArea {
  Node* zone = nullptr;
  bool enabled = true;
  bool Holds(const Node& other) const { return enabled && zone && Overlaps(Placed(*zone), Placed(other)); }
};

}  // namespace dw
