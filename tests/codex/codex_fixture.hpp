#pragma once
// The game screen with a small card, relic and gift content of the test's own and a run of the pair
// "太阳" and "青蛇", for the three browsers of the run.
#include <string>
#include <vector>

#include "game/content/all_res.hpp"
#include "game/picks/card_check_pre.hpp"
#include "tests/rewards/reward_fixture.hpp"

namespace dw::testing_support {

// The reward fixture's record makers and accessors, over content of the browsers' own.
class CodexFixture : public RewardFixture {
 protected:
  void SetUp() override {
    RewardFixture::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Screen().Problems().empty()) << Screen().Problems().front();
    AllRes& res = Res();
    const std::vector<XCardDate> cards = {Card("烈阳", "太阳"), Card("余烬", "太阳"), Card("青鳞", "青蛇"),
                                          Card("蛇蜕", "青蛇")};
    res.CardDate.AllCardDate = {CardType{"所有", cards}};
    res.AllRelic = {RelicType{"所有", {Relic("铜铃"), Relic("怀表"), Relic("日冕")}}};
    res.AllGiftDate = {GiftDate{"甲", "甲的效果", 0}, GiftDate{"乙", "乙的效果", 1},
                       GiftDate{"丙", "丙的效果", 2}};
    Run().Cards = {CardList{"太阳", {"烈阳", "余烬"}}, CardList{"青蛇", {"青鳞"}}};
  }

  // The texts of one child of each entry of a list, in order.
  static std::vector<std::string> Texts(const Node& list, const std::string& child) {
    std::vector<std::string> texts;
    for (const auto& entry : list.Children())
      if (const Node* text = entry->FindPath(child)) texts.push_back(text->text);
    return texts;
  }
  // What each card view of a list holds: its card's name and, after "/", the addition it carries.
  static std::vector<std::string> Entries(const Node& list) {
    std::vector<std::string> entries;
    for (const auto& view : list.Children()) {
      const auto* card = view->Get<CardCheckPre>();
      entries.push_back(card ? card->card.CardName + (card->CardAdd.empty() ? "" : "/" + card->CardAdd) : "?");
    }
    return entries;
  }
};

}  // namespace dw::testing_support
