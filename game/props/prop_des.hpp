#pragma once
// What a prop says of itself at its level: the preparation screen's prop panel, the game screen's
// prop assignment panel and the battle's prop panel show the same text.
#include <string>

#include "game/content/combat_records.hpp"

namespace dw {

// A prop's amount at level `Lev`: a fifth more per level, in single precision, truncated (so 45
// at level 8 is 116, not 117).
int PropLevAmount(int amount, int Lev);

// Where a value command's amount is read: exactly the two characters after its four characters
// of command (outside battle), or everything after them (the battle's prop panel).
enum class PropAmount { TwoDigits, Rest };

// The name, the level (or "[未解锁]"), the value commands with their amounts at the prop's level,
// the effects against the main enemy, the special effect, the card put into the hand, the ally
// summoned, and the prop's own description.
std::string PropDes(const PropDate& prop, PropAmount read = PropAmount::TwoDigits);

}  // namespace dw
