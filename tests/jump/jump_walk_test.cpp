// Rolling and walking: the dice, the steps on the clock, the forced stop on the fixed stretch, the
// fork, the laps and the hand-over to the next board, and the save on the first roll of a load.
#include "tests/jump/jump_fixture.hpp"

namespace dw::testing_support {
namespace {

class JumpWalk : public JumpFixture {
 protected:
  void SetUp() override {
    JumpFixture::SetUp();
    Enter(kWard, kRing);
  }
  void Press(int times, const std::string& op) {
    for (int k = 0; k < times; ++k) Call(op);
  }
};

TEST_F(JumpWalk, TheNormalDieWalksOneToThreeCells) {
  const std::vector<std::string> reached = {"A1", "A2", "A3"};
  for (int roll = 1; roll <= 3; ++roll) {
    Enter(kWard, kRing);
    Roll(roll);
    EXPECT_EQ(Here(), reached[static_cast<size_t>(roll - 1)]) << roll;
    EXPECT_EQ(At("@JumpCon.DiceCount").text, std::to_string(roll));
  }
}

TEST_F(JumpWalk, SeededRollsNeverLeaveOneToThree) {
  std::vector<int> seen(4, 0);
  for (int roll = 0; roll < 60; ++roll) {
    Jump().NowPos = &Cell(kRing, "Begin");
    Call("JumpCon.DiceNow");
    ASSERT_GE(Jump().Point, 1);
    ASSERT_LE(Jump().Point, 3);
    ++seen[static_cast<size_t>(Jump().Point)];
    Settle();
  }
  EXPECT_GT(seen[1], 0);
  EXPECT_GT(seen[3], 0);
}

TEST_F(JumpWalk, StepsComeEveryFourTenthsAndTheStopSixTenthsAfterTheLast) {
  Rng().Script({2});
  Call("JumpCon.DiceNow");
  Frame(0.3);
  EXPECT_EQ(Here(), "Begin");
  EXPECT_FALSE(At("@JumpCon.Dice").interactable);
  EXPECT_FALSE(At("@JumpCon.SpecDice").interactable);
  Frame(0.2);
  EXPECT_EQ(Here(), "A1");
  Frame(0.4);
  EXPECT_EQ(Here(), "A2");
  Cell(kRing, "A2").View.TakeTriggers();
  Frame(0.4);  // 1.3 s: on the cell, not yet stopped
  EXPECT_TRUE(Cell(kRing, "A2").View.TakeTriggers().empty());
  EXPECT_FALSE(At("Canvas/RestPanel").shown);
  EXPECT_FALSE(At("@JumpCon.Dice").interactable);
  Frame(0.2);
  EXPECT_EQ(Cell(kRing, "A2").View.TakeTriggers(), std::vector<std::string>{"isStop"});
  EXPECT_TRUE(At("Canvas/RestPanel").shown);
  EXPECT_TRUE(Cell(kRing, "A2").Here->shown);
  for (const char* left : {"Begin", "A1"}) EXPECT_FALSE(Cell(kRing, left).Here->shown) << left;
  EXPECT_TRUE(At("@JumpCon.Dice").interactable);
  EXPECT_TRUE(At("@JumpCon.SpecDice").interactable);
  // While walking a roll does nothing.
  Rng().Script({3});
  Call("JumpCon.DiceNow");
  Call("JumpCon.DiceNow");
  Settle();
  EXPECT_EQ(Here(), "A5");
}

TEST_F(JumpWalk, TheSpecialDiesFaceGoesOneToSixAndRoundAgain) {
  std::vector<std::string> faces;
  for (int press = 0; press < 6; ++press) {
    Call("JumpCon.SpecDiceAdd");
    faces.push_back(At("@JumpCon.SpeDiceCount").text);
  }
  EXPECT_EQ(faces, (std::vector<std::string>{"2", "3", "4", "5", "6", "1"}));
  EXPECT_EQ(Jump().TarDiceCount, 1);
}

TEST_F(JumpWalk, TheSpecialDieWalksItsFaceAndIsSpent) {
  Run().SpecDiceCount = 2;
  Press(5, "JumpCon.SpecDiceAdd");
  Call("JumpCon.SpeDiceNow");
  Settle();
  EXPECT_EQ(Here(), "Start");  // six cells on, into the fixed stretch
  EXPECT_EQ(Run().SpecDiceCount, 1);
  EXPECT_EQ(At("@JumpCon.LeftSpeDice").text, "1");
  EXPECT_EQ(At("@JumpCon.SpeDiceCount").text, "6");
}

TEST_F(JumpWalk, WithoutSpecialDiceTheSpecialDieOnlySaves) {
  Run().SpecDiceCount = 0;
  Run().Things = "存档标记;";
  Call("JumpCon.SpeDiceNow");
  Settle();
  EXPECT_EQ(Here(), "Begin");
  EXPECT_EQ(Run().SpecDiceCount, 0);
  EXPECT_TRUE(Jump().FirstDice);
  EXPECT_NE(SavedRun().find("存档标记;"), std::string::npos);
}

TEST_F(JumpWalk, TheFirstRollOfEachLoadSavesTheRun) {
  Run().Things = "甲;";
  Roll(1);
  EXPECT_NE(SavedRun().find("甲;"), std::string::npos);
  Run().Things = "乙;";
  Roll(1);
  EXPECT_EQ(SavedRun().find("乙;"), std::string::npos);
  Enter(kWard, kFold);
  Run().Things = "丙;";
  Roll(1);
  EXPECT_NE(SavedRun().find("丙;"), std::string::npos);
}

TEST_F(JumpWalk, PassingTheFixedStartAfterAStopElsewhereEndsTheWalkOnIt) {
  JumpBtn& fixed = *Jump().FixedStart();
  EXPECT_EQ(&fixed, &Cell(0, "Start"));
  Roll(3);
  EXPECT_EQ(Here(), "A3");
  EXPECT_TRUE(fixed.MustStop);
  Roll(1);
  Roll(3);  // A5, the fixed start, and no further
  EXPECT_EQ(Here(), "Start");
  EXPECT_FALSE(fixed.MustStop);  // a stop on a start cell does not arm it again
  Roll(2);
  EXPECT_EQ(Here(), "O3");
  EXPECT_TRUE(fixed.MustStop);
  Roll(3);  // out of the fixed stretch into the layout on show
  EXPECT_EQ(Here(), "A7");
}

TEST_F(JumpWalk, AForkShowsTheChoiceAndTheChosenWayIsTaken) {
  struct Case {
    const char* choice;
    const char* reached;
  };
  for (const Case& c : {Case{nullptr, "U1"}, Case{"Up", "U1"}, Case{"Down", "D1"}}) {
    Jump().NowPos = &Cell(kRing, "A8");
    Roll(1);
    ASSERT_EQ(Here(), "Fork");
    EXPECT_TRUE(At("Canvas/JumpPanel/Chose").shown);
    if (c.choice) {
      Click(std::string("Canvas/JumpPanel/Chose/") + c.choice);
      EXPECT_EQ(Jump().Chose, c.choice);
      EXPECT_FALSE(At("Canvas/JumpPanel/Chose").shown);
    }
    Roll(1);
    EXPECT_EQ(Here(), c.reached) << (c.choice ? c.choice : "no choice");
    EXPECT_EQ(Jump().Chose, "");
  }
}

// The walker cannot pass the end cell: landing on it or passing it completes the lap, and the
// board is laid out again. Only a walk that passes it also stops on the new layout's first cell.
TEST_F(JumpWalk, TheEndCellCompletesALap) {
  for (int roll : {1, 3}) {
    Board(kWard).NowTime = 0;
    Enter(kWard, kRing);
    Jump().NowPos = &Cell(kRing, "Merge");
    Roll(roll, LoadDraws(kFold));
    EXPECT_EQ(Board(kWard).NowTime, 1) << roll;
    EXPECT_EQ(Jump().TarList, &List(kFold));
    EXPECT_EQ(Here(), "Begin");
    const auto triggers = Cell(kFold, "Begin").View.TakeTriggers();
    EXPECT_EQ(std::count(triggers.begin(), triggers.end(), "isStop"), roll == 1 ? 0 : 1) << roll;
    EXPECT_TRUE(At("Canvas/DiaPanel").shown);  // the end cell's dialogue
    EXPECT_TRUE(Jump().FixedStart()->MustStop);
    At("Canvas/DiaPanel").shown = false;
  }
}

TEST_F(JumpWalk, TheLastLapHandsOverToTheNextBoard) {
  Board(kWard).NowTime = 1;
  Enter(kWard, kRing);
  Jump().NowPos = &Cell(kRing, "Merge");
  Roll(1, Chain({LoadDraws(kRing), LoadDraws(kFold)}));
  EXPECT_EQ(Board(kWard).NowTime, 2);
  EXPECT_EQ(Jump().Name, kFaded);
  EXPECT_EQ(Run().NowJump, kFaded);
  EXPECT_EQ(At("@JumpCon.ThisName").text, kFaded);
  EXPECT_EQ(Jump().TarList, &List(kFold));
  EXPECT_TRUE(At("Canvas/JumpPanel").shown);
}

TEST_F(JumpWalk, TheLastBoardsLastLapEndsTheDream) {
  Call("Control.EnterSickHouse 病栋");
  Board(kFaded).NowTime = 1;
  Enter(kFaded, kFold);
  Jump().NowPos = &Cell(kFold, "Merge");
  Roll(1);  // the boss fight, the reload and the end of the dream draw from the seeded source
  EXPECT_EQ(Board(kFaded).NowTime, 2);
  EXPECT_FALSE(At("Canvas/JumpPanel").shown);
  EXPECT_TRUE(At("Canvas/FightPanel").shown);
  EXPECT_TRUE(At("Canvas/SickHouse").shown);
}

// A follow thing adds its flag on a stop; the cell keeps adding it after the thing has left it.
TEST_F(JumpWalk, AFollowThingsFlagIsAddedOnEachStopOnItsCell) {
  Enter(kWard, kRing, [](size_t cell) { return std::vector<double>{cell == 0 ? 0.0 : 99, 99, 99}; });
  ASSERT_EQ(Ordinary(kRing)[0], &Cell(kRing, "A1"));
  Run().Things.clear();
  Roll(1);
  EXPECT_EQ(Run().Things, "回廊的灯;");
  EXPECT_TRUE(At("Canvas/DiaPanel").shown);
  Enter(kWard, kRing);
  Roll(1);
  EXPECT_EQ(Run().Things, "回廊的灯;回廊的灯;");
}

TEST_F(JumpWalk, LeavingClosesTheBoardButNotDuringAWalk) {
  Rng().Script({3});
  Call("JumpCon.DiceNow");
  Frame(0.5);
  std::string error;
  EXPECT_FALSE(Screen().Click(At("Canvas/JumpPanel/Message/Leave"), error));
  Settle();
  Click("Canvas/JumpPanel/Message/Leave");
  EXPECT_FALSE(At("Canvas/JumpPanel").shown);
}

}  // namespace
}  // namespace dw::testing_support
