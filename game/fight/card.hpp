#pragma once
// A card in a hand: its node's component, holding the content record and its live copy, which
// every refresh rewrites from the battle's values. Its members live in files by concern:
//   card.cpp              set-up, refresh, the condition table, press, drag and release
//   card_play.cpp         Effect and CardDrop
//   card_live_values.cpp  DateFresh: the live copy's numbers from the battle's values
//   card_description.cpp  DesChange: the card's texts
#include <string>

#include "engine/node.hpp"
#include "game/content/card_records.hpp"

namespace dw {

class Control;
class FightCon;

class Card : public Component {
 public:
  // `OriCard` is the content record (shared, never changed), `CardAdd` the entry's add-on or "",
  // `CardPos` "Left" or "Right".
  Card(Node& node, Control& con, FightCon& fight, const XCardDate& OriCard, std::string CardAdd, std::string CardPos);

  const XCardDate& OriCard;
  XCardDate card;  // the live copy
  std::string CardAdd;
  std::string CardPos;
  Control& Con;
  FightCon& Fight;
  Node& node;        // the card's own object in the hand
  Node* Name = nullptr;
  Node* Pic = nullptr;
  bool canEffect = true;
  std::string SelfDes, AddDes;
  int TarCount = 0;
  int TarArrange = 0;

  // Set-up: the live copy, the on-draw command, the face.
  void DateEnter();
  void Fresh();
  // The live copy's numbers from the battle's values.
  void DateFresh();
  // The card's texts: SelfDes and AddDes.
  void DesChange();
  bool Condition(const std::string& condition);
  void Effect();
  void CardDrop();
  // The player's touch: press shows the description, a drag over an enemy aims, release plays.
  void Press();
  void Drag(Vec2 movement);  // layout units
  void Release();
};

}  // namespace dw
