#pragma once
// The mini-game controller. For now the mini-game panel shows which game is loaded and closes again;
// the mini-games' own rules build the games, keeping GameLoad as the way in.
#include <string>

#include "game/run/panel_con.hpp"

namespace dw {

class SmallGameCon : public PanelCon {
 public:
  using PanelCon::PanelCon;
  void Bind(Screen& screen, Node& canvas, Operations& operations) override;

  // Shows the mini-game panel with the game `Date`.
  void GameLoad(const std::string& Date);

 private:
  Node* panel_ = nullptr;
  Node* title_ = nullptr;
};

}  // namespace dw
