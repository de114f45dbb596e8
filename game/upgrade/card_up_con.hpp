#pragma once
// The card upgrade controller: three cards drawn from the decks; the player picks one and deletes
// it from the deck, or leaves.
#include <string>

#include "game/run/panel_con.hpp"

namespace dw {

struct XCardDate;

class CardUpCon : public PanelCon {
 public:
  using PanelCon::PanelCon;
  void Bind(Screen& screen, Node& canvas, Operations& operations) override;

  std::string ChosedCard;  // the name of the candidate picked
  const Node* CardPre = nullptr;
  Node* CardList = nullptr;  // the candidates
  Node* CardDes = nullptr;   // its "Des" shows a pressed candidate's text

  // Opens the screen with three candidates.
  void Load();
  // Deletes the picked card from the decks and closes the screen.
  void DelCard();

 private:
  // One candidate: a plain (not yet upgraded) entry of a deck drawn at random, or none.
  const XCardDate* DrawCandidate() const;
  void AddCandidate(const XCardDate* card);
  void Chose(Node& view, const std::string& name);
  Node* Panel = nullptr;
  Node* DelBtn = nullptr;
  Node* DesText = nullptr;
};

}  // namespace dw
