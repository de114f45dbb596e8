#include "game/jump/jump_con.hpp"

namespace dw {

void JumpCon::Bind(Screen&, Node&, Operations&) {}

}  // namespace dw
