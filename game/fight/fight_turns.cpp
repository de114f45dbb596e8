#include "game/fight/fight_con.hpp"

namespace dw {

void FightCon::AddEffect(int, const std::string&, const EffectDate*) {}
void FightCon::TriggerTimeEffect() {}

}  // namespace dw
