// The enemies' value commands in battle: every kind with its floor and bookkeeping, the life
// decrease as a hit, the stun check, and the empty slot.
#include <gtest/gtest.h>

#include "tests/fight/damage_fixture.hpp"

namespace dw {
namespace {

// Sends text commands to enemy slots through ValueCon and reads the result back from the slot's
// record. A command is a direction, a kind and a number; the tables pair one with the value before
// and after it. Slot 1 holds the enemy under test, while slot 0 stays empty for the ignored
// commands.
class CommandsEnemyTest : public testing_support::DamageFixture {};

// The member pointer lets one loop set and read a different field for each row.
struct EnemyKindCase {
  const char* command;
  int XEnemyDate::*field;
  int before, after;
};

TEST_F(CommandsEnemyTest, EachKindChangesItsValue) {
  // The floor depends on the kind: 力量 4 - 9 stops at 0, 兴奋 2 - 5 goes on to -3, and 迷限 3 - 9 ends
  // at 1. A leading zero is harmless, so 04 adds 4.
  const EnemyKindCase cases[] = {
      {"增加力量3", &XEnemyDate::Str, 1, 4},
      {"减少力量9", &XEnemyDate::Str, 4, 0},  // not below 0
      {"增加兴奋2", &XEnemyDate::Excite, 0, 2},
      {"减少兴奋5", &XEnemyDate::Excite, 2, -3},
      {"增加敏捷2", &XEnemyDate::Agi, 0, 2},
      {"减少敏捷5", &XEnemyDate::Agi, 2, 0},
      {"减少警惕5", &XEnemyDate::Vigil, 2, 0},
      {"增加迷限2", &XEnemyDate::AntiConfuse, 3, 5},
      {"减少迷限9", &XEnemyDate::AntiConfuse, 3, 1},  // raised back to 1
      {"增加撕裂3", &XEnemyDate::Tear, 0, 3},
      {"增加诅咒3", &XEnemyDate::Curse, 1, 4},
      {"减少燃烧2", &XEnemyDate::Burn, 5, 3},
      {"增加中毒04", &XEnemyDate::Pois, 1, 5},
      {"增加反击2", &XEnemyDate::AntiAtk, 0, 2},
      {"减少弱点1", &XEnemyDate::Weak, 2, 1},
      {"增加生命30", &XEnemyDate::Blood, 100, 130},  // no cap
      {"增加护甲6", &XEnemyDate::Arm, 1, 7},
      {"减少护甲6", &XEnemyDate::Arm, 1, 0},
      {"改变力量3", &XEnemyDate::Str, 1, 1},  // another direction
      {"增加智力3", &XEnemyDate::Int, 0, 0},  // not an enemy kind
  };
  for (const EnemyKindCase& c : cases) {
    SCOPED_TRACE(c.command);
    XEnemyDate enemy = EnemyRecord("靶子", 100);
    // Set before the row's own field, so that the 迷限 rows can replace it with their start value.
    enemy.AntiConfuse = 50;
    enemy.*c.field = c.before;
    Put(1, enemy);
    Fight().ValueCon(1, c.command);
    EXPECT_EQ(Fight().Enemy[1].*c.field, c.after);
  }
}

TEST_F(CommandsEnemyTest, CurseAndBurnSetTheirCountdowns) {
  XEnemyDate& enemy = Fight().Enemy[1];
  Fight().ValueCon(1, "增加诅咒2");
  EXPECT_EQ(enemy.CureseRemain, 3);
  // Lowered to 1 so that a restart to 3 would show.
  enemy.CureseRemain = 1;
  Fight().ValueCon(1, "增加诅咒2");
  EXPECT_EQ(enemy.CureseRemain, 1);  // a running curse keeps its countdown
  enemy.BurnRemain = 1;
  Fight().ValueCon(1, "减少燃烧1");
  EXPECT_EQ(enemy.BurnRemain, 2);  // every burn command restarts it
}

TEST_F(CommandsEnemyTest, ALifeDecreaseIsAHitThroughArmourAndWeakPoint) {
  XEnemyDate& enemy = Fight().Enemy[1];
  enemy.Arm = 5;
  // One weak point lifts the hit from 10 to 15 and is used up by it.
  enemy.Weak = 1;
  Fight().ValueCon(1, "减少生命10");
  EXPECT_EQ(enemy.Arm, 0);
  EXPECT_EQ(enemy.Blood, 90);  // 15 against 5 armour
  EXPECT_EQ(enemy.Weak, 0);
  // More than the 90 life left, so the command itself carries the death through and the slot's
  // name is emptied.
  Fight().ValueCon(1, "减少生命200");
  EXPECT_EQ(enemy.Name, "");
}

struct StunCase {
  const char* command;
  int confuse, antiConfuse;
  bool stunned;
  int confuseLeft, antiConfuseLeft;
};

TEST_F(CommandsEnemyTest, ConfusionReachingItsThresholdStuns) {
  // The check follows the change and compares with "at least": 2 + 3 reaches 5 and stuns, 2 + 2
  // does not. A stun empties the confusion and raises the threshold by one. A decrease is checked
  // too, as 3 - 1 still reaches 2.
  const StunCase cases[] = {
      {"增加迷茫3", 2, 5, true, 0, 6},
      {"增加迷茫2", 2, 5, false, 4, 5},
      {"增加迷茫1", 0, 0, true, 0, 1},
      {"减少迷茫1", 3, 2, true, 0, 3},
  };
  for (const StunCase& c : cases) {
    SCOPED_TRACE(c.command);
    XEnemyDate enemy = EnemyRecord("靶子", 100);
    enemy.Confuse = c.confuse;
    enemy.AntiConfuse = c.antiConfuse;
    Put(1, enemy);
    Fight().ValueCon(1, c.command);
    EXPECT_EQ(Fight().Enemy[1].Dizz, c.stunned);
    EXPECT_EQ(Fight().Enemy[1].Confuse, c.confuseLeft);
    EXPECT_EQ(Fight().Enemy[1].AntiConfuse, c.antiConfuseLeft);
  }
}

TEST_F(CommandsEnemyTest, AnEmptySlotAndABadCommandChangeNothing) {
  // A copy, so the later comparison covers the whole record as it was before the commands.
  const XEnemyDate empty = Fight().Enemy[0];
  Fight().ValueCon(0, "增加力量3");
  Fight().ValueCon(0, "减少生命3");
  Fight().ValueCon(5, "增加力量3");
  Fight().ValueCon(-1, "增加力量3");
  EXPECT_EQ(Fight().Enemy[0], empty);
  const XEnemyDate middle = Fight().Enemy[1];
  // In turn: no text, no kind, no number, a number written as a word, and a digit followed by a
  // stray letter.
  for (const char* command : {"", "增加", "增加力量", "增加力量三", "减少生命1x"}) Fight().ValueCon(1, command);
  EXPECT_EQ(Fight().Enemy[1], middle);
}

}  // namespace
}  // namespace dw
