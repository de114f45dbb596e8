// A won battle: its steps one second after the main enemy falls, the reward by the kind of battle,
// and the nightmare's return to the gap between dreams.
#include <gtest/gtest.h>

#include "tests/fight/end_fixture.hpp"

namespace dw {
namespace {

class EndVictoryTest : public testing_support::EndFixture {};

TEST_F(EndVictoryTest, OneSecondAfterTheMainEnemyFallsTheBattleIsWon) {
  Start("护工", false, "侍从", "侍从");
  PlayerDate& player = Res().SaveDate.playerDate;
  player.Rob = 15;
  const int gold = player.Gold, str = player.Str, maxBlood = player.MaxBlood;
  Fight().Blood = 33;
  Fight().Str = str + 4;
  Fight().MaxBlood = maxBlood + 10;
  ASSERT_GT(Fight().CardListLeft->ChildCount(), 0u);

  KillMain();
  Frame(0.95);
  EXPECT_EQ(Res().SaveDate.FightCount, 0);
  EXPECT_FALSE(Shown("Reward"));
  Frame(0.1);
  EXPECT_EQ(Res().SaveDate.FightCount, 1);
  EXPECT_EQ(player.Blood, 33);
  EXPECT_EQ(player.Str, str);  // life is the only value written back
  EXPECT_EQ(player.MaxBlood, maxBlood);
  EXPECT_EQ(player.Gold, gold + 15);
  // The enemies beside are stunned for an enemies' phase still under way.
  EXPECT_TRUE(Fight().Enemy[0].Dizz);
  EXPECT_TRUE(Fight().Enemy[2].Dizz);
  EXPECT_EQ(Fight().CardListLeft->ChildCount(), 0u);
  EXPECT_EQ(Fight().CardListRight->ChildCount(), 0u);
  EXPECT_TRUE(Shown("Reward/FightReward"));
  EXPECT_FALSE(Shown("Relic"));
  EXPECT_TRUE(Fight().Panel->shown);  // the battle stays under the reward
  EXPECT_EQ(HubOnShow(), "");
  Frame(3);
  EXPECT_EQ(Res().SaveDate.FightCount, 1);  // one death, one victory
}

TEST_F(EndVictoryTest, NothingBesideTheFallenMainEnemyHurtsThePlayerAfterTheWin) {
  XEnemyDate striker = EnemyRecord("侍从", 30);
  EnemyAtkDate blow;
  blow.AtkName = "攻击";
  blow.Damage = 9;
  blow.DamCount = 1;
  striker.Atks = {blow};
  AddEnemy(striker);
  Start("护工", false, "1", "侍从");
  Fight().Blood = 500;
  Call("FightCon.ActOver");
  Frame(0.1);
  KillMain();
  Frame(1.05);  // won before the right enemy's step in the enemies' phase
  ASSERT_EQ(Res().SaveDate.FightCount, 1);
  Frame(1.5);
  EXPECT_EQ(Fight().Blood, 500);
  EXPECT_EQ(Res().SaveDate.playerDate.Blood, 500);
  EXPECT_EQ(Res().SaveDate.FightCount, 1);
}

TEST_F(EndVictoryTest, TheVictorysOwnReactionsComeFirst) {
  Res().SaveDate.Gift = {"历战"};  // a boss beaten raises the run's maximum life
  Start("看守", true);
  const int maxBlood = Res().SaveDate.playerDate.MaxBlood;
  Call("FightCon.Victory");
  EXPECT_EQ(Res().SaveDate.playerDate.MaxBlood, maxBlood + 15);
}

TEST_F(EndVictoryTest, TheRewardFollowsTheKindOfBattle) {
  struct Case {
    const char* boss;
    bool isBoss;
    bool cardReward, relicReward;
  } const cases[] = {
      {"护工", false, true, false},
      {"看守", true, false, true},
      {"失去的抉择", true, false, false},  // the lost choice gives nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.boss);
    Canvas().FindPath("Reward")->shown = Canvas().FindPath("Relic")->shown = false;
    Start(c.boss, c.isBoss);
    Call("FightCon.Victory");
    EXPECT_EQ(Shown("Reward"), c.cardReward);
    EXPECT_EQ(Shown("Relic"), c.relicReward);
  }
}

TEST_F(EndVictoryTest, ANightmareBossSendsThePlayerBackToTheGap) {
  Res().GlobalDate.isPlayWhat = "梦魇";
  Start("梦魇之主", true);
  Call("FightCon.Victory");
  EXPECT_TRUE(Shown("Relic"));
  EXPECT_EQ(HubOnShow(), "Dream");
  EXPECT_TRUE(Res().SaveDate.isHouseRest);
  EXPECT_EQ(Res().SaveDate.FightCount, 1);
}

TEST_F(EndVictoryTest, AnOrdinaryNightmareBattleOrABossElsewhereStaysOnTheMap) {
  struct Case {
    const char* mode;
    const char* boss;
    bool isBoss;
  } const cases[] = {{"梦魇", "护工", false}, {"病栋", "看守", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Res().GlobalDate.isPlayWhat = c.mode;
    Start(c.boss, c.isBoss);
    Call("FightCon.Victory");
    EXPECT_EQ(HubOnShow(), "");
    EXPECT_FALSE(Res().SaveDate.isHouseRest);
  }
}

}  // namespace
}  // namespace dw
