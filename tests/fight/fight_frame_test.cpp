// The battle's frame: a battle text reaches the battle screen with its enemies in their slots.
#include <gtest/gtest.h>

#include "tests/fight/fight_fixture.hpp"

namespace dw {
namespace {

class FightFrameTest : public testing_support::FightFixture {};

TEST_F(FightFrameTest, ABattleTextFillsTheSlotsItNames) {
  AddEnemy(EnemyRecord("蠕行者", 20));
  AddEnemy(EnemyRecord("护工", 40));
  Decks(CardList{"狂想", {}}, CardList{"太阳", {}});
  Call("Control.EnterFight 1/护工/蠕行者");
  EXPECT_TRUE(Fight().Panel->shown);
  EXPECT_EQ(Fight().Enemy[0].Name, "");
  EXPECT_EQ(Fight().Enemy[1].Name, "护工");
  EXPECT_EQ(Fight().Enemy[2].Name, "蠕行者");
  EXPECT_EQ(Fight().BossName, "护工");
}

}  // namespace
}  // namespace dw
