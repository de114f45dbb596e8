// A hand card's live numbers: recomputed from its record and the battle's values on each refresh.
#include <gtest/gtest.h>

#include <functional>

#include "tests/fight/card_fixture.hpp"

namespace dw {
namespace {

// Live starts a battle for one record, sets the battle's values, draws the card, refreshes it and
// returns its live copy, which the tests compare with numbers worked out by hand. The card's
// numbers are worked out from the record at each Fresh, so the order is to set the values first
// and refresh afterwards. When the draw fails Live returns an empty record, hence the size checks
// before Date is indexed.
class CardLiveValuesTest : public testing_support::CardFixture {
 protected:
  // The live copy of a one-record card after a refresh under `set`.
  XCardDate Live(const XCardDate& record, const std::function<void(FightCon&)>& set, const std::string& addOn = "") {
    // Start comes first, because it opens the game afresh and sets blood, armour and energy, which
    // would undo what `set` writes.
    Start({record});
    set(Fight());
    // Drawing from a pile entry, rather than adding by name, is what brings the add-on along.
    Card* card = Drawn(record.CardName + (addOn.empty() ? "" : "/" + addOn));
    if (!card) return {};
    card->Fresh();
    return card->card;
  }
};

// `dam` and `strAdd` go into the record; `live` is the damage of one hit after the refresh.
struct DamageCase {
  const char* what;
  int dam, strAdd;
  std::function<void(FightCon&)> set;
  int live;
};

TEST_F(CardLiveValuesTest, DamageGrowsWithStrengthAndHalvesWhenCrippled) {
  // Strength 3 gives 10 damage a bonus of 1, and a StrAdd of 2 adds that bonus twice more: 10 + 1
  // + 2 = 13. Crippling takes off half, rounded down: 7 - 3 = 4, and 1 - 0 = 1.
  const DamageCase cases[] = {
      {"strength 3", 10, 0, [](FightCon& f) { f.Str = 3; }, 11},
      {"strength 3, twice the strength bonus more", 10, 2, [](FightCon& f) { f.Str = 3; }, 13},
      {"excitement adds one each", 10, 0, [](FightCon& f) { f.Excite = 2; }, 12},
      {"crippled", 7, 0, [](FightCon& f) { f.PDisabled = 1; }, 4},
      {"crippled leaves 1 alone", 1, 0, [](FightCon& f) { f.PDisabled = 1; }, 1},
  };
  for (const DamageCase& test : cases) {
    SCOPED_TRACE(test.what);
    // Two hits, to show that these values change the damage of a hit and leave the number of hits
    // alone.
    XCardDate card = OneRecord("打击", Hit(test.dam, 2));
    card.Date[0].DamDate.StrAdd = test.strAdd;
    const XCardDate live = Live(card, test.set);
    ASSERT_EQ(live.Date.size(), 1u);
    EXPECT_EQ(live.Date[0].DamDate.Dam, test.live);
    EXPECT_EQ(live.Date[0].DamDate.DamCount, 2);
  }
}

TEST_F(CardLiveValuesTest, ArmourGrowsWithAgilityAndVigilanceAndHalvesWhenFragile) {
  CardEffectDate guard;
  guard.ArmDate = {10, 1, 1};  // 10 armour once, once more the agility bonus
  XCardDate live = Live(OneRecord("格挡", guard), [](FightCon& f) {
    f.Agi = 4;  // 10 * 4 * 5 / 100 = 2
    f.Vigil = 1;
    f.PFragile = 1;
  });
  ASSERT_EQ(live.Date.size(), 1u);
  // The 1 is Vigil, the first 2 the agility bonus and the second 2 that bonus once more for the
  // record. The sum of 15 is halved last, with the half rounded down: 15 - 7 = 8.
  const int a = 10 + 1 + 2 + 2;
  EXPECT_EQ(live.Date[0].ArmDate.Arm, a - a / 2);
}

TEST_F(CardLiveValuesTest, StateAmountsGrowWithIntellectAndEnlightenment) {
  CardEffectDate poison;
  // Each list pairs a state with strength, because intellect raises the amounts of states only:
  // the 4 poison becomes 5 while the 4 strength stays.
  poison.EValueDate = {CardEValueDate{false, true, 1, "增加中毒4"}, CardEValueDate{false, true, 1, "增加力量4"}};
  poison.PValueDate = {"增加兴奋4", "增加力量4"};
  const XCardDate clever = Live(OneRecord("毒针", poison), [](FightCon& f) { f.Int = 2; });
  ASSERT_EQ(clever.Date.size(), 1u);
  EXPECT_EQ(clever.Date[0].EValueDate[0].Value, "增加中毒5");  // 4 + (int)(8 * 0.15)
  EXPECT_EQ(clever.Date[0].EValueDate[1].Value, "增加力量4");
  EXPECT_EQ(clever.Date[0].PValueDate[0], "增加兴奋5");
  EXPECT_EQ(clever.Date[0].PValueDate[1], "增加力量4");

  const XCardDate enlightened = Live(OneRecord("毒针", poison), [](FightCon& f) {
    f.Int = 2;
    f.Idea = 1;
  });
  // Idea adds 1 and intellect another 1, 4 + 1 + 1 = 6; the strength below gets the 1 of Idea
  // alone.
  EXPECT_EQ(enlightened.Date[0].EValueDate[0].Value, "增加中毒6");
  EXPECT_EQ(enlightened.Date[0].PValueDate[1], "增加力量5");
}

TEST_F(CardLiveValuesTest, TheNotUsedPenaltyKeepsTwoDigits) {
  // A refresh doubles the amount. 03 becomes 06 with its leading zero kept, and 60 would become
  // 120 but stops at 99, the most that two digits hold.
  const std::pair<const char*, const char*> cases[] = {
      {"减少生命05", "减少生命10"}, {"减少生命03", "减少生命06"}, {"减少生命60", "减少生命99"}};
  for (const auto& [command, live] : cases) {
    XCardDate card = OneRecord("诅咒", CardEffectDate{});
    card.NoUseValueCon = command;
    EXPECT_EQ(Live(card, [](FightCon&) {}).NoUseValueCon, live) << command;
  }
  XCardDate card = OneRecord("诅咒", CardEffectDate{});
  card.NoUseValueCon = "减少生命50";
  // 1 + 2 * 50 + 4 * (50 * 2 / 100) = 105
  EXPECT_EQ(Live(card, [](FightCon& f) {
              f.Int = 2;
              f.Idea = 1;
            }).NoUseValueCon,
            "减少生命99");
}

// `which` is the counter that is read, `what` the number it changes and `rate` its factor. A
// damCount of 0 asks for a record without any damage part.
struct ScalingCase {
  const char* which;
  const char* what;
  float rate;
  int damCount;
  std::function<void(FightCon&)> set;
  int dam, hits;
};

TEST_F(CardLiveValuesTest, CountersScaleHitsAndDamage) {
  // The counter times the rate is cut to a whole number: 3 x 0.5 adds one hit, and 5 lost life x
  // 0.5 adds 2 damage. For 伤害倍数 the 2 x 0.5 = 1 adds the damage once more, 10 + 10 = 20. An
  // unknown counter leaves the record's numbers.
  const ScalingCase cases[] = {
      {"用卡数", "伤害次数", 0.5f, 1, [](FightCon& f) { f.Special.TurnUseCard = 3; }, 10, 2},
      {"用卡数", "伤害次数", 0.5f, 0, [](FightCon& f) { f.Special.TurnUseCard = 3; }, 0, 0},
      {"已损生命", "伤害", 0.5f, 1, [](FightCon& f) { f.Blood = 95; }, 12, 1},
      {"经过回合", "伤害倍数", 0.5f, 1, [](FightCon& f) { f.Special.PlayerRound = 2; }, 20, 1},
      {"癫狂数", "伤害", 2.0f, 1, [](FightCon& f) { f.Special.MadCount = 2; }, 14, 1},
      {"编织数", "伤害", 1.0f, 1, [](FightCon& f) { f.PDream = 3; }, 13, 1},
      {"血肉数", "伤害", 1.0f, 1, [](FightCon& f) { f.PMeat = 4; }, 14, 1},
      {"护甲数", "伤害", 1.0f, 1, [](FightCon& f) { f.Arm = 5; }, 15, 1},
      {"别的", "伤害", 1.0f, 1, [](FightCon& f) { f.Arm = 5; }, 10, 1},
  };
  for (const ScalingCase& test : cases) {
    SCOPED_TRACE(std::string(test.which) + " " + test.what);
    // The empty record must stay at 0 hits, or the counter would turn a card without damage into
    // an attack.
    CardEffectDate record = test.damCount > 0 ? Hit(10, test.damCount) : CardEffectDate{};
    record.WhichAbout = test.which;
    record.AboutWhat = test.what;
    record.AboutRate = test.rate;
    const XCardDate live = Live(OneRecord("连击", record), test.set);
    ASSERT_EQ(live.Date.size(), 1u);
    EXPECT_EQ(live.Date[0].DamDate.Dam, test.dam);
    EXPECT_EQ(live.Date[0].DamDate.DamCount, test.hits);
  }
}

TEST_F(CardLiveValuesTest, ALaterRecordScalesTheFirstRecordsCommand) {
  CardEffectDate first, scaling;
  first.PValueDate = {"增加力量2"};
  scaling.WhichAbout = "用卡数";
  // 属性 reaches back to the command of the first record, as this one has none of its own: 2 + 3 x 1
  // = 5.
  scaling.AboutWhat = "属性";
  scaling.AboutRate = 1;
  XCardDate card = CardRecord("蓄势", "狂想");
  card.Date = {first, scaling};
  Start({card});
  Fight().Special.TurnUseCard = 3;
  Card* held = Held("蓄势");
  ASSERT_NE(held, nullptr);
  held->Fresh();
  held->Fresh();  // recomputed from the record, so a second refresh does not add again
  EXPECT_EQ(held->card.Date[0].PValueDate[0], "增加力量5");
}

TEST_F(CardLiveValuesTest, TheAddOnShiftsDamageHitsArmourAndCostFromTheRecord) {
  CardEffectDate record = Hit(10, 1);
  record.ArmDate = {5, 0, 1};
  const XCardDate plain = OneRecord("强击", record, 2);
  EXPECT_EQ(Live(plain, [](FightCon&) {}, "增加伤害03").Date[0].DamDate.Dam, 13);
  EXPECT_EQ(Live(plain, [](FightCon&) {}, "减少伤害03").Date[0].DamDate.Dam, 7);
  EXPECT_EQ(Live(plain, [](FightCon&) {}, "增加伤次01").Date[0].DamDate.DamCount, 2);
  EXPECT_EQ(Live(plain, [](FightCon&) {}, "增加护甲02").Date[0].ArmDate.Arm, 7);
  Start({plain});
  Card* card = Drawn("强击/减少消耗01");
  ASSERT_NE(card, nullptr);
  // Refreshed twice on purpose: if the add-on were taken off the live cost instead of the record's
  // 2, the second refresh would bring it to 0.
  card->Fresh();
  card->Fresh();
  EXPECT_EQ(card->card.Cost, 1);
  EXPECT_EQ(card->node.FindPath("Cost/Text")->text, "1");
}

}  // namespace
}  // namespace dw
