#pragma once
// What a resting pointer learns of the battle beyond the glossary: what an enemy will do next, the
// enemy itself, a side's energy and the weather, each with its numbers as they are now.
#include <string>
#include <string_view>

#include "game/content/combat_records.hpp"

namespace dw {

// The enemy's current intent, one line a part: "攻击：造成12点伤害", "防御：获得8点护甲", the
// state it lays on the player with that state's line, ... A stunned enemy skips its action.
std::string IntentTip(const XEnemyDate& enemy);

// The enemy's name (and that the battle is won by its fall, for the main enemy), its life and
// armour, and the states it is in.
std::string EnemyTip(const XEnemyDate& enemy, bool main);

// A side's energy: whose it is, how much is left of how much, and that it refills every turn; a
// confused player cannot read the numbers.
std::string EnergyTip(std::string_view side, std::string_view character, int left, int max, bool confused);

// A side's character, as its name tag in battle shows it: which hand and energy are its own.
std::string CharacterTip(std::string_view side, std::string_view character);

// The weather now: its name, when it is charged (or that it can be used), and what each of its
// entries does.
std::string WeatherTip(const WeatherDate& weather, int round);

}  // namespace dw
