#include "game/run/control.hpp"

namespace dw {

void Control::BindDialogue(Node&, Operations&) {}

}  // namespace dw
