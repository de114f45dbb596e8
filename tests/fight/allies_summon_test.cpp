// Summoning allies: the numbers the player's values raise, the slot a newcomer takes, the figure,
// and the relics of "血蛆".
#include <gtest/gtest.h>

#include "tests/fight/allies_fixture.hpp"

namespace dw {
namespace {

// The tests add ally records, set the player's values, call SummonAlly and read the slots, the
// figure's nodes and the battle's numbers. The formula test sets the player's values itself from a
// table row; where a test needs the record's own numbers it calls PlainPlayer first. There are two
// slots, so the order of the summons decides whom a later newcomer replaces.
class AlliesSummonTest : public testing_support::AlliesFixture {};

// The first four are the player's values and recordDam is the damage in the ally's record; blood
// and dam are what the summoned ally must have, starting from a record of 10 blood.
struct Formula {
  int Int, Agi, Str, MaxBlood;
  int recordDam;
  int blood, dam;
};

class AlliesFormulaTest : public AlliesSummonTest, public testing::WithParamInterface<Formula> {};

TEST_P(AlliesFormulaTest, ThePlayersValuesRaiseLifeAndDamage) {
  const Formula& f = GetParam();
  AddAlly(AllyRecord("石像", 10, f.recordDam));
  FightCon& fight = Fight();
  fight.Int = f.Int;
  fight.Agi = f.Agi;
  fight.Str = f.Str;
  fight.MaxBlood = f.MaxBlood;
  fight.SummonAlly("石像");
  EXPECT_EQ(fight.Ally[0].Blood, f.blood);
  EXPECT_EQ(fight.Ally[0].Dam, f.dam);
}

// The second row differs from the first in MaxBlood alone: at 100 the -1 falls away and blood is
// 12 instead of 11. In the last row a strength of 9 is too little to add any damage.
INSTANTIATE_TEST_SUITE_P(Values, AlliesFormulaTest,
                         testing::Values(Formula{10, 5, 20, 80, 3, 11, 7},    // 10 + 2 + 0 - 1; 3 + 2 + 2
                                         Formula{10, 5, 20, 100, 3, 12, 7},   //
                                         Formula{50, 0, 0, 100, 0, 20, 0},    // no strike, whatever the intellect
                                         Formula{0, 19, 9, 121, 1, 12, 1}));  // each term truncates on its own

TEST_F(AlliesSummonTest, ANewcomerTakesAnEmptySlotElseTheWeakerOne) {
  PlainPlayer();
  for (const char* name : {"甲", "乙", "丙", "丁"}) AddAlly(AllyRecord(name, 12, 2));
  FightCon& fight = Fight();
  fight.SummonAlly("甲");
  fight.SummonAlly("乙");
  EXPECT_EQ(fight.Ally[0].Name, "甲");
  EXPECT_EQ(fight.Ally[1].Name, "乙");
  fight.SummonAlly("丙");  // lives 12 and 12: slot 0 goes
  EXPECT_EQ(fight.Ally[0].Name, "丙");
  // With 5 blood against 12, slot 1 is now the weaker one, so the next newcomer goes there and
  // slot 0 stays.
  fight.Ally[1].Blood = 5;
  fight.SummonAlly("丁");
  EXPECT_EQ(fight.Ally[1].Name, "丁");
  EXPECT_EQ(fight.Ally[0].Name, "丙");
}

TEST_F(AlliesSummonTest, AReplacementKeepsNothingOfTheReplaced) {
  PlainPlayer();
  AllyDate striker = AllyRecord("剑士", 1, 9);
  striker.Value = {AllyValueDate{"死亡时", 0, "增加力量05", "", "", "", "援兵"}};
  AddAlly(striker);
  AddAlly(AllyRecord("墙", 20, 0, 30));
  FightCon& fight = Fight();
  fight.SummonAlly("剑士");
  // The second copy fills slot 1, so the wall finds no empty slot; both lives are 1, and the tie
  // gives it slot 0.
  fight.SummonAlly("剑士");
  fight.SummonAlly("墙");  // replaces slot 0 without its death entries
  EXPECT_EQ(fight.Ally[0].Name, "墙");
  EXPECT_EQ(fight.Ally[0].Dam, 0);
  EXPECT_EQ(fight.Ally[0].ShareRate, 30);
  EXPECT_TRUE(fight.Ally[0].Value.empty());
  EXPECT_EQ(fight.Str, 0);
}

TEST_F(AlliesSummonTest, TheFigureShowsTheAlly) {
  PlainPlayer();
  AllyDate ally = AllyRecord("石像", 10, 3);
  ally.Pic = "no-such-picture";
  AddAlly(ally);
  Fight().SummonAlly("石像");
  // One summon shows both figures, the one of the empty slot too.
  for (const char* figure : {"Allys/Ally0", "Allys/Ally1"}) EXPECT_TRUE(At(figure).shown);
  EXPECT_EQ(At("Allys/Ally0/Name").text, "石像");
  EXPECT_TRUE(At("Allys/Ally0/Blood").shown);
  EXPECT_EQ(At("Allys/Ally0/Blood").Child(0)->text, "10");
  EXPECT_EQ(At("Allys/Ally0/Atk").Child(0)->text, "3");
}

TEST_F(AlliesSummonTest, AnUnknownAllyChangesNothing) {
  Fight().SummonAlly("无名");
  EXPECT_TRUE(Fight().Ally[0].Name.empty());
  EXPECT_FALSE(At("Allys/Ally0").shown);
}

TEST_F(AlliesSummonTest, TheFleshRelicsFeedTheMaggot) {
  PlainPlayer();
  AddAlly(AllyRecord("血蛆", 5, 4));
  FightCon& fight = Fight();
  fight.Blood = 50;
  fight.PMeat = 5;
  Hold("以肉侍虫");
  Hold("血肉大啖");
  // The relics have to be held by now, since they act during the summon. The enemy's loss of 11
  // matches the raised damage, not the record's 4.
  fight.SummonAlly("血蛆");
  EXPECT_EQ(fight.Ally[0].Dam, 11);  // 4 + 7.5 truncated
  EXPECT_EQ(fight.Enemy[1].Blood, 89);
  EXPECT_EQ(fight.Blood, 55);
  EXPECT_EQ(At("Allys/Ally0/Atk").Child(0)->text, "11");
}

}  // namespace
}  // namespace dw
