#include "game/fight/card.hpp"

namespace dw {

Card::Card(Node& node_, Control& con, FightCon& fight, const XCardDate& OriCard_, std::string CardAdd_, std::string CardPos_)
    : OriCard(OriCard_), card(OriCard_), CardAdd(std::move(CardAdd_)), CardPos(std::move(CardPos_)), Con(con), Fight(fight),
      node(node_) {}

void Card::DateEnter() {}
void Card::Fresh() {}
bool Card::Condition(const std::string&) { return canEffect = true; }
void Card::Press() {}
void Card::Drag(Vec2) {}
void Card::Release() {}

}  // namespace dw
