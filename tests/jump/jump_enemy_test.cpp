// The roaming enemy: its cost on each step or on each arrival at a building, and the fight with it.
#include "tests/jump/jump_fixture.hpp"

namespace dw::testing_support {
namespace {

class JumpEnemy : public JumpFixture {};

TEST_F(JumpEnemy, CostsLifeOrGoldOnStepsOrOnArrivalsAtBuildings) {
  struct Case {
    const char* when;
    const char* what;
    int amount;
    int roll;  // from the first cell: 2 stops on the rest room, 3 passes it
    int blood, gold;
    const char* said;  // what the board says the enemy does
  };
  for (const Case& c : {Case{"前进", "减少金钱", 2, 3, 80, 93, "每前进一步：金币-2"},
                        Case{"前进", "减少生命", 2, 3, 74, 99, "每前进一步：生命-2"},
                        Case{"抵达节点", "减少生命", 3, 2, 77, 99, "每抵达建筑：生命-3"},
                        Case{"抵达节点", "减少金钱", 5, 3, 80, 99, "每抵达建筑：金币-5"},
                        Case{"抵达节点", "减少金钱", 5, 2, 80, 94, "每抵达建筑：金币-5"}}) {
    Player().Blood = 80;
    Player().Gold = 99;
    Board(kWard).SpecEnemy = {"1/失控的护工/1", "", c.when, c.amount, c.what};
    Enter(kWard, kRing);
    Roll(c.roll);
    const std::string label = std::string(c.when) + c.what + std::to_string(c.roll);
    EXPECT_EQ(Player().Blood, c.blood) << label;
    EXPECT_EQ(Player().Gold, c.gold) << label;
    EXPECT_EQ(At("@JumpCon.ThisBlood").text, "[生命]" + std::to_string(c.blood) + "/80") << label;
    EXPECT_EQ(At("@JumpCon.ThisGold").text, "[金币]" + std::to_string(c.gold)) << label;
    EXPECT_EQ(At("Canvas/JumpPanel/Enemy/EnemyEffect").text, c.said) << label;
  }
}

TEST_F(JumpEnemy, ABuildingOpensWhatItHolds) {
  Enter(kWard, kRing);
  Roll(2);  // the rest room
  EXPECT_TRUE(At("Canvas/RestPanel").shown);
  Jump().NowPos = &Cell(0, "O3");
  Roll(1);  // the shop
  EXPECT_TRUE(At("Canvas/ShopPanel").shown);
}

TEST_F(JumpEnemy, TheFightButtonFightsTheRoamingEnemy) {
  Enter(kWard, kRing);
  Click("Canvas/JumpPanel/Enemy/Fight");
  EXPECT_TRUE(At("Canvas/FightPanel").shown);
  EXPECT_EQ(Screen().FightCon.Enemy[1].Name, "失控的护工");
}

}  // namespace
}  // namespace dw::testing_support
