#pragma once
// A card in a hand: its node's component, holding the content record and its live copy, which
// every refresh rewrites from the battle's values. Its members live in files by concern:
//   card.cpp              set-up, refresh, the condition table, press, drag and release
//   card_play.cpp         Effect and CardDrop
//   card_live_values.cpp  DateFresh: the live copy's numbers from the battle's values
//   card_description.cpp  DesChange: the card's texts
#include <string>
#include <vector>

#include "engine/node.hpp"
#include "game/fight/card_face_numbers.hpp"
#include "game/content/card_records.hpp"

namespace dw {

class Control;
class FightCon;

class Card : public Component {
 public:
  // `OriCard` is the content record (shared, never changed), `CardAdd` the entry's add-on or "",
  // `CardPos` "Left" or "Right". The set-up runs here, once all three are known: the live copy, the
  // on-draw command, the face, and the node's pointer handlers.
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
  Node* Tease = nullptr;  // the face's short text, with the live numbers
  bool canEffect = true;
  std::string SelfDes, AddDes;
  int TarCount = 0;
  int TarArrange = 0;
  // The effect layer's target markers "Left", "Middle", "Right" and its range marker "Back".
  Node* EffectLeft = nullptr;
  Node* EffectMiddle = nullptr;
  Node* EffectRight = nullptr;
  Node* EffectBack = nullptr;

  // Builds the live copy from the record. The set-up (the constructor) calls it; a later call
  // throws away the refreshed numbers until the next Fresh.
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
  // A layout point over enemy slot `slot` (0 to 2) where releasing a dragged card plays it.
  static Vec2 DropPoint(const FightCon& fight, int slot);

 private:
  Node* home_ = nullptr;  // the container the card was made in
  Color teaseColor_;      // the face text's own colour, for numbers as the record has them
  FaceNumbers faceNumbers_;
  Rect handRect_;         // where the card sat in its hand before a press lifted it out
  Node* OwnHand() const;
  void BackToHand(size_t index);
  // The card's position on the battle screen, which the drop zones are measured in.
  Vec2 FieldPos() const;
  void HideMarkers();
  void HideDescription();
  void ShowCreatedCard(const std::vector<std::string>& names, Node& addImage);
  // One effect record's parts, once its condition held.
  void RecordParts(size_t index);
  void RunSpeEffect(const std::string& effect);
  void FireUseTriggers();
  void ShowUse();
  std::string Entry() const;  // the pile entry: the name, or the name "/" the add-on
  void Discard();             // onto the own discard pile
  void RemoveSelf();          // the last thing a card does: its object (and this) goes
};

}  // namespace dw
