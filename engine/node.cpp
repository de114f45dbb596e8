/*
 * Owns and edits the tree: a parent holds its children through unique_ptr, and each child points
 * back to its parent. The edits here keep both links in step and carry the animating mark upward,
 * so marked nodes stay reachable from the root. Searches and visibility checks walk the same links
 * without changing them.
 */
#include "engine/node.hpp"

#include <algorithm>

namespace dw {

size_t Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return i;
  return 0;
}

Node& Node::Add(std::unique_ptr<Node> child) {
  child->parent_ = this;
  // A subtree may be cued before it is attached. Marking stops at the first marked node, so
  // without this step later cues below would never reach the new ancestors.
  if (child->animatingBelow_) MarkAnimating();
  children_.push_back(std::move(child));
  return *children_.back();
}

void Node::Remove(Node* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
  if (it != children_.end()) children_.erase(it);
}

void Node::RemoveChildren() { children_.clear(); }

void Node::MoveTo(Node& parent, size_t index) {
  if (!parent_) return;
  for (const Node* above = &parent; above; above = above->parent_)
    if (above == this) return;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
  std::unique_ptr<Node> owned = std::move(*it);
  siblings.erase(it);
  parent_ = &parent;
  // The node has already left its old list, so under the same parent the index counts the
  // remaining siblings: with A, B, C, moving A to 1 gives B, A, C.
  auto& children = parent.children_;
  children.insert(children.begin() + static_cast<std::ptrdiff_t>(std::min(index, children.size())), std::move(owned));
  if (animatingBelow_) parent.MarkAnimating();
}

Node* Node::Find(std::string_view childName) const {
  for (const auto& child : children_)
    if (child->name == childName) return child.get();
  return nullptr;
}

Node* Node::FindPath(std::string_view path) const {
  const Node* node = this;
  while (node && !path.empty()) {
    const size_t slash = path.find('/');
    node = node->Find(path.substr(0, slash));
    // "A/B" looks up A, then B below it; an empty path gives this node itself.
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Node*>(node);
}

Node* Node::FindDeep(std::string_view nodeName) const {
  for (const auto& child : children_) {
    if (child->name == nodeName) return child.get();
    if (Node* found = child->FindDeep(nodeName)) return found;
  }
  return nullptr;
}

bool Node::Active() const {
  for (const Node* node = this; node; node = node->parent_)
    if (!node->shown) return false;
  return true;
}

std::unique_ptr<Node> Node::Clone() const {
  auto copy = std::make_unique<Node>();
  static_cast<NodeLooks&>(*copy) = *this;
  for (const auto& child : children_) copy->Add(child->Clone());
  return copy;
}

}  // namespace dw
