#pragma once
// The canvas a node is drawn on: its topmost ancestor below the screen's root, where what must lie
// over the whole screen for a moment (a notice, a card shown once more) is added.
#include "engine/node.hpp"

namespace dw {

inline Node& CanvasOf(Node& node) {
  Node* at = &node;
  while (at->Parent() && at->Parent()->Parent()) at = at->Parent();
  return *at;
}

}  // namespace dw
