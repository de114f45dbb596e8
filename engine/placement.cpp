/*
 * Turns a node tree into absolute boxes and finds the node a pointer reaches. PlaceChildren is the
 * one source of child positions: PlaceNode climbs to the root and applies it on the way back,
 * while Topmost applies it going down, so both agree on where a node sits. Nothing is cached, so
 * each call follows the tree's current rects and shown flags.
 */
#include "engine/placement.hpp"

#include <algorithm>
#include <cmath>

#include "engine/tween.hpp"

namespace dw {

namespace {

Box Relative(const Rect& rect, const Box& parent) { return {parent.x + rect.x, parent.y + rect.y, rect.w, rect.h}; }

std::vector<const Node*> ShownChildren(const Node& parent) {
  std::vector<const Node*> shown;
  for (const auto& child : parent.Children())
    if (child->shown) shown.push_back(child.get());
  return shown;
}

// Slots for the shown children of a container, in their order.
std::vector<Box> Slots(const Node& container, const Box& box) {
  const auto shown = ShownChildren(container);
  std::vector<Box> slots;
  if (shown.empty()) return slots;
  const float gap = container.spacing;
  if (container.type == "row" || container.type == "column") {
    const bool row = container.type == "row";
    // Widths 100 and 200 with a gap of 20 give a total of 320, so a row's edge starts at box.x -
    // 160 and the centres land at -110 and +60 from box.x.
    float total = gap * static_cast<float>(shown.size() - 1);
    for (const Node* child : shown) total += row ? child->rect.w : child->rect.h;
    float edge = row ? box.x - total / 2 : box.y + total / 2;  // the leading edge: left, or top
    for (const Node* child : shown) {
      const float w = child->rect.w, h = child->rect.h;
      if (row) {
        slots.push_back({edge + w / 2, box.y, w, h});
        edge += w + gap;
      } else {
        slots.push_back({box.x, edge - h / 2, w, h});
        edge -= h + gap;
      }
    }
    return slots;
  }
  float cellW = 0, cellH = 0;
  for (const Node* child : shown) {
    cellW = std::max(cellW, child->rect.w);
    cellH = std::max(cellH, child->rect.h);
  }
  // n cells need n * cellW + (n - 1) * gap, hence the gap added to both sides: width 320, cells of
  // 100 and gap 10 give 330 / 110 = 3. The test avoids dividing by zero when cells and gap are
  // both 0.
  const size_t fits = cellW + gap > 0 ? static_cast<size_t>(std::floor((box.w + gap) / (cellW + gap))) : shown.size();
  // At least 1, so a box narrower than a cell still gets a column and the modulo below has a
  // divisor; at most the shown count, so a single short line is centred by its real width.
  const size_t perLine = std::clamp<size_t>(fits, 1, shown.size());
  const float lineWidth = static_cast<float>(perLine) * cellW + static_cast<float>(perLine - 1) * gap;
  const float left = box.x - lineWidth / 2, top = box.y + box.h / 2;
  for (size_t i = 0; i < shown.size(); ++i) {
    const float column = static_cast<float>(i % perLine), line = static_cast<float>(i / perLine);
    slots.push_back({left + column * (cellW + gap) + cellW / 2, top - line * (cellH + gap) - cellH / 2,
                     shown[i]->rect.w, shown[i]->rect.h});
  }
  return slots;
}

bool IsContainer(const Node& node) { return node.type == "row" || node.type == "column" || node.type == "grid"; }

bool Visible(const Node& node) {
  if (node.type == "particles") return false;  // specks in flight take no presses
  return node.color.a > 0 || !node.picture.empty() || !node.text.empty() || node.type == "button" ||
         node.type == "slider" || node.type == "image";
}

// The topmost node under `point` in the subtree of `node` (drawn later is on top).
Node* Topmost(Node& node, const Box& box, Vec2 point) {
  if (!node.shown || (node.hiddenAtRest && Resting(node))) return nullptr;  // what is not drawn takes nothing
  if (node.seeThrough) return nullptr;
  // Children may stick out of their parent, so they are tried even when the point misses this box;
  // only a scroll cuts them off.
  if (node.type != "scroll" || box.Contains(point)) {
    const auto boxes = PlaceChildren(node, box);
    for (size_t i = node.ChildCount(); i-- > 0;)
      if (Node* hit = Topmost(*node.Child(i), boxes[i], point)) return hit;
  }
  return box.Contains(point) && (Visible(node) || TakesPointer(node)) ? &node : nullptr;
}

}  // namespace

bool Box::Contains(Vec2 point) const {
  return std::abs(point.x - x) * 2 <= w && std::abs(point.y - y) * 2 <= h && w > 0 && h > 0;
}

std::vector<Box> PlaceChildren(const Node& parent, const Box& box) {
  std::vector<Box> boxes;
  boxes.reserve(parent.ChildCount());
  if (!IsContainer(parent)) {
    for (const auto& child : parent.Children()) boxes.push_back(Relative(child->rect, box));
    return boxes;
  }
  const auto slots = Slots(parent, box);
  size_t next = 0;
  // Slots holds one entry per shown child, so `next` must advance on exactly the children
  // ShownChildren accepts.
  for (const auto& child : parent.Children()) boxes.push_back(child->shown ? slots[next++] : Relative(child->rect, box));
  return boxes;
}

Box PlaceNode(const Node& node) {
  const Node* parent = node.Parent();
  if (!parent) return {node.rect.x, node.rect.y, node.rect.w, node.rect.h};
  return PlaceChildren(*parent, PlaceNode(*parent))[node.SiblingIndex()];
}

bool TakesPointer(const Node& node) {
  return node.onPress || node.onRelease || node.onDrag || node.onClick || !node.binding.empty();
}

Node* NodeAt(Node& root, Vec2 point) { return Topmost(root, {root.rect.x, root.rect.y, root.rect.w, root.rect.h}, point); }

Node* PressTaker(Node* node) {
  for (; node; node = node->Parent())
    if (TakesPointer(*node)) return node;
  return nullptr;
}

// Only ancestors of the hit node are tried, not what lies behind it, so a visible node without
// handlers blocks the controls it covers.
Node* PointerTarget(Node& root, Vec2 point) { return PressTaker(NodeAt(root, point)); }

bool InTree(const Node& root, const Node* node) {
  if (&root == node) return true;
  for (const auto& child : root.Children())
    if (InTree(*child, node)) return true;
  return false;
}

}  // namespace dw
