#pragma once
// The dark-text panel: lines typed one character at a time, ending in a dialogue.
namespace dw {

class Control;
class Node;
class Operations;
class Screen;

class DarkText {
 public:
  explicit DarkText(Control& con) : Con(con) {}
  // Finds its elements under `canvas` and registers its operations.
  void Bind(Screen& screen, Node& canvas, Operations& operations);

  Control& Con;
};

}  // namespace dw
