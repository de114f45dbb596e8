#pragma once
// The dice board controller. For now a board shows its name and its dossier and lets the player
// leave it; the dice board's own rules build the walk on it, keeping LoadJump as the way in.
#include <string>

#include "game/run/panel_con.hpp"

namespace dw {

class JumpCon : public PanelCon {
 public:
  using PanelCon::PanelCon;
  void Bind(Screen& screen, Node& canvas, Operations& operations) override;

  // Shows the board named `name` from the run's boards.
  void LoadJump(const std::string& name);

 private:
  Node* panel_ = nullptr;
  Node* name_ = nullptr;
  Node* file_ = nullptr;
};

}  // namespace dw
