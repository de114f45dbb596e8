#pragma once
// A read-only browser of the run, the deck browser: each chosen character's deck.
#include <memory>
#include <string>

#include "game/codex/scrolled_list.hpp"
#include "game/run/panel_con.hpp"

namespace dw {

class DateCheckCon : public PanelCon {
 public:
  using PanelCon::PanelCon;
  void Bind(Screen& screen, Node& canvas, Operations& operations) override;

  Node* Char = nullptr;          // the deck panel
  Node* CharCard = nullptr;      // its card views
  Node* CardDesPanel = nullptr;  // what a held card shows (filled by the card views)
  Node* CharList = nullptr;      // one button per character, named by the character
  Node* CharName = nullptr;      // the character whose deck is shown

  // Opens the browser at its choice of characters.
  void Show();
  // Shows only the buttons of the run's two characters.
  void FreshChars();
  // The deck panel with every card of the decks of character `Tar`, in deck order.
  void CheckChar(const std::string& Tar);
  // Back to the choice of characters.
  void CheckPlayer();

 private:
  Node* panel_ = nullptr;
  std::unique_ptr<ScrolledList> cards_;
  bool wasShown_ = false;  // the panel at the last frame: any way of showing it freshens the buttons
};

}  // namespace dw
