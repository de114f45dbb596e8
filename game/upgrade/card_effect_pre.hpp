#pragma once
// One upgrade option of the upgrade screen: its title, its text with the glossary, and its button,
// which writes the upgrade behind the chosen card's deck entry.
#include "engine/node.hpp"
#include "game/content/card_records.hpp"

namespace dw {

class Control;

class CardEffectPre : public Component {
 public:
  // Places an option from the template "CardEffectPre" in `list`; nullptr without the template.
  static CardEffectPre* Make(Control& con, Node& list, CardPowDate pow);

  CardEffectPre(Control& con, Node& view, CardPowDate pow);

  CardPowDate Pow;
  Node* TarName;
  Node* TarDes;
  Control& Con;

  void Load();
  // The first plain entry of the chosen card in each deck becomes "name/upgrade"; the screen closes.
  void Chose();
};

}  // namespace dw
