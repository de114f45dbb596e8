#pragma once
// One card offered by the card reward, under "FightReward"/"CardChose": pressed it shows its text,
// chosen it joins the deck of its character and ends the pick.
#include "engine/node.hpp"
#include "game/content/card_records.hpp"

namespace dw {

class Control;

class CardChosePre : public Component {
 public:
  // `view` is a copy of the template "CardChosePre" placed in the reward's card container.
  CardChosePre(Node& view, XCardDate card, Control& con);

  XCardDate card;
  Control& Con;
  Node* Name = nullptr;
  Node* Pic = nullptr;

  void Fresh();
  void Press();
  void Release();
  // Adds the card to each deck of its character, then removes every offered card, this one too.
  void Chose();

 private:
  Node& view_;
  Node* Cost = nullptr;
  Node* panel_ = nullptr;  // "FightReward": two levels above the view
};

}  // namespace dw
