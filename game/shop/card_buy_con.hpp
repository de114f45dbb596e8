#pragma once
// The card shop controller: four cards of the pair's pools, each for its price in gold, bought
// into the deck of its character.
#include <string>
#include <vector>

#include "game/run/panel_con.hpp"

namespace dw {

class CardBuyCon : public PanelCon {
 public:
  using PanelCon::PanelCon;
  void Bind(Screen& screen, Node& canvas, Operations& operations) override;

  std::vector<std::string> Cards;  // the names on offer; a bought card leaves it
  Node* CardList = nullptr;        // the shop's card views
  const Node* CardBuyPre = nullptr;
  Node* DesPanel = nullptr;  // the text of the shop's description panel
  std::vector<std::string> TimelyCard;  // the pool of this visit

  // Fills the offers and shows the shop.
  void EnterShop();
  void ListFresh();
  void CardBuyDel(const std::string& Name);
  // Two random attribute raises for 40 gold (with the gift "万能金钱").
  void BuyRandValue();
  // The gold the shop shows, after a purchase or a trade, and which offers it still pays.
  void ShowGold();

 private:
  Node* Panel = nullptr;
  Node* GoldText = nullptr;
  Node* RandValueBuy = nullptr;
};

}  // namespace dw
