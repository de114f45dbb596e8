#pragma once
// The card description composer: a card's full text, composed from its record whenever it is
// needed. The hand card composes from its live copy (Card::DesChange); the main controller and the
// registry compose from content records for the views outside battle (their CardCheck).
#include <string>
#include <vector>

#include "game/content/card_records.hpp"

namespace dw {

struct CardDesTexts {
  std::string main;   // the header and the text of the record without a condition
  std::string extra;  // the text of the record with a condition, the scaling, the add-on
};

// In battle the texts speak of the battle's own counts (the madness count of "癫狂"); outside
// battle they are worded for a card not yet in play.
struct CardDesPlace {
  bool inBattle = false;
  int MadCount = 0;
};

// A value command as a player reads it: "增加力量05" shows as "增加力量5点". With `twoDigits`
// exactly the two characters after the kind are the amount.
std::string ShowCommand(const std::string& command, bool twoDigits = false);

CardDesTexts ComposeCardDes(const XCardDate& card, const std::string& add, const CardDesPlace& place);

// The text of the second kind of shop card: the header and every record's text in order, worded
// its own way ("[消失]", a line break before each condition), without scaling, agility, the other
// side's pile, the madness line or an add-on.
std::string CardPowDes(const XCardDate& card);

// The text outside battle, main + "\n\n" + extra, for a card name or deck entry (name "/" add-on)
// found in the first pool of `pools`; "" for a card that is not there.
std::string CardCheckDes(const std::vector<CardType>& pools, const std::string& Name);

}  // namespace dw
