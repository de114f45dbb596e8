#pragma once
// The game screen with a small card and relic content of the test's own and a pair "太阳" and
// "青蛇" in the run, for the rewards, the entries, the settlements and the offer views.
#include <string>
#include <vector>

#include "engine/random.hpp"
#include "game/content/all_res.hpp"
#include "tests/support/game_fixture.hpp"

namespace dw::testing_support {

class RewardFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    if (HasFatalFailure()) return;
    OpenGame();
    AllRes& res = Res();
    const XCardDate sun = Card("烈阳", "太阳"), ember = Card("余烬", "太阳"), scale = Card("青鳞", "青蛇"),
                    rush = Card("狂奔", "狂想"), stray = Card("迷途", "负面");
    res.CardDate.AllCardDate = {CardType{"所有", {sun, ember, scale, rush, stray}}, CardType{"太阳", {sun, ember}},
                                CardType{"青蛇", {scale}}, CardType{"狂想", {rush}}, CardType{"迷途之物", {stray}}};
    res.AllCardDate = res.CardDate.AllCardDate;
    SetRelicPools({"铜铃", "怀表"}, {{"太阳", {"日冕"}}, {"青蛇", {"蛇蜕"}}, {"狂想", {"狂想曲"}}});
    SaveDate& run = res.SaveDate;
    run.Cards = {CardList{"太阳", {"烈阳"}}, CardList{"青蛇", {"青鳞"}}};
    run.Gift.clear();
    run.RelicHave.clear();
  }

  AllRes& Res() { return Screen().Res; }
  SaveDate& Run() { return Res().SaveDate; }
  GlobalDate& Global() { return Res().GlobalDate; }
  Random& Rng() { return game_.services.random; }

  static XCardDate Card(const std::string& name, const std::string& type) {
    XCardDate card;
    card.CardName = name;
    card.CardType = type;
    card.CardDes = name + "的说明";
    card.Date = {CardEffectDate{}};  // one effect record, so the composed text carries the description
    card.Cost = 1;
    card.Rarity = 30;
    return card;
  }
  static RelicDate Relic(const std::string& name) {
    RelicDate relic;
    relic.Name = name;
    relic.Des = name + "的效果";
    return relic;
  }
  // Pool "所有" (with the filler), the common pool, then one pool per character.
  void SetRelicPools(const std::vector<std::string>& common,
                     const std::vector<std::pair<std::string, std::vector<std::string>>>& perChar) {
    RelicType all{"所有", {Relic("属性强化")}}, shared{"通用", {}};
    for (const auto& name : common) shared.AllRelic.push_back(Relic(name));
    std::vector<RelicType> pools = {all, shared};
    for (const auto& [owner, names] : perChar) {
      RelicType pool{owner, {}};
      for (const auto& name : names) pool.AllRelic.push_back(Relic(name));
      pools.push_back(pool);
    }
    for (size_t i = 1; i < pools.size(); ++i)
      for (const auto& relic : pools[i].AllRelic) pools[0].AllRelic.push_back(relic);
    Res().AllRelic = pools;
  }

  using GameFixture::Click;
  void Click(Node& node) {
    std::string error;
    ASSERT_TRUE(Screen().Click(node, error)) << error;
  }
  std::vector<std::string> ChildTexts(Node& list, const std::string& child) {
    std::vector<std::string> texts;
    for (const auto& item : list.Children())
      if (Node* text = item->FindPath(child)) texts.push_back(text->text);
    return texts;
  }
};

}  // namespace dw::testing_support
