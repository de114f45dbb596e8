#pragma once
// The scene panel: the dossier page of the current dice board.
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

  Control& Con;
};

}  // namespace dw
