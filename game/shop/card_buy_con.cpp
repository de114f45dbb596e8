/*
 * Draws the offers for one shop visit from the pools that match the run's decks, builds a view for
 * each, and keeps the buttons in step with the gold left. EnterShop draws the names first and then
 * places their views; a purchase reports back from its view through CardBuyDel and ShowGold. The
 * gold lives in the saved run, so ShowGold has to follow a change to it.
 */
#include "game/shop/card_buy_con.hpp"

#include <algorithm>

#include "engine/layouts.hpp"
#include "engine/random.hpp"
#include "engine/screen.hpp"
#include "game/content/all_res.hpp"
#include "game/run/control.hpp"
#include "game/screens/refusal.hpp"
#include "game/shop/card_buy_pre.hpp"

namespace dw {

namespace {

constexpr int kOfferCount = 4;
constexpr int kRandValuePrice = 40;

}  // namespace

void CardBuyCon::Bind(Screen& screen, Node& canvas, Operations& operations) {
  Panel = &screen.Need(canvas, "ShopPanel");
  CardList = &screen.Need(*Panel, "CardList");
  DesPanel = &screen.Need(*Panel, "CardDes/Des");
  GoldText = &screen.Need(*Panel, "Gold/Text");
  RandValueBuy = &screen.Need(*Panel, "RandValueBuy");
  CardBuyPre = Con.links.layouts.Need(screen, "CardBuyPre");
  screen.Expose("CardBuyCon.CardList", *CardList);
  operations.Add("CardBuyCon.BuyRandValue", [this] { BuyRandValue(); });
}

void CardBuyCon::EnterShop() {
  ListFresh();
  Panel->shown = true;
  if (Node* des = DesPanel->Parent()) des->shown = false;
  CardList->RemoveChildren();
  const AllRes& res = Con.links.res;
  for (const std::string& name : Cards)
    if (const XCardDate* card = res.FindCard(name)) dw::CardBuyPre::Make(Con, *CardList, card, false);
  const auto& gifts = res.SaveDate.Gift;
  RandValueBuy->shown = std::find(gifts.begin(), gifts.end(), "万能金钱") != gifts.end();
  ShowGold();
}

void CardBuyCon::ListFresh() {
  Cards.clear();
  TimelyCard.clear();
  const AllRes& res = Con.links.res;
  for (const CardType& pool : res.CardDate.AllCardDate)
    for (const dw::CardList& deck : res.SaveDate.Cards)
      if (pool.Name == deck.Name)
        for (const XCardDate& card : pool.AllCard) TimelyCard.push_back(card.CardName);
  // Without a matching pool the shop opens with no offers; the draw below needs at least one name
  // to index.
  if (TimelyCard.empty()) return;
  for (int offer = 0; offer < kOfferCount; ++offer)
    Cards.push_back(TimelyCard[static_cast<size_t>(Con.links.random.Range(0, static_cast<int>(TimelyCard.size())))]);
}

void CardBuyCon::CardBuyDel(const std::string& Name) {
  // Erases the first match alone: offers are drawn with repeats, so a name drawn twice stays on
  // offer once after one purchase.
  if (auto it = std::find(Cards.begin(), Cards.end(), Name); it != Cards.end()) Cards.erase(it);
}

void CardBuyCon::BuyRandValue() {
  int& gold = Con.links.res.SaveDate.playerDate.Gold;
  if (gold < kRandValuePrice) {
    ShowRefusal(*RandValueBuy, "金币不足");
    return;
  }
  // Exactly 40 gold passes the check and leaves 0; 39 is refused.
  gold -= kRandValuePrice;
  Con.GetRandValue();
  Con.GetRandValue();
  // One purchase hides the button; the next EnterShop decides again from the gifts.
  RandValueBuy->shown = false;
  ShowGold();
}

void CardBuyCon::ShowGold() {
  const int gold = Con.links.res.SaveDate.playerDate.Gold;
  GoldText->text = "金币 " + std::to_string(gold);
  // What the gold left cannot pay greys at once.
  for (const auto& view : CardList->Children())
    if (auto* offer = view->Get<dw::CardBuyPre>()) offer->FreshAfford();
  SetUsable(*RandValueBuy, gold >= kRandValuePrice);
}

}  // namespace dw
