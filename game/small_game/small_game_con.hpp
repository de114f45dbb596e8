#pragma once
// The mini-game controller. For now the mini-game panel shows which game is loaded and closes again;
// the mini-games' own rules build the games, keeping GameLoad as the way in.
#include <string>

namespace dw {

class Control;
class Node;
class Operations;
class Screen;

class SmallGameCon {
 public:
  explicit SmallGameCon(Control& con) : Con(con) {}
  // Finds its elements under `canvas` and registers its operations.
  void Bind(Screen& screen, Node& canvas, Operations& operations);

  // Shows the mini-game panel with the game `Date`.
  void GameLoad(const std::string& Date);

  Control& Con;

 private:
  Node* panel_ = nullptr;
  Node* title_ = nullptr;
};

}  // namespace dw
