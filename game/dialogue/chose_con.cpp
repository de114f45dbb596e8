#include "game/dialogue/chose_con.hpp"

namespace dw {

void ChoseCon::Bind(Screen&, Node&, Operations&) {}

}  // namespace dw
