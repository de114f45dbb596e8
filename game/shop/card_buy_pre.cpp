/*
 * Turns the card template into a working offer and carries out what its controls ask for. Place
 * builds the view, ties its handlers to the object and hands the object over to the view; Fresh
 * then draws the face. Pressing shows the description in the panel DesTarget picks, releasing
 * hides it, and Chose either buys the card or passes it to the upgrade screen, depending on isPow.
 * A successful Buy ends by removing the view and this object with it, so nothing may touch the
 * object afterwards.
 */
#include "game/shop/card_buy_pre.hpp"

#include <memory>

#include "engine/layouts.hpp"
#include "game/content/all_res.hpp"
#include "game/fight/card_description.hpp"
#include "game/picks/card_face.hpp"
#include "game/run/control.hpp"
#include "game/screens/refusal.hpp"
#include "game/shop/card_buy_con.hpp"
#include "game/shop/card_change.hpp"
#include "game/upgrade/card_up_con.hpp"

namespace dw {

namespace {

constexpr const char* kTemplate = "CardBuyPre";
constexpr int kPowPriceRate = 10;  // the second kind of offer costs ten times the card's price
// The price as the layout writes it, and in red while the gold falls short of it.
constexpr Color kPriceColor{240, 216, 144, 255}, kShortColor{240, 120, 110, 255};

// Puts `object` on a new view of the template in `list`, with its record, its controls bound.
template <class Pre>
Pre* Place(Control& con, Node& list, const XCardDate* record) {
  Node* view = con.links.layouts.Instantiate(kTemplate, list);
  if (!view) return nullptr;
  auto object = std::make_unique<Pre>(con, *view);
  Pre* pre = object.get();
  // The record has to be in place before the price text is written, because Price reads it. The
  // call is virtual, so a CardPowPre already shows its higher price here.
  if (record) pre->card = *record;
  if (Node* price = view->FindPath("Price/Text"); price && record) price->text = std::to_string(pre->Price());
  view->onPress = [pre] { pre->Press(); };
  view->onRelease = [pre] { pre->Release(); };
  if (Node* buy = view->Find("Buy")) buy->onClick = [pre] { pre->Chose(); };
  // Ownership moves to the view; the handlers above keep the raw pointer, which stays valid while
  // the view holds this component.
  view->component = std::move(object);
  return pre;
}

}  // namespace

CardBuyPre* CardBuyPre::Make(Control& con, Node& list, const XCardDate* record, bool isPow) {
  CardBuyPre* pre = Place<CardBuyPre>(con, list, record);
  if (!pre) return nullptr;
  // Must be set before Fresh: FreshAfford skips upgrade candidates, so gold does not decide
  // whether they can be chosen.
  pre->isPow = isPow;
  // On the upgrade screen the card is chosen, not bought.
  if (Node* price = isPow ? pre->View.Find("Price") : nullptr) price->shown = false;
  if (Node* buy = isPow ? pre->View.FindPath("Buy/Text") : nullptr) buy->text = "选择";
  pre->Fresh();
  return pre;
}

CardPowPre* CardPowPre::Make(Control& con, Node& list, const XCardDate& record) {
  CardPowPre* pre = Place<CardPowPre>(con, list, &record);
  if (pre) pre->Fresh();
  return pre;
}

CardBuyPre::CardBuyPre(Control& con, Node& view)
    : Con(con), BuyCon(con.CardBuy), Name(view.Find("Name")), Pic(view.Find("Pic")), View(view) {}

void CardBuyPre::Fresh() {
  const AllRes& res = Con.links.res;
  Node* buy = View.Find("Buy");
  if (card && !card->CardName.empty()) {
    ShowCardFace(res, *card, Name, Pic, View.FindPath("Cost/Text"));
    ExplainCard(View, res, card->CardName);
    // For an upgrade candidate this is what enables the button, as FreshAfford returns early for
    // it.
    if (buy) buy->interactable = true;
    FreshAfford();
    return;
  }
  // A record with an empty name counts as no card, here as in Press and Chose.
  View.tip = {};
  if (Name) Name->text = "无可升级卡";
  if (Pic) {
    Pic->pictureList = "UIPics";
    Pic->picture = res.UIPics.Find("button_white_25");
  }
  if (Node* cost = View.Find("Cost")) cost->shown = false;
  if (buy) SetUsable(*buy, false);
}

void CardBuyPre::FreshAfford() {
  Node* buy = View.Find("Buy");
  if (isPow || !buy || !card || card->CardName.empty()) return;
  const bool pays = Con.links.res.SaveDate.playerDate.Gold >= Price();
  SetUsable(*buy, pays);
  if (Node* price = View.FindPath("Price/Text")) price->textColor = pays ? kPriceColor : kShortColor;
}

// The rarity number is itself the price: a Rarity of 30 costs 30 gold, and 300 as a CardPowPre. No
// card gives 0.
int CardBuyPre::Price() const { return card ? card->Rarity : 0; }

int CardPowPre::Price() const { return card ? card->Rarity * kPowPriceRate : 0; }

void CardBuyPre::Chose() {
  if (!card || card->CardName.empty()) {
    if (Node* buy = View.Find("Buy")) ShowRefusal(*buy, "没有可强化的卡牌");
    return;
  }
  if (!isPow) {
    Buy();
  } else if (Con.CardUp) {
    Con.CardUp->ChoseCandidate(View, *card);
  }
}

void CardBuyPre::Buy() {
  SaveDate& run = Con.links.res.SaveDate;
  const int price = Price();
  if (run.playerDate.Gold < price) {
    if (Node* buy = View.Find("Buy")) ShowRefusal(*buy, "金币不足");
    return;
  }
  Con.GoldUse(price);
  for (dw::CardList& deck : run.Cards)
    if (deck.Name == card->CardType) deck.AllCard.push_back(card->CardName);
  // The offer is about to go, so its description is hidden now; no later release would do it.
  Release();
  ShowCardChange(View, CardChange::Bought);
  if (BuyCon) {
    // Drops the name from the offers, then greys the remaining ones that the reduced gold no
    // longer pays.
    BuyCon->CardBuyDel(card->CardName);
    BuyCon->ShowGold();
  }
  // Last: the view owns this object.
  if (Node* list = View.Parent()) list->Remove(&View);
}

// Both pointers are null when the controller in question is absent, which is why Press and Release
// test them before use.
std::pair<Node*, Node*> CardBuyPre::DesTarget() const {
  if (isPow) return Con.CardUp ? std::pair{Con.CardUp->DesText, Con.CardUp->CardDes} : std::pair<Node*, Node*>{};
  return BuyCon ? std::pair{BuyCon->DesPanel, BuyCon->DesPanel->Parent()} : std::pair<Node*, Node*>{};
}

std::string CardBuyPre::Description() const { return card ? CardRecordDes(Con.links.res, card->CardName) : ""; }

std::string CardPowPre::Description() const { return card ? CardPowDes(*card) : ""; }

void CardBuyPre::Press() {
  if (!card || card->CardName.empty()) return;
  auto [text, panel] = DesTarget();
  if (text) text->text = Description();
  if (panel) panel->shown = true;
}

void CardBuyPre::Release() {
  if (Node* panel = DesTarget().second) panel->shown = false;
}

}  // namespace dw
