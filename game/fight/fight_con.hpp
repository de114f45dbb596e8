#pragma once
// The battle controller.
namespace dw {

class Control;
class Node;
class Operations;
class Screen;

class FightCon {
 public:
  explicit FightCon(Control& con) : Con(con) {}
  // Finds its elements under `canvas` and registers its operations.
  void Bind(Screen& screen, Node& canvas, Operations& operations);

  Control& Con;
};

}  // namespace dw
