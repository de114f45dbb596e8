#pragma once
// A read-only browser of the run, the battle's pile browser: both characters' draw or discard piles.
#include <memory>
#include <string>
#include <vector>

#include "game/codex/scrolled_list.hpp"
#include "game/run/panel_con.hpp"

namespace dw {

class CardFightCheck : public PanelCon {
 public:
  using PanelCon::PanelCon;
  void Bind(Screen& screen, Node& canvas, Operations& operations) override;

  Node* Char = nullptr;       // holds both piles and the card text
  Node* LeftList = nullptr;   // the left character's pile
  Node* RightList = nullptr;  // the right character's
  Node* CardDesPanel = nullptr;

  // Both characters' piles of `Tar`, "抽牌库" (draw) or "弃牌库" (discard), each in its order; any
  // other name only empties the lists.
  void Check(const std::string& Tar);
  void Clear();

 private:
  // One character's half: its list in its scroll box, its heading and the note of an empty pile.
  struct Side {
    std::unique_ptr<ScrolledList> list;
    Node* title = nullptr;
    Node* empty = nullptr;
  };
  void BindSide(Screen& screen, Side& side, const char* half, const char* listName);
  // Fills one half with `pile`; `name` is the character's name as the battle shows it.
  void ShowPile(Side& side, const std::vector<std::string>& pile, const Node* name);
  Node* panel_ = nullptr;
  Node* title_ = nullptr;
  Side left_, right_;
};

}  // namespace dw
