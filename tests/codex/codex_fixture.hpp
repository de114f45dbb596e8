#pragma once
// The game screen with a small card, relic and gift content of the test's own and a run of the pair
// "太阳" and "青蛇", for the three browsers of the run.
#include <string>
#include <vector>

#include "game/content/all_res.hpp"
#include "game/picks/card_check_pre.hpp"
#include "tests/support/game_fixture.hpp"

namespace dw::testing_support {

class CodexFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    if (HasFatalFailure()) return;
    OpenGame();
    ASSERT_TRUE(Screen().Problems().empty()) << Screen().Problems().front();
    AllRes& res = Res();
    const std::vector<XCardDate> cards = {Card("烈阳"), Card("余烬"), Card("青鳞"), Card("蛇蜕")};
    res.CardDate.AllCardDate = {CardType{"所有", cards}};
    res.AllRelic = {RelicType{"所有", {Relic("铜铃"), Relic("怀表"), Relic("日冕")}}};
    res.AllGiftDate = {GiftDate{"甲", "甲的效果", 0}, GiftDate{"乙", "乙的效果", 1},
                       GiftDate{"丙", "丙的效果", 2}};
    SaveDate& run = res.SaveDate;
    run.Cards = {CardList{"太阳", {"烈阳", "余烬"}}, CardList{"青蛇", {"青鳞"}}};
    run.Gift.clear();
    run.RelicHave.clear();
  }

  AllRes& Res() { return Screen().Res; }
  SaveDate& Run() { return Res().SaveDate; }

  static XCardDate Card(const std::string& name) {
    XCardDate card;
    card.CardName = name;
    card.CardDes = name + "的说明";
    card.Date = {CardEffectDate{}};  // one effect record, so the composed text carries the description
    card.Cost = 1;
    return card;
  }
  static RelicDate Relic(const std::string& name) {
    RelicDate relic;
    relic.Name = name;
    relic.Des = name + "的效果";
    return relic;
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
