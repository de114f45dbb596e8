// The shop and the deck clean-up as far as they go: buying into the card's own deck, and deleting
// the picked card from both decks.
#include <string>
#include <vector>

#include "tests/rewards/reward_fixture.hpp"

namespace dw::testing_support {
namespace {

// Buys from the shop and deletes a card through the upgrade panel, checking the lists on screen
// against the run's decks. Both panels draw their cards at random, so scripted draws fix the
// offers wherever a test depends on them. Deleting takes two steps: picking a candidate, which
// enables the delete button, and then pressing it.
class ShopAndUpgradeTest : public RewardFixture {
 protected:
  Node& ShopCards() { return At("Canvas/ShopPanel/CardList"); }
  Node& Candidates() { return At("Canvas/CardUpPanel/CardList"); }
};

TEST_F(ShopAndUpgradeTest, TheShopOffersFourCardsOfThePairsPools) {
  Rng().Script({0, 2, 2, 1});  // pool: 烈阳, 余烬 (太阳), 青鳞 (青蛇)
  Call("Control.EnterShop");
  EXPECT_TRUE(At("Canvas/ShopPanel").shown);
  EXPECT_EQ(ChildTexts(ShopCards(), "Name"), (std::vector<std::string>{"烈阳", "青鳞", "青鳞", "余烬"}));
  EXPECT_EQ(ShopCards().Child(0)->FindPath("Price/Text")->text, "30");
  EXPECT_FALSE(At("Canvas/ShopPanel/RandValueBuy").shown);
}

TEST_F(ShopAndUpgradeTest, BuyingOneOfTwoSameOffersTakesOnlyThatOneAndTheExactGold) {
  Run().playerDate.Gold = 30;
  // Gives 青鳞, 青鳞, 烈阳, 烈阳. Buying the second 青鳞 must leave the first, so a purchase removes one
  // entry and not every card of that name. The 30 gold equal the price exactly.
  Rng().Script({2, 2, 0, 0});
  Call("Control.EnterShop");
  Click(*ShopCards().Child(1)->Find("Buy"));
  EXPECT_EQ(Run().playerDate.Gold, 0);
  EXPECT_EQ(Run().Cards[1].AllCard, (std::vector<std::string>{"青鳞", "青鳞"}));
  EXPECT_EQ(Screen().CardBuyCon.Cards, (std::vector<std::string>{"青鳞", "烈阳", "烈阳"}));
  EXPECT_EQ(ChildTexts(ShopCards(), "Name"), (std::vector<std::string>{"青鳞", "烈阳", "烈阳"}));
  Click(*ShopCards().Child(0)->Find("Buy"));  // no gold left: nothing happens
  EXPECT_EQ(ShopCards().ChildCount(), 3u);
}

TEST_F(ShopAndUpgradeTest, DeletingThePickedCardTakesItsFirstPlainEntryFromBothDecks) {
  Run().Cards = {CardList{"太阳", {"烈阳/增加伤害02", "烈阳", "烈阳"}}, CardList{"青蛇", {"烈阳", "青鳞"}}};
  // The draws read as a deck index followed by an entry index: 0, 0 meets the upgraded 烈阳, so the
  // entry is drawn again as 1; then 1, 1 gives 青鳞 and 1, 0 gives 烈阳.
  Rng().Script({0, 0, 1, 1, 1, 1, 0});  // the first pick of the first draw carries an upgrade
  Call("Control.GetCardPowReward");
  EXPECT_EQ(ChildTexts(Candidates(), "Name"), (std::vector<std::string>{"烈阳", "青鳞", "烈阳"}));
  EXPECT_FALSE(At("Canvas/CardUpPanel/DelBtn").interactable);
  Click(*Candidates().Child(2)->Find("Buy"));
  EXPECT_EQ(Screen().CardUpCon.ChosedCard, "烈阳");
  // After the pick the list shrinks to the picked card.
  EXPECT_EQ(ChildTexts(Candidates(), "Name"), (std::vector<std::string>{"烈阳"}));
  Click(At("Canvas/CardUpPanel/DelBtn"));
  // The upgraded entry stays although it comes first; one of the two plain copies goes, and the
  // other deck loses its only one.
  EXPECT_EQ(Run().Cards[0].AllCard, (std::vector<std::string>{"烈阳/增加伤害02", "烈阳"}));
  EXPECT_EQ(Run().Cards[1].AllCard, (std::vector<std::string>{"青鳞"}));
  EXPECT_FALSE(At("Canvas/CardUpPanel").shown);
}

TEST_F(ShopAndUpgradeTest, ADeckOfUpgradedCardsOffersThePlaceholder) {
  // Both decks hold only entries with an upgrade after the slash, so no plain card is left to
  // offer.
  Run().Cards = {CardList{"太阳", {"烈阳/增加伤害02"}}, CardList{"青蛇", {"青鳞/增加护甲02"}}};
  Call("Control.GetCardPowReward");
  for (const auto& candidate : Candidates().Children()) {
    EXPECT_EQ(candidate->Find("Name")->text, "无可升级卡");
    EXPECT_FALSE(candidate->Find("Buy")->interactable);
  }
}

}  // namespace
}  // namespace dw::testing_support
