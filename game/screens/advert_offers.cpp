/*
 * Walks the tree parent first, hides each advert offer still shown and re-spaces its row by
 * changing x alone, so the child lists being walked stay untouched.
 */
#include "game/screens/advert_offers.hpp"

#include <algorithm>
#include <vector>

#include "engine/advert.hpp"

namespace dw {

namespace {

// The controls of `offer`'s line: its siblings of its type and height standing at its y.
std::vector<Node*> LineOf(const Node& offer) {
  std::vector<Node*> line;
  for (const auto& sibling : offer.Parent()->Children())
    if (sibling->type == offer.type && sibling->rect.y == offer.rect.y && sibling->rect.h == offer.rect.h)
      line.push_back(sibling.get());
  std::sort(line.begin(), line.end(), [](const Node* a, const Node* b) { return a->rect.x < b->rect.x; });
  return line;
}

void CloseUpWithout(Node& offer) {
  std::vector<Node*> line = LineOf(offer);
  // A lone offer has no neighbour to move, and its pitch would divide by zero.
  if (line.size() < 2) return;
  const float middle = (line.front()->rect.x + line.back()->rect.x) / 2;
  const float pitch = (line.back()->rect.x - line.front()->rect.x) / static_cast<float>(line.size() - 1);
  line.erase(std::find(line.begin(), line.end(), &offer));
  // Four controls at x 0, 100, 200 and 300 have middle 150 and pitch 100; the three left start at
  // 150 - 100 * 2 / 2 = 50 and stand at 50, 150 and 250.
  const float first = middle - pitch * static_cast<float>(line.size() - 1) / 2;
  for (size_t i = 0; i < line.size(); ++i) line[i]->rect.x = first + pitch * static_cast<float>(i);
}

}  // namespace

void HideAdvertOffers(Node& root) {
  for (const auto& child : root.Children()) {
    if (IsAdvertOffer(child->name) && child->shown) {
      child->shown = false;
      CloseUpWithout(*child);
    }
    HideAdvertOffers(*child);
  }
}

}  // namespace dw
