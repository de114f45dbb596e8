#include "game/fight/fight_con.hpp"

namespace dw {

void FightCon::SummonAlly(const std::string&) {}
void FightCon::AllyAtk() {}

}  // namespace dw
