#include "app/window/escape.hpp"

#include <set>
#include <string>

#include "game/screens/game_screen.hpp"

namespace dw {

namespace {

// Names of the canvas-covering panels the layout file starts hidden, and those the run menu adds:
// the screen's overlays.
std::set<std::string> Overlays(DateScreen& screen) {
  std::set<std::string> names;
  if (const auto* game = dynamic_cast<const GameScreen*>(&screen)) names.insert(game->Menu.Panels().begin(), game->Menu.Panels().end());
  const Node* layout = screen.services.layouts.ScreenLayout(LayoutOf(screen.Id()));
  const Node* canvas = layout ? layout->Find("Canvas") : nullptr;
  if (!canvas) return names;
  for (const auto& child : canvas->Children())
    if (!child->shown && child->type == "panel" && child->rect.w >= canvas->rect.w && child->rect.h >= canvas->rect.h)
      names.insert(child->name);
  return names;
}

// The last shown overlay in tree order (the one drawn on top); nullptr when none is shown.
Node* TopmostOverlay(DateScreen& screen) {
  const auto overlays = Overlays(screen);
  Node& canvas = screen.Canvas;
  for (size_t i = canvas.ChildCount(); i-- > 0;)
    if (Node& child = *canvas.Child(i); child.shown && overlays.count(child.name)) return &child;
  return nullptr;
}

// The last node in tree order (the one drawn on top) that is a shown, interactable back button.
Node* TopmostBackButton(Node& node) {
  if (!node.shown) return nullptr;
  for (size_t i = node.ChildCount(); i-- > 0;)
    if (Node* found = TopmostBackButton(*node.Child(i))) return found;
  const bool back = node.name == "Close" || node.name == "Decline";
  return back && node.interactable && (node.onClick || !node.binding.empty()) ? &node : nullptr;
}

}  // namespace

void BackOut(DateScreen& screen) {
  Node* top = TopmostOverlay(screen);
  if (Node* button = top ? TopmostBackButton(*top) : nullptr) {
    std::string error;
    screen.Click(*button, error);
  } else if (auto* game = dynamic_cast<GameScreen*>(&screen); game && game->Menu.OpensOver(top)) {
    game->Menu.Open();
  }
}

}  // namespace dw
