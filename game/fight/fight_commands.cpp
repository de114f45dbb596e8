#include "game/fight/fight_con.hpp"

namespace dw {

void FightCon::PValueCon(int, const std::string&) {}
void FightCon::ValueCon(int, const std::string&) {}

}  // namespace dw
