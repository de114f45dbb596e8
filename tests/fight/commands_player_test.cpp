// The player's value commands in battle: every kind, immunity against negative states, the life
// decrease through armour, and bad commands.
#include <gtest/gtest.h>

#include <functional>

#include "tests/fight/damage_fixture.hpp"

namespace dw {
namespace {

// Sends text commands to the player through PValueCon and checks the fight's own fields, the
// effects and pulses on the display nodes, and the defeat flag in the global data. Most tables run
// their rows in one fight, so a row must set or clear whatever an earlier row could have left
// behind. Immunity and armour stand between a command and the value it names, and get tests of
// their own.
class CommandsPlayerTest : public testing_support::DamageFixture {};

// A function instead of a member pointer, because MadCount sits inside Special and is not a direct
// member of FightCon.
struct PlayerKindCase {
  const char* command;
  std::function<int&(FightCon&)> field;
  int before, after;
};

TEST_F(CommandsPlayerTest, EachKindChangesItsValue) {
  // Unlike an enemy's, the player's 力量 may go negative: 4 - 9 gives -5. Life stops at 100, so 95 +
  // 8 gives 100 while 50 + 8 gives 58, and armour stops at 0.
  const PlayerKindCase cases[] = {
      {"增加力量3", [](FightCon& f) -> int& { return f.Str; }, 2, 5},
      {"减少力量9", [](FightCon& f) -> int& { return f.Str; }, 4, -5},
      {"增加兴奋05", [](FightCon& f) -> int& { return f.Excite; }, 0, 5},
      {"增加敏捷2", [](FightCon& f) -> int& { return f.Agi; }, 1, 3},
      {"减少警惕2", [](FightCon& f) -> int& { return f.Vigil; }, 1, -1},
      {"增加智力4", [](FightCon& f) -> int& { return f.Int; }, 0, 4},
      {"增加启迪12", [](FightCon& f) -> int& { return f.Idea; }, 0, 12},
      {"增加燃烧2", [](FightCon& f) -> int& { return f.PBurn; }, 0, 2},
      {"增加流血2", [](FightCon& f) -> int& { return f.PBlood; }, 1, 3},
      {"减少中毒2", [](FightCon& f) -> int& { return f.PPois; }, 5, 3},
      {"增加迷惑1", [](FightCon& f) -> int& { return f.PConfuse; }, 0, 1},
      {"增加残废1", [](FightCon& f) -> int& { return f.PDisabled; }, 0, 1},
      {"增加脆弱1", [](FightCon& f) -> int& { return f.PFragile; }, 0, 1},
      {"增加癫狂3", [](FightCon& f) -> int& { return f.Special.MadCount; }, 1, 4},
      {"减少编织4", [](FightCon& f) -> int& { return f.PDream; }, 10, 6},
      {"增加免疫1", [](FightCon& f) -> int& { return f.PImmune; }, 0, 1},
      {"增加共感2", [](FightCon& f) -> int& { return f.PEmpathy; }, 0, 2},
      {"增加血肉6", [](FightCon& f) -> int& { return f.PMeat; }, 0, 6},
      {"增加生命8", [](FightCon& f) -> int& { return f.Blood; }, 95, 100},
      {"增加生命8", [](FightCon& f) -> int& { return f.Blood; }, 50, 58},
      {"增加护甲7", [](FightCon& f) -> int& { return f.Arm; }, 1, 8},
      {"减少护甲7", [](FightCon& f) -> int& { return f.Arm; }, 3, 0},
      {"改变力量3", [](FightCon& f) -> int& { return f.Str; }, 2, 2},  // another direction
      {"增加伤害3", [](FightCon& f) -> int& { return f.Str; }, 2, 2},  // a card's add-on kind
  };
  for (const PlayerKindCase& c : cases) {
    SCOPED_TRACE(c.command);
    // Other fields keep what earlier rows left. The 免疫 row leaves one immunity behind, so a row
    // for 中毒, 燃烧 or 脆弱 placed after it would be blocked.
    c.field(Fight()) = c.before;
    Fight().PValueCon(0, c.command);
    EXPECT_EQ(c.field(Fight()), c.after);
  }
}

TEST_F(CommandsPlayerTest, EachAttributeShowsItsChangeWhereItLives) {
  FightCon& fight = Fight();
  Node* attributes = fight.PlayerPos->Child(1);
  ASSERT_NE(attributes, nullptr);
  struct Case {
    const char* command;
    Node* pulsed;  // the display that pulses, or none
    Node* effectAt;
  };
  // 兴奋 pulses the strength display and 警惕 the agility display. 启迪 pulses neither, and its effect
  // appears under the second child of PlayerPos.
  for (const Case c : {Case{"增加兴奋1", fight.StrText, fight.PlayEffectPos},
                       Case{"减少警惕1", fight.AgiText, fight.PlayEffectPos},
                       Case{"增加启迪1", nullptr, attributes}}) {
    SCOPED_TRACE(c.command);
    // Drops pulses from the previous case, so that what is read below comes from this command.
    fight.StrText->TakeTriggers();
    fight.AgiText->TakeTriggers();
    // Effects pile up under the same node from case to case, so the growth is measured, not the
    // total.
    const size_t effects = c.effectAt->ChildCount();
    fight.PValueCon(1, c.command);
    EXPECT_EQ(c.effectAt->ChildCount(), effects + 1);
    // Both displays are checked, so a pulse on the wrong one fails too. With a null pulsed neither
    // matches, and both must have stayed still.
    for (Node* display : {fight.StrText, fight.AgiText})
      EXPECT_EQ(display->Triggers(), display == c.pulsed ? std::vector<std::string>{"isChange"} : std::vector<std::string>{});
  }
}

TEST_F(CommandsPlayerTest, EnergyChangesBothSides) {
  Fight().EnergyLeft = 1;
  Fight().EnergyRight = 2;
  Fight().PValueCon(1, "增加能量2");
  EXPECT_EQ(Fight().EnergyLeft, 3);
  EXPECT_EQ(Fight().EnergyRight, 4);
  // Each side is reduced on its own with no floor: 3 - 5 gives -2 and 4 - 5 gives -1.
  Fight().PValueCon(1, "减少能量5");
  EXPECT_EQ(Fight().EnergyLeft, -2);
  EXPECT_EQ(Fight().EnergyRight, -1);
}

TEST_F(CommandsPlayerTest, ImmunityBlocksAnyChangeOfANegativeStateAndIsUsedUp) {
  for (const char* command : {"增加中毒2", "减少中毒2", "增加燃烧1", "减少脆弱1"}) {
    SCOPED_TRACE(command);
    // The three states start alike, so one set of checks serves whichever state the command names.
    Fight().PPois = Fight().PBurn = Fight().PFragile = 4;
    Fight().PImmune = 1;
    // Removes the previous case's effects, so the 免疫 found below must be new.
    Fight().PlayEffectPos->RemoveChildren();
    Fight().PValueCon(0, command);
    EXPECT_EQ(Fight().PPois, 4);
    EXPECT_EQ(Fight().PBurn, 4);
    EXPECT_EQ(Fight().PFragile, 4);
    EXPECT_EQ(Fight().PImmune, 0);
    EXPECT_TRUE(Shows(*Fight().PlayEffectPos, "免疫"));
  }
  // Immunity guards the negative states only.
  Fight().PImmune = 1;
  Fight().PValueCon(0, "增加力量1");
  EXPECT_EQ(Fight().PImmune, 1);
}

struct LifeDecreaseCase {
  int arm, amount;
  int life, armLeft;
  bool hurt;  // "受伤" fired
};

TEST_F(CommandsPlayerTest, ALifeDecreaseGoesThroughArmourAndOnlyAWholeBlockCountsAsHurt) {
  // Armour is spent first and the rest reaches life: 4 armour against 5 leaves 0 armour and 99
  // life. The hurt event fires when nothing gets through, as with 5 against 5 or 9 against 5.
  const LifeDecreaseCase cases[] = {
      {5, 5, 100, 0, true},
      {4, 5, 99, 0, false},
      {9, 5, 100, 4, true},
      {0, 30, 70, 0, false},
  };
  for (const LifeDecreaseCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.arm) + " " + std::to_string(c.amount));
    Fight().RoundEffect = {"炼血成魔"};  // hurt: +1 strength
    // Reset for each row, so strength reads 1 if the event fired and 0 if it did not.
    Fight().Str = 0;
    Fight().Blood = 100;
    Fight().Arm = c.arm;
    Fight().PValueCon(1, "减少生命" + std::to_string(c.amount));
    EXPECT_EQ(Fight().Blood, c.life);
    EXPECT_EQ(Fight().Arm, c.armLeft);
    EXPECT_EQ(Fight().Str, c.hurt ? 1 : 0);
  }
}

TEST_F(CommandsPlayerTest, ALifeDecreaseToZeroLosesTheBattle) {
  Fight().PValueCon(1, "减少生命100");
  EXPECT_TRUE(Res().GlobalDate.isDeadRe);
}

TEST_F(CommandsPlayerTest, MalformedCommandsChangeNothing) {
  // A live reference, while the two numbers below are copies taken before the commands.
  const FightCon& fight = Fight();
  const int strength = fight.Str, life = fight.Blood;
  // The last number does not fit in an int, and the command is dropped whole instead of being
  // clamped.
  for (const char* command : {"", "增", "增加力量", "增加力量x3", "增加力量3点", "减少生命--1", "增加力量99999999999"}) {
    SCOPED_TRACE(command);
    Fight().PValueCon(0, command);
    EXPECT_EQ(fight.Str, strength);
    EXPECT_EQ(fight.Blood, life);
  }
}

}  // namespace
}  // namespace dw
