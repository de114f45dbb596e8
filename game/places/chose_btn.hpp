#pragma once
// A choice button of the place panel: the choice it offers and what its press does to the panel.
#include "engine/node.hpp"
#include "game/content/narrative_records.hpp"

namespace dw {

class Control;
class MapCon;

class ChoseBtn : public Component {
 public:
  // `button` is the node this object rides on; `con` the main controller.
  ChoseBtn(Node& button, Control& con, dw::ChoseDate chose);

  // Finds the place panel (two levels above the button: panel, "Choses", button) and closes the
  // controller's place panel when the choice leaves the place.
  void Click();
  // Hides the figures shown on the button.
  void CheckTrigger();

  Control& Con;
  dw::MapCon* MapCon = nullptr;
  dw::ChoseDate ChoseDate;

 private:
  Node& button_;
};

}  // namespace dw
