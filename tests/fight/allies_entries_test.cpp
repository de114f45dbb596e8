// Allies in the fight: their share of hits and their deaths with the death entries and the one
// remembered summon, their strikes with the timed entries, their own commands, their description.
#include <gtest/gtest.h>

#include "tests/fight/allies_fixture.hpp"

namespace dw {
namespace {

// Each test pushes ally records into the cleared table, summons them by name and drives the
// battle's ally methods directly, then reads the ally slots, the numbers of the player and the
// main enemy, and the figure's nodes. SetUp calls PlainPlayer after the base set-up, so a summoned
// ally keeps the blood and damage of its record. A record has to be added before it is summoned by
// its name. Entry makes a bare entry, and the tests fill in the command fields they need.
class AlliesEntriesTest : public testing_support::AlliesFixture {
 protected:
  void SetUp() override {
    AlliesFixture::SetUp();
    PlainPlayer();
  }
  static AllyValueDate Entry(const std::string& reason, int roundRate) {
    AllyValueDate entry;
    entry.Reason = reason;
    entry.RoundRate = roundRate;
    return entry;
  }
};

TEST_F(AlliesEntriesTest, ADeathRunsItsEntriesAndSummonsTheLastNamedAllyOnce) {
  AllyValueDate first = Entry("死亡时", 0);
  first.PValue = "增加力量02";
  first.EValue = "减少生命3";
  first.Summon = "幼虫";
  AllyValueDate second = Entry("死亡时", 0);
  second.BValue = "减少生命10";
  second.Summon = "成虫";
  // Its reason is not the death's, so its 50 strength must not reach the player; it stands between
  // the two death entries to show that the walk goes on past it.
  AllyValueDate shownOnly = Entry("出场时", 0);
  shownOnly.PValue = "增加力量50";
  AllyDate mother = AllyRecord("母虫", 4, 0);
  mother.Value = {first, shownOnly, second};
  AddAlly(mother);
  AddAlly(AllyRecord("幼虫", 3, 0));
  AddAlly(AllyRecord("成虫", 8, 0));
  AddAlly(AllyRecord("卫兵", 20, 0));
  FightCon& fight = Fight();
  fight.SummonAlly("卫兵");
  fight.SummonAlly("母虫");
  // Slot 1 holds the mother with 4 blood, and 4 damage brings it to exactly 0, which is death.
  // Both death entries run their commands, but of the two Summon names the later one wins.
  fight.AllyTakeDam(1, 4);
  EXPECT_EQ(fight.Str, 2);
  EXPECT_EQ(fight.Enemy[1].Blood, 100 - 3 - 10);
  EXPECT_EQ(fight.Ally[0].Name, "卫兵");
  EXPECT_EQ(fight.Ally[1].Name, "成虫");
  EXPECT_EQ(fight.Ally[1].Blood, 8);
}

TEST_F(AlliesEntriesTest, TheSummonTakesTheFirstEmptySlot) {
  AllyValueDate last = Entry("死亡时", 0);
  last.Summon = "幼虫";
  AllyDate mother = AllyRecord("母虫", 4, 0);
  mother.Value = {last};
  AddAlly(mother);
  AddAlly(AllyRecord("幼虫", 3, 0));
  FightCon& fight = Fight();
  fight.SummonAlly("母虫");
  fight.SummonAlly("母虫");
  // With slot 0 emptied by hand, both slots are free once slot 1 dies, and the summon goes to the
  // lower one rather than to the slot of the dead ally.
  fight.Ally[0] = AllyDate{};
  fight.AllyTakeDam(1, 9);
  EXPECT_EQ(fight.Ally[0].Name, "幼虫");
  EXPECT_TRUE(fight.Ally[1].Name.empty());
}

TEST_F(AlliesEntriesTest, ADeadAllyLeavesAnEmptyFigure) {
  AddAlly(AllyRecord("墙", 5, 2, 50));
  FightCon& fight = Fight();
  fight.SummonAlly("墙");
  fight.AllyTakeDam(0, 0);  // nothing
  EXPECT_EQ(fight.Ally[0].Blood, 5);
  fight.PTakeDam(12);  // the wall takes 6 and falls
  EXPECT_EQ(fight.Blood, 94);
  EXPECT_TRUE(fight.Ally[0].Name.empty());
  EXPECT_EQ(fight.Ally[0].ShareRate, 0);
  EXPECT_EQ(At("Allys/Ally0/Name").text, "");
  EXPECT_FALSE(At("Allys/Ally0/Blood").shown);
  EXPECT_FALSE(At("Allys/Ally0/Atk").shown);
}

TEST_F(AlliesEntriesTest, TimedEntriesActInTheStrikesOfTheirTurns) {
  AllyValueDate timed = Entry("", 2);
  timed.PValue = "增加力量01";
  timed.EValue = "减少生命1";
  timed.SValue = "增加伤害01";
  AllyDate ally = AllyRecord("剑士", 30, 3);
  ally.Value = {timed};
  AddAlly(ally);
  FightCon& fight = Fight();
  fight.SummonAlly("剑士");
  std::vector<int> strengths;
  for (int round = 1; round <= 6; ++round) {
    // AllyAtk takes the turn number from here: with a RoundRate of 2 the entry acts in turns 2, 4
    // and 6.
    fight.Special.PlayerRound = round;
    fight.AllyAtk();
    strengths.push_back(fight.Str);
  }
  EXPECT_EQ(strengths, (std::vector<int>{0, 1, 1, 2, 2, 3}));
  // Strikes of 3, 3, 4, 4, 5, 5 and a life point in turns 2, 4 and 6.
  EXPECT_EQ(fight.Enemy[1].Blood, 100 - 24 - 3);
  // The entry acts after the strike of its turn, so turn 6 still strikes for 5 and the third raise
  // shows only here: 3 + 3 = 6.
  EXPECT_EQ(fight.Ally[0].Dam, 6);
}

TEST_F(AlliesEntriesTest, AllyCommandsReadTwoDigits) {
  AddAlly(AllyRecord("剑士", 30, 3));
  FightCon& fight = Fight();
  fight.SummonAlly("剑士");
  struct Case {
    const char* command;
    int dam;
  };
  // The cases build on one ally: 3 + 05 = 8, a single digit changes nothing, 123 is read as 12 and
  // gives 20, and 30 off leaves -10, so damage has no floor at 0.
  for (const Case& c : {Case{"增加伤害05", 8}, Case{"增加伤害5", 8}, Case{"增加伤害123", 20}, Case{"减少伤害30", -10},
                        Case{"增加魔力05", -10}, Case{"增加伤害xx", -10}}) {
    fight.AllyValueCon(0, c.command);
    EXPECT_EQ(fight.Ally[0].Dam, c.dam) << c.command;
  }
  fight.AllyValueCon(0, "减少生命40");
  EXPECT_EQ(fight.Ally[0].Blood, -10);
  EXPECT_EQ(fight.Ally[0].Name, "剑士");  // no death from a command
  fight.AllyValueCon(0, "增加承伤25");
  EXPECT_EQ(fight.Ally[0].ShareRate, 25);
  EXPECT_EQ(At("Allys/Ally0/Atk").Child(0)->text, "-10");
}

TEST_F(AlliesEntriesTest, TheFigureShowsTheAllysDescription) {
  AllyValueDate timed = Entry("", 3);
  timed.PValue = "增加力量02";
  timed.BValue = "减少生命10";
  AllyValueDate death = Entry("死亡时", 0);
  death.Summon = "幼虫";
  AllyDate ally = AllyRecord("母虫", 10, 3, 20);
  ally.Value = {timed, death};
  AddAlly(ally);
  Fight().SummonAlly("母虫");
  ASSERT_TRUE(Click("Allys/Ally0"));
  EXPECT_TRUE(At("OtherDes").shown);
  EXPECT_EQ(At("OtherDes/Des").text,
            "召唤单位\n[母虫]\n\n[单位属性]\n\n血量:10\n伤害:3\n分担伤害:20%\n"
            "\n每经过3个回合\n玩家增加力量2点\n对主要敌人减少生命10点\n当死亡时\n[召唤]幼虫");
  Fight().CheckAlly(1);
  EXPECT_EQ(At("OtherDes/Des").text, "[无单位]");
  EXPECT_FALSE(At("OtherDes/UseWeather").shown);
}

}  // namespace
}  // namespace dw
