#pragma once
// The scene panel: the dossier page of the current dice board, closed until the player checks it.
#include <string>

#include "game/run/panel_con.hpp"

namespace dw {

class ScenePanelCon : public PanelCon {
 public:
  using PanelCon::PanelCon;
  void Bind(Screen& screen, Node& canvas, Operations& operations) override;

  // Shows the closed dossier of the place `Where`.
  void LoadScene(const std::string& Where);
  // Opens the dossier: the current dice board's file text.
  void DiaEnter(int Who);

  std::string FileName;
  Node* FileCheck = nullptr;  // the control that opens the dossier
  Node* FileDes = nullptr;    // the open dossier, with its text "Des"
  Node* Panel = nullptr;      // the panel itself, "ScenePanel"
  Node* File = nullptr;       // its page, the one child shown
};

}  // namespace dw
