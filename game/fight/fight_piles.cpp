#include "game/fight/fight_con.hpp"

#include "game/fight/card.hpp"

namespace dw {

void FightCon::DrawLeft(int) {}
void FightCon::DrawRight(int) {}
void FightCon::AddHandLeft(const std::string&) {}
void FightCon::AddHandRight(const std::string&) {}
void FightCon::PutCardHand(const std::string&, const std::string&) {}
void FightCon::PutCardStore(const std::string&, const std::string&) {}
void FightCon::CreatObj(const std::string&, const std::string&) {}
void FightCon::CreatEffect(const std::string&, const std::string&) {}
void FightCon::AnimEffect(const std::string&) {}
void FightCon::ThrowObj(const std::string&, const std::string&, const std::string&) {}
std::vector<Card*> FightCon::Hand(const std::string&) { return {}; }

}  // namespace dw
