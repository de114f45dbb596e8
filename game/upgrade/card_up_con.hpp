#pragma once
// The card upgrade controller: three cards drawn from the decks; the player picks one and deletes
// it from the deck, or leaves.
#include <string>

namespace dw {

class Control;
class Node;
class Operations;
class Screen;
struct XCardDate;

class CardUpCon {
 public:
  explicit CardUpCon(Control& con) : Con(con) {}
  // Finds its elements under `canvas` and registers its operations.
  void Bind(Screen& screen, Node& canvas, Operations& operations);

  std::string ChosedCard;  // the name of the candidate picked
  const Node* CardPre = nullptr;
  Node* CardList = nullptr;  // the candidates
  Node* CardDes = nullptr;   // its "Des" shows a pressed candidate's text
  Control& Con;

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
