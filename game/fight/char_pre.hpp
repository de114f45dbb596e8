#pragma once
// A combatant's figure on the battle screen: its texts, the press that shows its description, and
// what a resting pointer learns of the states it shows.
#include "engine/node.hpp"

namespace dw {

class FightCon;

// Makes the player's side explain itself: the state badges, the attribute readouts ("力量 3/1":
// strength and excitement), each side's energy and name tag, and the weather control; the battle's
// binding calls it once.
void ExplainPlayerSide(FightCon& fight);

class CharPre : public Component {
 public:
  // Finds the figure's texts, takes its pointer handlers and makes its state readouts explain
  // themselves.
  CharPre(Node& figure, FightCon& con);

  FightCon& Con;
  // The figure's texts for life, armour, name and the action it takes next; nullptr when missing.
  Node* Blood = nullptr;
  Node* Arm = nullptr;
  Node* Name = nullptr;
  Node* Act = nullptr;

  // Pressing shows the figure's description in the panel CharDes; releasing hides it.
  void Press();
  void Release();

 private:
  Node& figure_;
};

}  // namespace dw
