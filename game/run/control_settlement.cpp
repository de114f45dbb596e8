#include "game/run/control.hpp"

namespace dw {

void Control::BindSettlement(Node&, Operations&) {}

}  // namespace dw
