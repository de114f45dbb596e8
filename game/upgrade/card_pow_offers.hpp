#pragma once
// What the upgrade screen can offer a card, and how an upgrade reads on its option.
#include <string>
#include <vector>

#include "game/content/card_records.hpp"

namespace dw {

// The upgrades a card may get, in order: a cheaper cost for a card that costs energy, more damage
// or hits for one whose first record hits, more armour for one whose first record gives armour,
// and the seven attribute and healing upgrades every card may get.
std::vector<CardPowDate> CardPowOffers(const XCardDate& card);

// The option's description: the upgrade as a player reads it ("增加力量2点"), then a glossary line
// for each keyword it holds.
std::string CardPowText(const CardPowDate& pow);

}  // namespace dw
