#include "game/fight/fight_con.hpp"

namespace dw {

void FightCon::Summon(int, const std::string&) {}

}  // namespace dw
