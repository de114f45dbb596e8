#include "game/shop/card_change.hpp"

#include "engine/node.hpp"
#include "engine/placement.hpp"
#include "game/screens/canvas_of.hpp"

namespace dw {

namespace {

constexpr const char* kCopyName = "CardChange";

// What each change says and how its copy goes: a bought card rises into the deck, an upgraded or
// deleted one stays a moment and fades.
struct ChangeLook {
  CardChange change;
  const char* label;
  Color labelColor;
  const char* anim;
};
constexpr ChangeLook kLooks[] = {
    {CardChange::Bought, "已加入牌组", {150, 230, 160, 255}, "rise:1.0"},
    {CardChange::Upgraded, "已强化", {240, 216, 144, 255}, "notice:1.8"},
    {CardChange::Removed, "已从牌组删去", {240, 150, 150, 255}, "notice:1.6"},
};

const ChangeLook& LookOf(CardChange change) {
  for (const ChangeLook& look : kLooks)
    if (look.change == change) return look;
  return kLooks[0];
}

// A text on a dark pill, across the copy at height `y`.
void AddBand(Node& copy, const char* name, const std::string& text, float y, Color textColor) {
  Node& band = copy.Add(name);
  band.rect = {0, y, copy.rect.w + 20, 54};
  band.color = {12, 14, 24, 235};
  band.style = "rounded";
  Node& line = band.Add("Text");
  line.type = "text";
  line.rect = {0, 0, band.rect.w - 16, 54};
  line.text = text;
  line.fontSize = 28;
  line.textColor = textColor;
}

}  // namespace

void ShowCardChange(Node& view, CardChange change, const std::string& detail) {
  Node& canvas = CanvasOf(view);
  if (Node* old = canvas.Find(kCopyName)) canvas.Remove(old);
  const Box area = PlaceNode(canvas), at = PlaceNode(view);
  auto copy = view.Clone();
  copy->name = kCopyName;
  copy->rect = {at.x - area.x, at.y - area.y, at.w, at.h};
  copy->hiddenAtRest = true;  // gone once its moment is over
  copy->seeThrough = true;    // and never in the way of the next click
  // The controls of the offer are no part of the card.
  for (const char* control : {"Buy", "Price", "Hint"})
    if (Node* part = copy->Find(control)) part->shown = false;
  const ChangeLook& look = LookOf(change);
  if (change == CardChange::Removed) copy->color = {70, 40, 46, 255};
  AddBand(*copy, "Label", look.label, -at.h / 2 + 100, look.labelColor);
  if (!detail.empty()) AddBand(*copy, "Detail", detail, -at.h / 2 + 44, {255, 255, 255, 255});
  copy->anims = {{"Show", look.anim}};
  canvas.Add(std::move(copy)).SetTrigger("Show");
}

}  // namespace dw
