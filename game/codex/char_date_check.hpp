#pragma once
// A read-only browser of the run, the status panel: the player's values, the run's seed, the relics
// owned and the run's gifts.
#include <memory>

#include "game/codex/scrolled_list.hpp"
#include "game/run/panel_con.hpp"

namespace dw {

class CharDateCheck : public PanelCon {
 public:
  using PanelCon::PanelCon;
  void Bind(Screen& screen, Node& canvas, Operations& operations) override;

  // The values' texts.
  Node* Blood = nullptr;
  Node* Gold = nullptr;
  Node* Str = nullptr;
  Node* Agi = nullptr;
  Node* Int = nullptr;
  Node* Seed = nullptr;  // "种子 N", to play the run again with --seed N
  // What a pressed relic shows: the panel and its text.
  Node* DesPanel = nullptr;
  Node* Des = nullptr;
  Node* RelicList = nullptr;
  Node* GiftList = nullptr;

  // Shows the panel with the run's values, relics and gifts as they are now.
  void CharCheck();

 private:
  void ShowRelics();
  void ShowGifts();
  Node* panel_ = nullptr;
  Node* noRelic_ = nullptr;
  Node* noGift_ = nullptr;
  std::unique_ptr<ScrolledList> relics_, gifts_;
};

}  // namespace dw
