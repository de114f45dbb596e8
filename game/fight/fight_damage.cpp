#include "game/fight/fight_con.hpp"

namespace dw {

void FightCon::PTakeDam(int) {}
void FightCon::PBloodAdd(int) {}
void FightCon::PArmAdd(int) {}
void FightCon::PEnergyAdd(int, const std::string&) {}
void FightCon::PEnergyCost(int, const std::string&) {}
void FightCon::TakeDam(int, int, const EffectDate*) {}
void FightCon::TakeArm(int, int) {}
void FightCon::BloodAdd(int, int) {}
void FightCon::TriggerState(int, const std::string&) {}
void FightCon::Dead(int) {}
void FightCon::CheckEnemyState() {}

}  // namespace dw
