#include "game/run/control.hpp"

namespace dw {

void Control::BindValues(Operations&) {}

}  // namespace dw
