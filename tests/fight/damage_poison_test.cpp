// Poison on an enemy and its decay, with the relics that change it; the summary of the enemies'
// states that card conditions read.
#include <gtest/gtest.h>

#include "tests/fight/damage_fixture.hpp"

namespace dw {
namespace {

// Sets layers on the enemy in slot 1 and fires TriggerState by the state's name. For poison the
// damage comes first; the decay and the relic's loss of strength follow only if the enemy
// survives. CheckEnemyState is separate: it writes the states of all slots into one string.
class DamagePoisonTest : public testing_support::DamageFixture {};

struct PoisonCase {
  const char* relic;  // "" for none
  int pois;
  int damage, poisLeft;
};

// Both divisions truncate: 25 layers deal 12 and lose 2, 99 deal 49 and lose 9. With the relic, 3
// layers deal 1 and still lose one, although a tenth of 3 is nothing.
TEST_F(DamagePoisonTest, PoisonHurtsByHalfAndDecaysByATenth) {
  const PoisonCase cases[] = {
      {"", 9, 4, 9},            // fewer than ten layers never decay
      {"", 25, 12, 23},
      {"", 10, 5, 9},
      {"", 99, 49, 90},
      {"慢性剧毒", 25, 12, 24},  // one layer at a time instead
      {"慢性剧毒", 3, 1, 2},
  };
  for (const PoisonCase& c : cases) {
    SCOPED_TRACE(std::string(c.relic) + " " + std::to_string(c.pois));
    // Held relics live in the save, so one case's relic would otherwise still act in the next.
    Res().SaveDate.RelicHave.clear();
    if (*c.relic) Hold(c.relic);
    XEnemyDate enemy = EnemyRecord("靶子", 100);
    enemy.Pois = c.pois;
    Put(1, enemy);
    Fight().TriggerState(1, "Pois");
    EXPECT_EQ(100 - Fight().Enemy[1].Blood, c.damage);
    EXPECT_EQ(Fight().Enemy[1].Pois, c.poisLeft);
  }
}

// The number shown is the damage, half of 25, and not the layers.
TEST_F(DamagePoisonTest, ThePoisonsOutbreakShowsAtTheSlotAtOnce) {
  Fight().Enemy[1].Pois = 25;
  Fight().TriggerState(1, "Pois");
  EXPECT_TRUE(Shows(*Fight().Enemys[1], "毒发[12]"));
}

TEST_F(DamagePoisonTest, WeakeningPoisonAlsoTakesAPointOfStrength) {
  Hold("衰弱之毒");
  Fight().Enemy[1].Pois = 4;
  Fight().Enemy[1].Str = 3;
  Fight().TriggerState(1, "Pois");
  EXPECT_EQ(Fight().Enemy[1].Str, 2);
  EXPECT_EQ(PlayerTexts(), std::vector<std::string>{"衰弱之毒"});
}

TEST_F(DamagePoisonTest, APoisonThatKillsNeitherDecaysNorWeakens) {
  Hold("衰弱之毒");
  Fight().Enemy[1].Blood = 5;
  // 20 layers deal 10 against 5 life. The slot is cleared, so Pois reads 0 and not the 18 that a
  // decay would leave.
  Fight().Enemy[1].Pois = 20;
  Fight().TriggerState(1, "Pois");
  EXPECT_EQ(Fight().Enemy[1].Name, "");
  EXPECT_EQ(Fight().Enemy[1].Pois, 0);
  EXPECT_TRUE(PlayerTexts().empty());
}

// The burn trigger must not set off the poison lying beside it.
TEST_F(DamagePoisonTest, OtherStatesOnlyRefresh) {
  Fight().Enemy[1].Pois = 20;
  Fight().Enemy[1].Burn = 5;
  Fight().TriggerState(1, "Burn");
  EXPECT_EQ(Fight().Enemy[1].Blood, 100);
  EXPECT_EQ(Fight().Enemy[1].Pois, 20);
}

// Slots go from 0 to 2, and inside a slot the order is fixed, whatever order the fields were set
// in. The names are joined without separators, and each call builds the string anew, so an empty
// field gives an empty one.
TEST_F(DamagePoisonTest, TheStateSummaryListsEachSlotsStatesInOrder) {
  XEnemyDate left = EnemyRecord("甲", 10);
  left.Weak = 1;
  left.Pois = 2;
  Put(0, left);
  Fight().Enemy[1].Dizz = true;
  XEnemyDate right = EnemyRecord("乙", 10);
  right.Burn = 1;
  right.Curse = 1;
  right.Tear = 1;
  right.Confuse = 1;
  Put(2, right);
  Fight().CheckEnemyState();
  EXPECT_EQ(Fight().Special.EnemyState, "中毒弱点眩晕迷茫撕裂诅咒燃烧");
  Fight().Enemy = {};
  Fight().CheckEnemyState();
  EXPECT_EQ(Fight().Special.EnemyState, "");
}

}  // namespace
}  // namespace dw
