#pragma once
// The dice board controller.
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

  Control& Con;
};

}  // namespace dw
