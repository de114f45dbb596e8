#include "game/fight/fight_con.hpp"

namespace dw {

void FightCon::Bind(Screen&, Node&, Operations&) {}

}  // namespace dw
