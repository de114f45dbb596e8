// The card reward: one pool button per character of the pair, four cards of the chosen pool, the
// pick that ends with the first card taken, the give-up controls, and the training hub's counter.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/rewards/reward_fixture.hpp"

namespace dw::testing_support {
namespace {

// Follows one card pick from the opened reward to the deck, then the training hub's counters.
// Opening the reward shows the pair's pool buttons over an empty offer list, choosing a pool fills
// the list with four cards, and taking a card or giving up empties it again. A test therefore has
// to open the reward before it chooses a pool, and choose a pool before it reads offers. Scripted
// draws are used where the exact cards matter; elsewhere the pools of the fixture make the result
// certain.
class CardRewardTest : public RewardFixture {
 protected:
  Node& Panel() { return At("Canvas/Reward/FightReward"); }
  Node& Pool(const std::string& name) { return At("Canvas/Reward/FightReward/ReGive/" + name); }
  Node& Offers() { return At("Canvas/Reward/FightReward/CardChose"); }
  // Skips hidden buttons, so the result is what the player sees, in child order.
  std::vector<std::string> ShownPools() {
    std::vector<std::string> shown;
    for (const auto& button : Panel().Find("ReGive")->Children())
      if (button->shown) shown.push_back(button->name);
    return shown;
  }
};

TEST_F(CardRewardTest, OffersOnePoolButtonPerCharacterOfThePair) {
  Call("Control.GetFightReward");
  EXPECT_TRUE(At("Canvas/Reward").shown);
  EXPECT_EQ(ShownPools(), (std::vector<std::string>{"太阳", "青蛇"}));
  EXPECT_TRUE(Pool("太阳").interactable);
  EXPECT_FALSE(Panel().Find("GiveUpToState")->shown);  // only with the gift "战狂"
  EXPECT_EQ(Offers().ChildCount(), 0u);
}

TEST_F(CardRewardTest, APoolDrawsFourIndependentCardsAndClosesEveryPoolButton) {
  Call("Control.GetFightReward");
  // Each number is an index into the pool 太阳, which holds 烈阳 at 0 and 余烬 at 1, so 1, 0, 1, 1 gives
  // 余烬, 烈阳, 余烬, 余烬. A drawn card stays drawable, which is why 余烬 can come three times.
  Rng().Script({1, 0, 1, 1});
  Click(Pool("太阳"));
  EXPECT_EQ(ChildTexts(Offers(), "Name"), (std::vector<std::string>{"余烬", "烈阳", "余烬", "余烬"}));
  for (const char* pool : {"太阳", "青蛇"}) EXPECT_FALSE(Pool(pool).interactable) << pool;
  std::string error;
  // Calls the screen directly because the fixture's Click asserts success, and here the refusal is
  // the expected result.
  EXPECT_FALSE(Screen().Click(Pool("青蛇"), error));  // one pool per reward
}

TEST_F(CardRewardTest, PressingAnOfferShowsItsTextUntilReleased) {
  Call("Control.GetFightReward");
  Call("Control.CardRewardFresh 青蛇");
  Node& offer = *Offers().Child(0);
  Node& des = *Panel().Find("CardDes");
  std::string error;
  ASSERT_TRUE(Screen().Press(offer, error)) << error;
  EXPECT_TRUE(des.shown);
  EXPECT_NE(des.Child(0)->text.find("青鳞的说明"), std::string::npos) << "the composed text";
  ASSERT_TRUE(Screen().Release(offer, error)) << error;
  EXPECT_FALSE(des.shown);
}

TEST_F(CardRewardTest, TakingACardAddsItToItsCharacterAndEndsThePick) {
  // The gift has to be in the run before the reward opens, as the visibility of "GiveUpToState" is
  // checked right after opening.
  Run().Gift = {"战狂"};
  Call("Control.GetFightReward");
  ASSERT_TRUE(Panel().Find("GiveUpToState")->shown);
  Call("Control.CardRewardFresh 青蛇");
  // The pool 青蛇 holds only 青鳞, so the third offer is that card whatever was drawn and no script is
  // needed.
  Click(*Offers().Child(2)->Find("Chose"));
  EXPECT_EQ(Run().Cards[1].AllCard, (std::vector<std::string>{"青鳞", "青鳞"}));
  EXPECT_EQ(Run().Cards[0].AllCard, (std::vector<std::string>{"烈阳"}));
  EXPECT_EQ(Offers().ChildCount(), 0u);
  EXPECT_FALSE(Panel().Find("GiveUp")->interactable);
  EXPECT_FALSE(Panel().Find("GiveUpToState")->shown);
}

TEST_F(CardRewardTest, ACardOfNeitherCharacterAddsNothingAndThePickStillEnds) {
  Call("Control.GetFightReward");
  // This pool's one card has the type "负面", which matches neither deck of the pair, so taking it
  // has no deck to go to.
  Call("Control.CardRewardFresh 迷途之物");
  ASSERT_EQ(Offers().ChildCount(), 4u);
  Click(*Offers().Child(0)->Find("Chose"));
  EXPECT_EQ(Run().Cards[0].AllCard, (std::vector<std::string>{"烈阳"}));
  EXPECT_EQ(Run().Cards[1].AllCard, (std::vector<std::string>{"青鳞"}));
  EXPECT_EQ(Offers().ChildCount(), 0u);
}

TEST_F(CardRewardTest, GivingUpTheCardPaysItsCommandOnceAndEndsThePick) {
  // Starting from 5 rather than 0 shows that the 10 gold are added to what the run has: 5 + 10 =
  // 15.
  Run().playerDate.Gold = 5;
  Call("Control.GetFightReward");
  Call("Control.CardRewardFresh 太阳");
  Click(*Panel().Find("GiveUp"));
  EXPECT_EQ(Run().playerDate.Gold, 15);
  EXPECT_EQ(Offers().ChildCount(), 0u);
  EXPECT_FALSE(Pool("太阳").interactable);
  EXPECT_FALSE(Panel().Find("ADWatch")->interactable);
  Call("Control.CardGiveUp 增加金币10");  // the pick is over: nothing more
  EXPECT_EQ(Run().playerDate.Gold, 15);
}

TEST_F(CardRewardTest, TheWarriorsGiftTradesTheCardForStrength) {
  Run().Gift = {"战狂"};
  // Strength is read first and compared relatively, because the fixture sets no starting value for
  // it.
  const int strength = Run().playerDate.Str;
  Call("Control.GetFightReward");
  Click(*Panel().Find("GiveUpToState"));
  EXPECT_EQ(Run().playerDate.Str, strength + 1);
  EXPECT_FALSE(Panel().Find("GiveUpToState")->shown);
}

TEST_F(CardRewardTest, AWatchedAdvertOpensThePoolsAgainOnce) {
  Call("Control.GetFightReward");
  Call("Control.CardRewardFresh 太阳");
  Click(*Offers().Child(0)->Find("Chose"));
  Click(*Panel().Find("ADWatch"));
  // The button is disabled as soon as the advert starts, before it is confirmed, so a second one
  // can't be asked for in the meantime.
  EXPECT_FALSE(Panel().Find("ADWatch")->interactable);
  ASSERT_TRUE(Screen().Advert.Confirm());
  EXPECT_TRUE(Pool("太阳").interactable);
  EXPECT_TRUE(Pool("青蛇").interactable);
  Click(Pool("青蛇"));
  Click(*Offers().Child(0)->Find("Chose"));
  // One card from each round: both decks began with one card and now hold two.
  EXPECT_EQ(Run().Cards[0].AllCard.size(), 2u);
  EXPECT_EQ(Run().Cards[1].AllCard.size(), 2u);
}

TEST_F(CardRewardTest, AClosedAdvertLeavesThePoolsClosed) {
  Call("Control.GetFightReward");
  Call("Control.CardRewardFresh 太阳");
  Call("Control.CardRewardAD");
  ASSERT_TRUE(Screen().Advert.Decline());
  EXPECT_FALSE(Pool("太阳").interactable);
  // Declining costs nothing already drawn: the four offers stay and can still be taken.
  EXPECT_EQ(Offers().ChildCount(), 4u);
}

TEST_F(CardRewardTest, UnknownPoolOffersNothing) {
  Call("Control.GetFightReward");
  Call("Control.CardRewardFresh 无名");
  EXPECT_EQ(Offers().ChildCount(), 0u);
}

TEST_F(CardRewardTest, TheSixteenthTrainingCardRewardOnlyDisablesItsButton) {
  Node& button = At("Canvas/SickHouse/Train/List/CardGet");
  // The counter starts at 15, so the label reads 14 after the first use and 0 after the fifteenth.
  for (int use = 1; use <= 15; ++use) {
    Call("Control.GetTrainFightReward");
    EXPECT_EQ(button.Find("Tip")->text, "剩余:" + std::to_string(15 - use));
  }
  // The earlier calls left the panel open; hiding it by hand lets the check below tell whether the
  // sixteenth call opens it.
  At("Canvas/Reward").shown = false;
  Call("Control.GetTrainFightReward");
  EXPECT_FALSE(button.interactable);
  EXPECT_FALSE(At("Canvas/Reward").shown);
  EXPECT_EQ(Con().TrainCardGet, 0);
  EXPECT_EQ(button.Find("Tip")->text, "剩余:0");
}

TEST_F(CardRewardTest, TrainingUpgradeAndRelicRewardsCountDownTheirOwnCounters) {
  Call("Control.GetTrainCardPowReward");
  Call("Control.GetTrainRelicReward");
  EXPECT_EQ(Con().TrainUpGet, 6);
  EXPECT_EQ(Con().TrainRelicGet, 4);
  // The card counter keeps its full 15, which shows that the other two rewards don't draw on it.
  EXPECT_EQ(Con().TrainCardGet, 15);
  EXPECT_EQ(At("Canvas/SickHouse/Train/List/LevUp/Tip").text, "剩余:6");
  EXPECT_TRUE(At("Canvas/Relic").shown);
  EXPECT_TRUE(At("Canvas/CardUpPanel").shown);
}

TEST_F(CardRewardTest, WholePoolsJoinTheirDecks) {
  Call("Control.CardAdd");
  // Cards already owned are added again: 烈阳 is in the deck, and the pool brings 烈阳 and 余烬.
  EXPECT_EQ(Run().Cards[0].AllCard, (std::vector<std::string>{"烈阳", "烈阳", "余烬"}));
  EXPECT_EQ(Run().Cards[1].AllCard, (std::vector<std::string>{"青鳞", "青鳞"}));
}

}  // namespace
}  // namespace dw::testing_support
