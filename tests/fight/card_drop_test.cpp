// A hand card at the end of a turn: the not-used command, then retained, vanished or discarded.
#include <gtest/gtest.h>

#include <functional>

#include "tests/fight/card_fixture.hpp"

namespace dw {
namespace {

using Names = std::vector<std::string>;

// A card is put into a hand, CardDrop is called as at the end of a turn, and the hand, the discard
// pile and the strength are read afterwards. The last two tests look at the moment a card comes
// into the hand: its on-draw command, the loss of energy, and the cost and flags of its live copy.
// Records are changed before Start, which adds them to the card table.
class CardDropTest : public testing_support::CardFixture {};

// `record` changes a plain record before the battle starts, `entry` is the pile entry to draw,
// with any add-on after the slash, and `discard` is the whole left discard pile afterwards.
struct DropCase {
  const char* what;
  std::function<void(XCardDate&)> record;
  const char* entry;
  bool stays;
  std::vector<std::string> discard;
};

TEST_F(CardDropTest, RetainedCardsStayVanishingOnesGoAndTheRestAreDiscardedWithTheirAddOn) {
  // isStay is stronger than isVanish, as the row with both flags shows.
  const DropCase cases[] = {
      {"plain", [](XCardDate&) {}, "牌", false, {"牌"}},
      {"with an add-on", [](XCardDate&) {}, "牌/增加伤害02", false, {"牌/增加伤害02"}},
      {"exhausting cards are discarded at the end of a turn", [](XCardDate& c) { c.isCost = true; }, "牌", false, {"牌"}},
      {"vanishing", [](XCardDate& c) { c.isVanish = true; }, "牌", false, {}},
      {"retained", [](XCardDate& c) { c.isStay = true; }, "牌", true, {}},
      {"retained and vanishing", [](XCardDate& c) { c.isStay = c.isVanish = true; }, "牌", true, {}},
  };
  for (const DropCase& test : cases) {
    SCOPED_TRACE(test.what);
    XCardDate card = OneRecord("牌", Hit(1));
    test.record(card);
    Start({card});
    Card* held = Drawn(test.entry);
    ASSERT_NE(held, nullptr);
    held->CardDrop();
    EXPECT_EQ(HandNames().size(), test.stays ? 1u : 0u);
    EXPECT_EQ(Fight().DeadCardLeft, test.discard);
  }
}

TEST_F(CardDropTest, TheNotUsedCommandRunsOncePerRecordEvenForARetainedCard) {
  XCardDate card = CardRecord("负担", "狂想");
  card.Date = {CardEffectDate{}, CardEffectDate{}};
  card.NoUseValueCon = "增加力量01";  // 2 x 01 once refreshed
  card.isStay = true;
  Start({card});
  Card* held = Held("负担");
  ASSERT_NE(held, nullptr);
  held->CardDrop();
  // The refreshed command gives 2 and runs once for each of the two empty records: 2 x 2 = 4.
  EXPECT_EQ(Fight().Str, 4);
  EXPECT_EQ(HandNames(), (Names{"负担"}));
  EXPECT_TRUE(Fight().DeadCardLeft.empty());
}

TEST_F(CardDropTest, TheOnDrawCommandRunsWhenTheCardComesAndTheLockEmptiesItsSidesEnergy) {
  XCardDate eager = CardRecord("急躁", "狂想");
  eager.DrawValueCon = "增加力量2";
  XCardDate lock = CardRecord("锁禁", "负面");
  Start({eager, lock});
  Held("急躁");
  EXPECT_EQ(Fight().Str, 2);
  Held("锁禁", "Right");
  EXPECT_EQ(Fight().EnergyLeft, 3);
  EXPECT_EQ(Fight().EnergyRight, 0);
}

TEST_F(CardDropTest, TheLiveCopyTakesTheCostOfTheChaosCorpseAndTheEternalSunset) {
  XCardDate shard = CardRecord("太阳碎片", "太阳", 0);
  shard.isVanish = true;
  Start({shard, CardRecord("打击", "狂想", 1)}, "1/混沌死躯/1");
  // The scripted 2 becomes the cost as the card enters the hand, so it has to be queued before
  // Held.
  game_.services.random.Script({2});
  Card* card = Held("打击");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->card.Cost, 2);  // drawn in [0, 3)

  // Added only now, so that the first card shows the battle's effect on the cost alone.
  Res().SaveDate.RelicHave.push_back(RelicDate{"夕阳永恒", "", "", ""});
  game_.services.random.Script({0});
  Card* sun = Held("太阳碎片");
  ASSERT_NE(sun, nullptr);
  EXPECT_TRUE(sun->card.isCost);
  EXPECT_FALSE(sun->card.isVanish);
  EXPECT_EQ(sun->card.Cost, 0);  // the corpse's draw comes after the relic's fixed cost
}

}  // namespace
}  // namespace dw
