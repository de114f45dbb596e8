#pragma once
// The forms of value commands, by the interpreter that reads them: two characters of direction
// ("增加" or "减少"), two of the value's name, then the amount.
#include <string>

namespace dw {

enum class CommandForm {
  Run,     // the run's values: exactly two digits ("增加金币10")
  Player,  // the player in battle: an integer from the 5th character on ("增加力量3")
  Enemy,   // an enemy in battle, the same form
  Ally,    // an ally's own numbers: exactly two digits
  AddOn,   // a deck entry's add-on after "/": the battle form
  // The battle kinds with an amount of at most two characters: their descriptions read two, the
  // battle all (props, weather, a card's not-used penalty).
  PlayerShort,
  EnemyShort
};

// What is wrong with `command` for its interpreter, in an author's words; "" when it is well formed.
std::string CommandProblem(const std::string& command, CommandForm form);

}  // namespace dw
