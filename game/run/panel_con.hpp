#pragma once
// A controller of some of the game screen's panels: it lives as long as the screen and reaches the
// run through the main controller. The screen binds each once, after the main controller.
namespace dw {

class Control;
class Node;
class Operations;
class Screen;

class PanelCon {
 public:
  explicit PanelCon(Control& con) : Con(con) {}
  PanelCon(const PanelCon&) = delete;
  PanelCon& operator=(const PanelCon&) = delete;
  virtual ~PanelCon() = default;

  // Finds its elements under `canvas` and registers its operations ("NAME.Operation").
  virtual void Bind(Screen& screen, Node& canvas, Operations& operations) = 0;

  Control& Con;
};

}  // namespace dw
