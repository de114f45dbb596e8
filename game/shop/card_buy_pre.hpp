#pragma once
// The card view of the shop, which the upgrade screen uses as its candidate as well: it shows its
// record's face, its description while pressed, and its button buys the card in the shop or chooses
// it for upgrading (`isPow`). The second kind, `CardPowPre`, is a costlier offer with a text of its
// own; no screen of the game places one yet, but a layout that does gets its behaviour.
#include <optional>
#include <string>

#include "engine/node.hpp"
#include "game/content/card_records.hpp"

namespace dw {

class Control;
class CardBuyCon;

class CardBuyPre : public Component {
 public:
  // Places a view from the template "CardBuyPre" in `list`; nullptr without the template.
  static CardBuyPre* Make(Control& con, Node& list, const XCardDate* record, bool isPow);

  CardBuyPre(Control& con, Node& view);

  bool isPow = false;
  std::optional<XCardDate> card;  // none: the placeholder "无可升级卡"
  Control& Con;
  CardBuyCon* BuyCon;
  Node* Name;
  Node* Pic;

  // The face: the record's name and picture, or the placeholder (which cannot be chosen).
  void Fresh();
  // In the shop: the buy button is usable only while the gold pays the price.
  void FreshAfford();
  // What the offer costs in gold.
  virtual int Price() const;
  // Buys the card (shop) or chooses it for upgrading; a placeholder does nothing.
  virtual void Chose();
  void Press();
  void Release();

 protected:
  // Pays, puts the card into its character's deck and takes the offer away (this object with it).
  void Buy();
  Node& View;

 private:
  virtual std::string Description() const;
  // The text element and panel a press shows: the shop's, or the upgrade screen's.
  std::pair<Node*, Node*> DesTarget() const;
};

class CardPowPre : public CardBuyPre {
 public:
  static CardPowPre* Make(Control& con, Node& list, const XCardDate& record);
  using CardBuyPre::CardBuyPre;
  // Ten times the card's price.
  int Price() const override;

 private:
  std::string Description() const override;
};

}  // namespace dw
