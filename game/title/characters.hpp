#pragma once
// The six characters a run's pair is chosen from: picture, start deck and description of each, per
// side where the two sides differ.
#include <string>
#include <vector>

namespace dw {

enum class Side { Left, Right };

struct Character {
  std::string Name;
  std::string Pic;  // in the registry's card pictures
  std::vector<std::string> LeftDeck;
  std::vector<std::string> RightDeck;
  std::string LeftDes;
  std::string RightDes;
  bool Lockable = false;  // must be unlocked once before it can be chosen

  const std::vector<std::string>& Deck(Side side) const { return side == Side::Left ? LeftDeck : RightDeck; }
  const std::string& Des(Side side) const { return side == Side::Left ? LeftDes : RightDes; }
};

const std::vector<Character>& Characters();
// nullptr for a name that is no character.
const Character* FindCharacter(const std::string& name);

}  // namespace dw
