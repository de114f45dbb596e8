// The enemies' phase after the end of a turn: its timed steps, the end-turn button while it runs,
// the lifetimes of armour, stuns, and a won battle that stops it.
#include <gtest/gtest.h>

#include <string>

#include "tests/fight/turns_fixture.hpp"

namespace dw {
namespace {

class TurnsPhaseTest : public testing_support::TurnsFixture {};

TEST_F(TurnsPhaseTest, EachSlotActsOnItsStepAndTheNextTurnStartsAfterTwoPointFourSeconds) {
  AddEnemy(Striker("左", 1));
  AddEnemy(Striker("中", 10));
  AddEnemy(Striker("右", 100));
  Start("左/中/右");
  FightCon& fight = Fight();
  EndTurn();
  EXPECT_FALSE(fight.canUseCard);
  // Life just before and just after each step.
  const struct {
    double at;
    int blood;
  } steps[] = {{0.55, 1000}, {0.65, 999}, {1.15, 999}, {1.25, 989}, {1.75, 989}, {1.85, 889}};
  double now = 0;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.at);
    Frame(step.at - now);
    now = step.at;
    EXPECT_EQ(fight.Blood, step.blood);
  }
  Frame(2.35 - now);
  EXPECT_EQ(fight.Special.PlayerRound, 1);
  EXPECT_FALSE(fight.canUseCard);
  Frame(0.1);
  EXPECT_EQ(fight.Special.PlayerRound, 2);
  EXPECT_TRUE(fight.canUseCard);
  EXPECT_EQ(fight.Blood, 889);
}

TEST_F(TurnsPhaseTest, EmptySlotsStillTakeTheirStep) {
  AddEnemy(Striker("右", 100));
  for (const char* enemies : {"1/1/右", "1/右/1"}) {
    SCOPED_TRACE(enemies);
    Start(enemies);
    FightCon& fight = Fight();
    const int round = fight.Special.PlayerRound;
    EndTurn();
    const bool middle = std::string(enemies) == "1/右/1";
    Frame(middle ? 1.15 : 1.75);
    EXPECT_EQ(fight.Blood, 1000);
    Frame(0.1);
    EXPECT_EQ(fight.Blood, 900);
    Frame(middle ? 1.1 : 0.5);  // 2.35 s
    EXPECT_EQ(fight.Special.PlayerRound, round);
    Frame(0.1);
    EXPECT_EQ(fight.Special.PlayerRound, round + 1);
  }
}

TEST_F(TurnsPhaseTest, AFastDoubleEndTurnEndsOneTurn) {
  AddEnemy(Striker("中", 10));
  Start("1/中/1");
  FightCon& fight = Fight();
  Node& button = *Screen().Canvas.FindPath("FightPanel/EndTurn");
  std::string error;
  ASSERT_TRUE(Screen().Click(button, error)) << error;
  EXPECT_FALSE(button.interactable);
  EXPECT_TRUE(fight.EnemyActing->shown);
  EXPECT_FALSE(Screen().Click(button, error));
  // The operation itself refuses too, whatever calls it.
  EndTurn();
  Frame(1.0);
  EndTurn();
  Frame(1.45);  // 2.45 s
  EXPECT_EQ(fight.Special.PlayerRound, 2);
  EXPECT_EQ(fight.Blood, 990);
  EXPECT_TRUE(fight.canUseCard);
  EXPECT_TRUE(button.interactable);
  EXPECT_FALSE(fight.EnemyActing->shown);
  Frame(5);
  EXPECT_EQ(fight.Special.PlayerRound, 2);  // no second phase was waiting
  EXPECT_EQ(fight.Blood, 990);
  // The next turn ends as the first did.
  ASSERT_TRUE(Screen().Click(button, error)) << error;
  Frame(2.5);
  EXPECT_EQ(fight.Special.PlayerRound, 3);
  EXPECT_EQ(fight.Blood, 980);
}

TEST_F(TurnsPhaseTest, AWonBattleStopsThePhaseThatIsStillRunning) {
  XEnemyDate right = Striker("右", 100);
  EnemyPow spite;
  spite.Name = "怨念";
  spite.Condition = "回合开始时";  // runs even for a stunned enemy
  spite.PValueCon = "减少生命07";
  right.Pows = {spite};
  AddEnemy(right);
  AddEnemy(EnemyRecord("中", 5));
  Start("1/中/右");
  FightCon& fight = Fight();
  EndTurn();
  Frame(0.1);
  fight.TakeDam(1, 50, nullptr);  // the main enemy falls; the victory comes 1 s later
  ASSERT_TRUE(fight.Enemy[1].Name.empty());
  Frame(1.05);  // 1.15 s: won
  ASSERT_EQ(Res().SaveDate.FightCount, 1);
  const int blood = fight.Blood;
  Frame(3);
  EXPECT_EQ(fight.Blood, blood);  // slot 2 no longer acts
  EXPECT_EQ(fight.Special.PlayerRound, 1);  // and no turn starts: the hands stay empty
  EXPECT_TRUE(fight.Hand("Left").empty());
  EXPECT_TRUE(fight.Hand("Right").empty());
  EXPECT_TRUE(Screen().Canvas.FindPath("FightPanel/EndTurn")->interactable);
  // The next battle ends its turns as usual.
  AddEnemy(Striker("新", 10));
  Start("1/新/1");
  EXPECT_FALSE(fight.Enemy[1].Dizz);
  EndTurn();
  Frame(2.5);
  EXPECT_EQ(fight.Special.PlayerRound, 2);
  EXPECT_EQ(fight.Blood, 990);
}

TEST_F(TurnsPhaseTest, ArmourLastsUntilTheOtherSidesTurnIsOver) {
  XEnemyDate guard = EnemyRecord("盾", 1000);
  EnemyAtkDate wall;
  wall.AtkName = "守";
  wall.ArmAdd = 8;
  guard.Atks = {wall};
  AddEnemy(guard);
  XEnemyDate stayer = EnemyRecord("甲", 1000);
  stayer.isArmStay = true;
  AddEnemy(stayer);
  AddEnemy(Striker("打手", 5));
  Start("盾/打手/甲");
  FightCon& fight = Fight();
  fight.Arm = 20;
  fight.Enemy[2].Arm = 6;
  EndTurn();
  EXPECT_EQ(fight.Enemy[2].Arm, 6);  // lasting armour
  Frame(0.65);
  EXPECT_EQ(fight.Enemy[0].Arm, 8);
  Frame(0.6);
  EXPECT_EQ(fight.Arm, 15);  // the player's armour takes the hit through the phase
  EXPECT_EQ(fight.Blood, 1000);
  Frame(1.2);  // 2.45 s: the next turn
  EXPECT_EQ(fight.Arm, 0);
  EXPECT_EQ(fight.Enemy[0].Arm, 8);  // lasts through the player's turn
  EndTurn();
  EXPECT_EQ(fight.Enemy[0].Arm, 0);  // and is gone at its end
  EXPECT_EQ(fight.Enemy[2].Arm, 6);
}

TEST_F(TurnsPhaseTest, AStunnedEnemySkipsItsActionAndTheStunEndsWithTheNextTurnStart) {
  AddEnemy(Striker("中", 10));
  AddEnemy(Striker("右", 100));
  Start("1/中/右");
  FightCon& fight = Fight();
  fight.Enemy[1].Dizz = true;
  EndTurn();
  Frame(2.5);
  EXPECT_EQ(fight.Blood, 900);
  // A stun given during the enemies' phase, after the enemy acted, is gone at the turn start.
  EndTurn();
  Frame(2.0);
  fight.Enemy[2].Dizz = true;
  Frame(0.5);
  EXPECT_FALSE(fight.Enemy[2].Dizz);
  EXPECT_EQ(fight.Blood, 790);
}

}  // namespace
}  // namespace dw
