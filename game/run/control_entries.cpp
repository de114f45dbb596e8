#include "game/run/control.hpp"

namespace dw {

void Control::BindEntries(Node&, Operations&) {}

}  // namespace dw
