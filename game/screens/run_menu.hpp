#pragma once
// The in-run menu: continue, settings and return to title, over the hub, the map or a battle.
// Opened by Esc when no other panel is open, or by the menu button each of those places carries;
// the run goes on behind it as it would without it (it adds no wait and no draw), so what a seed
// plays is the same whether or not the player opens it.
#include <string>
#include <vector>

namespace dw {

class DateScreen;
class Node;

class RunMenu {
 public:
  // Adds the menu and the settings panel to the screen's canvas, below the notices, and the menu
  // buttons to their places.
  explicit RunMenu(DateScreen& screen);

  void Open();
  // Back on the title screen, where the run, saved at every step, waits to be continued from its
  // last one (a battle left half fought is not kept); a notice says so.
  void ToTitle();
  // Whether Esc opens the menu when `top` is the topmost open panel (nullptr: none is open): it
  // does over the places that carry its button.
  bool OpensOver(const Node* top) const;
  // The panels the menu adds that Esc closes like those of the layout.
  const std::vector<std::string>& Panels() const { return panels_; }

 private:
  DateScreen& screen_;
  Node* panel_ = nullptr;
  std::vector<std::string> panels_;
  std::vector<const Node*> places_;
};

}  // namespace dw
