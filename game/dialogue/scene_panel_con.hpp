#pragma once
// The scene panel: the dossier page of the current dice board, closed until the player checks it.
#include <string>

namespace dw {

class Control;
class Node;
class Operations;
class Screen;

class ScenePanelCon {
 public:
  explicit ScenePanelCon(Control& con) : Con(con) {}
  // Finds its elements under `canvas` and registers its operations.
  void Bind(Screen& screen, Node& canvas, Operations& operations);

  // Shows the closed dossier of the place `Where`.
  void LoadScene(const std::string& Where);
  // Opens the dossier: the current dice board's file text.
  void DiaEnter(int Who);

  Control& Con;
  std::string FileName;
  Node* FileCheck = nullptr;  // the control that opens the dossier
  Node* FileDes = nullptr;    // the open dossier, with its text "Des"
  Node* Panel = nullptr;      // the panel itself, "ScenePanel"
  Node* File = nullptr;       // its page, the one child shown
};

}  // namespace dw
