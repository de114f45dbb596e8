// The special effects cards and weather share.
#include <gtest/gtest.h>

#include "tests/fight/effects_fixture.hpp"

namespace dw {
namespace {

// Each test sets up piles, states or energy on a running battle, calls `SpeEffect` with an
// effect's name and perhaps a side, and reads the result from the hands and piles. The card
// records are added before the battle starts, and both hands are emptied after it, so a card found
// in a hand was put there by the effect.
class EffectsSpecialTest : public testing_support::EffectsFixture {
 protected:
  void SetUp() override {
    EffectsFixture::SetUp();
    // Three cards share cost 2, with cheaper and dearer ones beside them, so a redraw by cost has
    // something to leave behind.
    for (auto [name, cost] :
         {std::pair{"斩击", 2}, {"重击", 2}, {"横扫", 2}, {"防御", 1}, {"妖术·缠", 1}, {"妖术·蚀", 3}})
      AddCard(CardRecord(name, "狂想", cost));
    StartBattle();
    Fight().CardListLeft->RemoveChildren();
    Fight().CardListRight->RemoveChildren();
  }
};

TEST_F(EffectsSpecialTest, DispellingClearsTheNegativeStatesAndTheMadness) {
  FightCon& f = Fight();
  f.PPois = f.PConfuse = f.PBurn = f.PBlood = f.PDisabled = f.PFragile = 2;
  f.Special.MadCount = 4;
  f.PImmune = f.PDream = f.PMeat = 3;
  f.SpeEffect("驱散负面效果");
  for (int state : {f.PPois, f.PConfuse, f.PBurn, f.PBlood, f.PDisabled, f.PFragile, f.Special.MadCount})
    EXPECT_EQ(state, 0);
  EXPECT_EQ(f.PImmune + f.PDream + f.PMeat, 9);  // not negative states
}

TEST_F(EffectsSpecialTest, DreamingEntersTheKillingDream) {
  Fight().SpeEffect("入梦");
  EXPECT_TRUE(Fight().Special.inKillDream);
  EXPECT_FALSE(Fight().Special.inCurseDream);
}

TEST_F(EffectsSpecialTest, NightmareCardsGoToBothHandsEachDrawnAtRandom) {
  AddCard(CardRecord("噩梦二", "所有"));
  Fight().KillDreamCard = {"噩梦", "噩梦二"};
  // The left hand draws first: 1 picks the second card of the list for it, then 0 picks the first
  // for the right.
  Script({1, 0});
  Fight().SpeEffect("置入噩梦卡");
  EXPECT_EQ(HandNames("Left"), std::vector<std::string>{"噩梦二"});
  EXPECT_EQ(HandNames("Right"), std::vector<std::string>{"噩梦"});
}

TEST_F(EffectsSpecialTest, NightmareCardsFromAnEmptyListAreSkipped) {
  Fight().KillDreamCard.clear();
  Fight().SpeEffect("置入噩梦卡");
  EXPECT_TRUE(HandNames("Left").empty());
  EXPECT_TRUE(HandNames("Right").empty());
}

TEST_F(EffectsSpecialTest, BothSidesGainOneEnergy) {
  Fight().EnergyLeft = 0;
  Fight().EnergyRight = 2;
  Fight().SpeEffect("增加两侧的能量");
  EXPECT_EQ(Fight().EnergyLeft, 1);
  EXPECT_EQ(Fight().EnergyRight, 3);
}

TEST_F(EffectsSpecialTest, RedrawTakesEveryDiscardOfThatCostInDiscardOrder) {
  Fight().DeadCardLeft = {"防御", "斩击", "重击/增加伤害02", "横扫", "妖术·蚀"};
  Fight().DeadCardRight = {"斩击"};
  Fight().SpeEffect("重新抽取2", "Left");
  // The three cards of cost 2 come over in pile order, "重击" matched despite its add-on; costs 1
  // and 3 stay, and so does the other side's pile.
  EXPECT_EQ(HandNames("Left"), (std::vector<std::string>{"斩击", "重击", "横扫"}));
  for (Card* card : Fight().Hand("Left")) EXPECT_EQ(card->CardAdd, "");  // the add-on is dropped
  EXPECT_EQ(Fight().DeadCardLeft, (std::vector<std::string>{"防御", "妖术·蚀"}));
  EXPECT_EQ(Fight().DeadCardRight, std::vector<std::string>{"斩击"});
}

TEST_F(EffectsSpecialTest, RedrawNeedsASideACostDigitAndKnownCards) {
  Fight().DeadCardLeft = {"斩击", "无名之卡", "重击"};
  const std::vector<std::string> pile = Fight().DeadCardLeft;
  Fight().SpeEffect("重新抽取2");  // no side: weather
  // A missing digit, like the letter in the next call, must leave the pile whole instead of being
  // read as cost 0.
  Fight().SpeEffect("重新抽取", "Left");
  Fight().SpeEffect("重新抽取X", "Left");
  EXPECT_EQ(Fight().DeadCardLeft, pile);
  EXPECT_TRUE(HandNames("Left").empty());
  Fight().SpeEffect("重新抽取2", "Left");  // the unknown card stays in the pile
  EXPECT_EQ(Fight().DeadCardLeft, std::vector<std::string>{"无名之卡"});
}

TEST_F(EffectsSpecialTest, HexesComeBackFromTheDiscardLastFirst) {
  Fight().DeadCardRight = {"妖术·缠", "斩击", "妖术·蚀"};
  Fight().SpeEffect("从弃牌库抽取妖术卡", "Right");
  // "妖术·蚀" was discarded last and comes first; "斩击", lacking the "妖术" in its name, stays behind.
  EXPECT_EQ(HandNames("Right"), (std::vector<std::string>{"妖术·蚀", "妖术·缠"}));
  EXPECT_EQ(Fight().DeadCardRight, std::vector<std::string>{"斩击"});
  Fight().DeadCardLeft = {"妖术·缠"};
  // Without a side there is no pile to draw from, so the left one keeps its card.
  Fight().SpeEffect("从弃牌库抽取妖术卡");
  EXPECT_EQ(Fight().DeadCardLeft, std::vector<std::string>{"妖术·缠"});
}

TEST_F(EffectsSpecialTest, AnUnknownEffectChangesNothing) {
  const testing_support::Snap before = Take();
  Fight().SpeEffect("不存在的效果", "Left");
  // An empty name counts as unknown too, even with a valid side.
  Fight().SpeEffect("", "Right");
  EXPECT_EQ(Take(), before);
}

}  // namespace
}  // namespace dw
