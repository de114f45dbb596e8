// The victory moment: "胜利" and the gold the victory pays show from the main enemy's fall for the
// second before the victory, which comes when it always came; then the reward takes its place.
#include <gtest/gtest.h>

#include <string>

#include "engine/random.hpp"
#include "game/fight/victory_moment.hpp"
#include "game/run/control.hpp"
#include "tests/fight/fight_fixture.hpp"

namespace dw {
namespace {

class VictoryMomentTest : public testing_support::FightFixture {
 protected:
  void SetUp() override {
    FightFixture::SetUp();
    AddCard(CardRecord("甲", "狂想"));
    AddCard(CardRecord("呆滞", "负面", 0));  // what an emptied draw pile deals
    Decks(CardList{"狂想", {"甲"}}, CardList{"太阳", {"甲"}});
    AddEnemy(EnemyRecord("护工", 20));
    AddEnemy(EnemyRecord("病患", 20));
  }
  Node& Moment() { return *Fight().Panel->Find("VictoryMoment"); }
  Node& Gold() { return *Moment().Find("Gold"); }
  void Kill(int slot) {
    Fight().Enemy[static_cast<size_t>(slot)].Blood = -1;
    Fight().Dead(slot);
  }
};

TEST_F(VictoryMomentTest, ShowsTheGoldTheVictoryPaysUntilTheVictory) {
  struct Case {
    int rob;
    bool goldShown;
    const char* gold;
  };
  const Case cases[] = {{15, true, "+15 金币"}, {40, true, "+40 金币"}, {0, false, "+0 金币"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rob);
    Res().SaveDate.playerDate.Rob = c.rob;
    Call("Control.EnterFight 病患/护工/1");
    EXPECT_FALSE(Moment().shown);
    Kill(0);
    EXPECT_FALSE(Moment().shown) << "an enemy beside wins nothing";
    const int gold = Res().SaveDate.playerDate.Gold, won = Res().SaveDate.FightCount;
    Kill(1);
    EXPECT_TRUE(Moment().shown);
    EXPECT_EQ(Moment().Find("Title")->text, "胜利");
    EXPECT_EQ(Gold().shown, c.goldShown);
    EXPECT_EQ(Gold().text, c.gold);
    // The wait before the victory is what it was.
    Frame(0.9);
    EXPECT_TRUE(Moment().shown);
    EXPECT_EQ(Res().SaveDate.FightCount, won);
    EXPECT_FALSE(Con().Reward->shown);
    Frame(0.2);
    EXPECT_FALSE(Moment().shown);
    EXPECT_EQ(Res().SaveDate.FightCount, won + 1);
    EXPECT_EQ(Res().SaveDate.playerDate.Gold - gold, c.rob) << "the gold shown is the gold paid";
    EXPECT_TRUE(Con().Reward->shown);
    Con().Reward->shown = false;
  }
}

TEST_F(VictoryMomentTest, ANewBattleStartsWithoutIt) {
  Call("Control.EnterFight 1/护工/1");
  Kill(1);
  ASSERT_TRUE(Moment().shown);
  // Left before the victory came (the story moved on meanwhile).
  Call("Control.EnterFight 1/护工/1");
  EXPECT_FALSE(Moment().shown);
}

TEST_F(VictoryMomentTest, DrawsNothingFromTheRandomSource) {
  Call("Control.EnterFight 1/护工/1");
  Random untouched = Con().links.random;
  ShowVictoryMoment(Fight());
  EndVictoryMoment(Fight());
  EXPECT_EQ(Con().links.random.Range(0, 1 << 30), untouched.Range(0, 1 << 30));
}

}  // namespace
}  // namespace dw
