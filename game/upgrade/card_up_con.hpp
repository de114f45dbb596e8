#pragma once
// The card upgrade controller.
namespace dw {

class Control;
class Node;
class Operations;
class Screen;

class CardUpCon {
 public:
  explicit CardUpCon(Control& con) : Con(con) {}
  // Finds its elements under `canvas` and registers its operations.
  void Bind(Screen& screen, Node& canvas, Operations& operations);

  Control& Con;
};

}  // namespace dw
