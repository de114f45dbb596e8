#pragma once
// The dice board controller. For now a board shows its name and its dossier and lets the player
// leave it; the dice board's own rules build the walk on it, keeping LoadJump as the way in.
#include <string>

namespace dw {

class Control;
class Node;
class Operations;
class Screen;

class JumpCon {
 public:
  explicit JumpCon(Control& con) : Con(con) {}
  // Finds its elements under `canvas` and registers its operations.
  void Bind(Screen& screen, Node& canvas, Operations& operations);

  // Shows the board named `name` from the run's boards.
  void LoadJump(const std::string& name);

  Control& Con;

 private:
  Node* panel_ = nullptr;
  Node* name_ = nullptr;
  Node* file_ = nullptr;
};

}  // namespace dw
