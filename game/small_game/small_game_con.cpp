#include "game/small_game/small_game_con.hpp"

namespace dw {

void SmallGameCon::Bind(Screen&, Node&, Operations&) {}

}  // namespace dw
