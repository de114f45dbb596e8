#pragma once
// A card of the corridor's gallery: chosen it shows its text, and for a few cards a passage of lore,
// in the "CardDesPanel" four levels above it.
#include "engine/node.hpp"
#include "game/content/card_records.hpp"

namespace dw {

class AllRes;

class UICardCheckPre : public Component {
 public:
  // `view` is a copy of the template "UICardCheckPre"; the corridor has only the registry at hand.
  UICardCheckPre(Node& view, XCardDate card, const AllRes& con);

  XCardDate card;
  const AllRes& Con;
  Node* Name = nullptr;
  Node* Pic = nullptr;

  void Fresh();
  // Shows the description panel with the card's text; "AddDes" beside it shows the card's lore or
  // hides when it has none.
  void Chose();

 private:
  Node& view_;
};

}  // namespace dw
