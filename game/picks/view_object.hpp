#pragma once
// How a view's object sits in the tree: it lives exactly as long as its node, as the node's
// component, and reaches the panels it shows by climbing from its node.
#include <memory>
#include <utility>

#include "engine/node.hpp"

namespace dw {

template <class T, class... Args> T& AttachTo(Node& view, Args&&... args) {
  auto made = std::make_unique<T>(view, std::forward<Args>(args)...);
  T& object = *made;
  view.component = std::move(made);
  return object;
}

// The node `levels` (1 or more) parents above `view`; nullptr when the tree is not that deep.
inline Node* Ancestor(const Node& view, int levels) {
  Node* above = view.Parent();
  for (int level = 1; level < levels && above; ++level) above = above->Parent();
  return above;
}

}  // namespace dw
