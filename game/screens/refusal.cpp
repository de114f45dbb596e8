#include "game/screens/refusal.hpp"

#include <algorithm>

#include "engine/node.hpp"
#include "engine/placement.hpp"
#include "engine/utf8.hpp"
#include "game/screens/canvas_of.hpp"

namespace dw {

namespace {

constexpr const char* kNoticeName = "RefusalNotice";
constexpr float kFontSize = 26;
constexpr float kPad = 14;
constexpr float kHeight = 50;

// The panel of the canvas that `control` lies on: the notice goes with it when it closes.
Node& PanelOf(Node& control) {
  Node& canvas = CanvasOf(control);
  Node* at = &control;
  while (at != &canvas && at->Parent() != &canvas) at = at->Parent();
  return *at;
}

Node& MakeNotice(Node& panel) {
  Node& notice = panel.Add(kNoticeName);
  notice.color = {128, 36, 48, 242};
  notice.style = "rounded";
  notice.hiddenAtRest = true;  // seen only while it plays
  notice.seeThrough = true;
  notice.anims["Show"] = "notice";
  Node& text = notice.Add("Text");
  text.type = "text";
  text.fontSize = kFontSize;
  text.textColor = {255, 240, 236, 255};
  return notice;
}

}  // namespace

void SetUsable(Node& control, bool usable) {
  control.interactable = usable;
  control.explainsRefusal = true;
}

Node* RefusalNotice(Node& control) { return PanelOf(control).Find(kNoticeName); }

void ShowRefusal(Node& control, const std::string& why) {
  Node& panel = PanelOf(control);
  Node* notice = panel.Find(kNoticeName);
  if (!notice) notice = &MakeNotice(panel);
  notice->MoveTo(panel, panel.ChildCount());  // over whatever was added since
  // Over the control itself, which it speaks for, so the price and the texts around stay readable.
  const Box area = PlaceNode(panel), at = PlaceNode(control);
  const float w = static_cast<float>(utf8::Length(why)) * kFontSize + 2 * kPad;
  const float halfW = std::max(0.0f, area.w / 2 - w / 2);
  notice->rect = {std::clamp(at.x - area.x, -halfW, halfW), at.y - area.y, w, kHeight};
  if (Node* text = notice->Child(0)) {
    text->text = why;
    text->rect = {0, 0, w, kHeight};
  }
  notice->SetTrigger("Show");
}

}  // namespace dw
