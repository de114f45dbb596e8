#include "game/fight/fight_con.hpp"

namespace dw {

void FightCon::EffectDo(const std::string&, const std::string&) {}
void FightCon::SpeEffect(const std::string&, const std::string&) {}
void FightCon::EnterDream(const std::string&) {}

}  // namespace dw
