#include "game/screens/run_menu.hpp"

#include <algorithm>

#include "game/screens/date_screen.hpp"

namespace dw {

namespace {

// The panels the menu adds, as the canvas names them, with their templates.
constexpr std::pair<const char*, const char*> kPanels[] = {{"RunMenu", "Game.RunMenu"}, {"Settings", "Screens.Settings"}};
constexpr const char* kButtons = "Game.MenuButtons";  // a child per place, named by its path, with what it gets
constexpr const char* kBelow = "ValueTip";          // the first of the notices over every panel

// Where a place's own overlays begin (its first child that covers it and starts hidden, such as a
// battle's tutorial), so that they cover what is added below them; its end when it has none.
size_t FirstOverlay(const Node& place) {
  for (size_t i = 0; i < place.ChildCount(); ++i) {
    const Node& child = *place.Child(i);
    if (!child.shown && child.rect.w >= place.rect.w && child.rect.h >= place.rect.h) return i;
  }
  return place.ChildCount();
}

}  // namespace

RunMenu::RunMenu(DateScreen& screen) : screen_(screen) {
  Node& canvas = screen.Canvas;
  const Layouts& layouts = screen.services.layouts;
  const Node* notices = canvas.Find(kBelow);
  for (const auto& [name, use] : kPanels) {
    if (!layouts.Need(screen, use)) continue;
    Node* panel = layouts.Instantiate(use, canvas);
    panel->name = name;
    if (notices) panel->MoveTo(canvas, notices->SiblingIndex());
    panels_.push_back(name);
  }
  panel_ = canvas.Find(kPanels[0].first);
  if (const Node* buttons = layouts.Need(screen, kButtons)) {
    for (const auto& place : buttons->Children()) {
      Node& into = screen.Need(canvas, place->name);
      const size_t below = FirstOverlay(into);
      for (size_t i = 0; i < place->ChildCount(); ++i) into.Add(place->Child(i)->Clone()).MoveTo(into, below + i);
      const Node* onCanvas = &into;  // the panel of the canvas the place is part of
      while (onCanvas->Parent() && onCanvas->Parent() != &canvas) onCanvas = onCanvas->Parent();
      places_.push_back(onCanvas);
    }
  }
  screen.operations.Add("RunMenu.Open", [this] { Open(); });
  screen.operations.Add("RunMenu.ToTitle", [this] { ToTitle(); });
}

void RunMenu::Open() {
  if (panel_) panel_->shown = true;
}

void RunMenu::ToTitle() {
  screen_.Notify("梦境已保存到最近的一步。在标题画面点“继续”，就能接着走下去。");
  screen_.Persist.BackToMain();
}

bool RunMenu::OpensOver(const Node* top) const {
  return !top || std::find(places_.begin(), places_.end(), top) != places_.end();
}

}  // namespace dw
