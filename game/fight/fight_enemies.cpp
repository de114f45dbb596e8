#include "game/fight/fight_con.hpp"

namespace dw {

void FightCon::EnemyPowDo(const std::string&, int) {}
void FightCon::CharCheck(Node&) {}

}  // namespace dw
