#include "game/run/control.hpp"

namespace dw {

void Control::BindRewards(Node&, Operations&) {}

}  // namespace dw
