#pragma once
// The event panel: an event's picture, text and choices with their effect summaries.
namespace dw {

class Control;
class Node;
class Operations;
class Screen;

class ChoseCon {
 public:
  explicit ChoseCon(Control& con) : Con(con) {}
  // Finds its elements under `canvas` and registers its operations.
  void Bind(Screen& screen, Node& canvas, Operations& operations);

  Control& Con;
};

}  // namespace dw
