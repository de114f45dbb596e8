#pragma once
// The card upgrade controller: three cards drawn from the decks; the player picks one, then gives
// it one of three upgrades offered at random or deletes it from the deck.
#include <string>

#include "game/run/panel_con.hpp"
#include "game/shop/card_change.hpp"

namespace dw {

struct XCardDate;

class CardUpCon : public PanelCon {
 public:
  using PanelCon::PanelCon;
  void Bind(Screen& screen, Node& canvas, Operations& operations) override;

  std::string ChosedCard;  // the name of the candidate picked
  const Node* CardPre = nullptr;
  const Node* EffectPre = nullptr;
  Node* CardList = nullptr;    // the candidates
  Node* EffectList = nullptr;  // the upgrade options
  Node* CardDes = nullptr;     // its "Des" shows a pressed candidate's text
  Node* DesText = nullptr;

  // Opens the screen with three candidates.
  void Load();
  // The candidate `view` showing `card` is chosen: the others go, three upgrades are offered.
  void ChoseCandidate(Node& view, const XCardDate& card);
  // Three different upgrades drawn from those the card may get.
  void FreshEffect(const XCardDate& TarCard);
  // Deletes the picked card from the decks and closes the screen.
  void DelCard();
  // Closes the screen; nothing is chosen any more.
  void Close();
  // The chosen card once more, for a moment, with what was done to it.
  void ShowChosen(CardChange change, const std::string& detail = {});

 private:
  // One candidate: a plain (not yet upgraded) entry of a deck drawn at random, or none.
  const XCardDate* DrawCandidate() const;
  Node* Panel = nullptr;
  Node* DelBtn = nullptr;
  float CardListX = 0;  // where the candidates stand before one is chosen
};

}  // namespace dw
