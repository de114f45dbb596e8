#pragma once
// A combatant's figure on the battle screen: its texts, and the press that shows its description.
#include "engine/node.hpp"

namespace dw {

class FightCon;

class CharPre : public Component {
 public:
  // Finds the figure's texts and takes its pointer handlers.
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
