#include "game/run/control.hpp"

namespace dw {

Control::Control(ControlLinks links_) : links(links_) {}

void Control::Bind(Node& canvas, Operations& operations) {
  BindHub(canvas, operations);
  BindValues(operations);
  BindDialogue(canvas, operations);
  BindRewards(canvas, operations);
  BindEntries(canvas, operations);
  BindSettlement(canvas, operations);
}

}  // namespace dw
