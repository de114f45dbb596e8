// The conditions of a card's effect records, and the highlight a held condition gives its face.
#include <gtest/gtest.h>

#include <functional>

#include "tests/fight/card_fixture.hpp"

namespace dw {
namespace {

// One test runs a table of condition strings against a single held card, comparing both the result
// of Condition and the canEffect flag it leaves on the card. The other goes through Fresh, which
// judges the conditions of the card's records and colours its OutSide node. Both set the battle's
// values directly, so they must do it before the call that reads them.
class CardConditionTest : public testing_support::CardFixture {};

// A condition string, the battle values to set for it after the common reset, and whether the
// condition must then hold.
struct ConditionCase {
  const char* condition;
  std::function<void(FightCon&)> set;
  bool holds;
};

TEST_F(CardConditionTest, EachKeywordHoldsExactlyWhenItsRuleDoes) {
  Start({CardRecord("打击", "狂想")});
  // The bounds differ by keyword. 低血量 and 高血量 include their limits, 30 and 70 of 100; 编织数, 血肉数 and
  // 癫狂数 want more than their number, so 编织数3 fails at 3 and holds at 4; 用卡数2 already holds at 2. A
  // missing or unreadable number and an unknown keyword fail, while an empty condition holds.
  const ConditionCase cases[] = {
      {"", [](FightCon&) {}, true},
      {"低血量", [](FightCon& f) { f.Blood = 30; }, true},
      {"低血量", [](FightCon& f) { f.Blood = 31; }, false},
      {"高血量", [](FightCon& f) { f.Blood = 70; }, true},
      {"高血量", [](FightCon& f) { f.Blood = 69; }, false},
      {"编织数3", [](FightCon& f) { f.PDream = 4; }, true},
      {"编织数3", [](FightCon& f) { f.PDream = 3; }, false},
      {"编织数", [](FightCon& f) { f.PDream = 99; }, false},
      {"编织数x", [](FightCon& f) { f.PDream = 99; }, false},
      {"血肉数2", [](FightCon& f) { f.PMeat = 3; }, true},
      {"血肉数2", [](FightCon& f) { f.PMeat = 2; }, false},
      {"使用重击", [](FightCon& f) { f.Special.LastCardName = "重击"; }, true},
      {"使用重击", [](FightCon& f) { f.Special.LastCardName = "打击"; }, false},
      {"用卡数2", [](FightCon& f) { f.Special.TurnUseCard = 2; }, true},
      {"用卡数2", [](FightCon& f) { f.Special.TurnUseCard = 1; }, false},
      {"癫狂数1", [](FightCon& f) { f.Special.MadCount = 2; }, true},
      {"癫狂数1", [](FightCon& f) { f.Special.MadCount = 1; }, false},
      {"敌方状态中毒", [](FightCon& f) { f.Special.EnemyState = "燃烧中毒"; }, true},
      {"敌方状态眩晕", [](FightCon& f) { f.Special.EnemyState = "燃烧中毒"; }, false},
      {"敌方状态迷茫", [](FightCon& f) { f.Special.EnemyState = "迷茫"; }, false},
      {"敌方状态", [](FightCon& f) { f.Special.EnemyState = "中毒"; }, false},
      // Armour is read from the main enemy only, whatever the target.
      {"敌方状态护甲", [](FightCon& f) { f.Enemy[1].Arm = 1; }, true},
      {"敌方状态护甲", [](FightCon& f) { f.Enemy[0].Arm = f.Enemy[2].Arm = 5; }, false},
      {"延时效果", [](FightCon& f) { f.NextRoundEffect = {"增加力量1"}; }, true},
      {"延时效果", [](FightCon&) {}, false},
      {"不存在的条件", [](FightCon&) {}, false},
  };
  Card* card = Held("打击");
  ASSERT_NE(card, nullptr);
  for (const ConditionCase& test : cases) {
    FightCon& f = Fight();
    // The rows share one battle, so what an earlier row set, such as 30 blood or a waiting
    // NextRoundEffect, has to go before the next row is judged.
    f.MaxBlood = f.Blood = 100;
    f.PDream = f.PMeat = 0;
    f.Special.LastCardName.clear();
    f.Special.TurnUseCard = f.Special.MadCount = 0;
    f.Special.EnemyState.clear();
    for (XEnemyDate& enemy : f.Enemy) enemy.Arm = 0;
    f.NextRoundEffect.clear();
    test.set(f);
    EXPECT_EQ(card->Condition(test.condition), test.holds) << test.condition;
    // The flag stays on the card between rows, so a failing condition must also clear what an
    // earlier one set.
    EXPECT_EQ(card->canEffect, test.holds) << test.condition;
  }
}

TEST_F(CardConditionTest, TheFaceLightsUpWhileTheConditionedRecordHolds) {
  XCardDate card = CardRecord("蓄力", "狂想");
  // The first record has no condition and takes effect at any time, yet it must not light the
  // frame: at 31 blood the frame is clear.
  CardEffectDate always = Hit(3), low = Hit(9);
  low.Condition = "低血量";
  card.Date = {always, low};
  Start({card});
  Card* held = Held("蓄力");
  ASSERT_NE(held, nullptr);
  Node* outside = held->node.Find("OutSide");
  ASSERT_NE(outside, nullptr);
  Fight().Blood = 30;
  held->Fresh();
  EXPECT_EQ(outside->color, (Color{255, 235, 4, 110})) << "the frame glows gold";
  Fight().Blood = 31;
  held->Fresh();
  EXPECT_EQ(outside->color.a, 0) << "and is clear again";
}

}  // namespace
}  // namespace dw
