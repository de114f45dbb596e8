// The card shop: four offers of the pair's pools, buying into the card's own deck, the press
// description, the trade of gold for attributes, and the costlier second kind of offer.
#include <string>
#include <vector>

#include "game/fight/card_description.hpp"
#include "game/shop/card_buy_pre.hpp"
#include "tests/rewards/reward_fixture.hpp"

namespace dw::testing_support {
namespace {

class ShopTest : public RewardFixture {
 protected:
  Node& ShopCards() { return At("Canvas/ShopPanel/CardList"); }
  Node& Des() { return At("Canvas/ShopPanel/CardDes"); }
};

TEST_F(ShopTest, TheShopOffersFourCardsOfThePairsPoolsAndDescribesThemWhilePressed) {
  Rng().Script({0, 2, 2, 1});  // pool: 烈阳, 余烬 (太阳), 青鳞 (青蛇)
  Call("Control.EnterShop");
  EXPECT_TRUE(At("Canvas/ShopPanel").shown);
  EXPECT_EQ(ChildTexts(ShopCards(), "Name"), (std::vector<std::string>{"烈阳", "青鳞", "青鳞", "余烬"}));
  EXPECT_EQ(ShopCards().Child(0)->FindPath("Price/Text")->text, "30");
  EXPECT_FALSE(At("Canvas/ShopPanel/RandValueBuy").shown);

  std::string error;
  ASSERT_TRUE(Screen().Press(*ShopCards().Child(3), error)) << error;
  EXPECT_TRUE(Des().shown);
  EXPECT_EQ(Des().Find("Des")->text, CardCheckDes(Res().CardDate.AllCardDate, "余烬"));
  ASSERT_TRUE(Screen().Release(*ShopCards().Child(3), error)) << error;
  EXPECT_FALSE(Des().shown);
  // A resting pointer is told that same text, and its keywords.
  ASSERT_TRUE(ShopCards().Child(3)->tip);
  EXPECT_EQ(ShopCards().Child(3)->tip(), "余烬\n耗费[1]点能量\n\n余烬的说明");
}

TEST_F(ShopTest, BuyingOneOfTwoSameOffersTakesOnlyThatOneAndTheExactGold) {
  Run().playerDate.Gold = 30;
  Rng().Script({2, 2, 0, 0});
  Call("Control.EnterShop");
  Click(*ShopCards().Child(1)->Find("Buy"));
  EXPECT_EQ(Run().playerDate.Gold, 0);
  EXPECT_EQ(At("Canvas/ShopPanel/Gold/Text").text, "金币 0");
  EXPECT_EQ(Run().Cards[1].AllCard, (std::vector<std::string>{"青鳞", "青鳞"}));
  EXPECT_EQ(Screen().CardBuyCon.Cards, (std::vector<std::string>{"青鳞", "烈阳", "烈阳"}));
  EXPECT_EQ(ChildTexts(ShopCards(), "Name"), (std::vector<std::string>{"青鳞", "烈阳", "烈阳"}));
  Click(*ShopCards().Child(0)->Find("Buy"));  // no gold left: nothing happens
  EXPECT_EQ(ShopCards().ChildCount(), 3u);
}

TEST_F(ShopTest, ACardOfNeitherCharacterCostsGoldButJoinsNoDeck) {
  for (CardType& pool : Res().CardDate.AllCardDate)
    for (XCardDate& card : pool.AllCard)
      if (card.CardName == "余烬") card.CardType = "狂想";
  Run().playerDate.Gold = 50;
  Rng().Script({1, 1, 1, 1});
  Call("Control.EnterShop");
  Click(*ShopCards().Child(0)->Find("Buy"));
  EXPECT_EQ(Run().playerDate.Gold, 20);
  EXPECT_EQ(Run().Cards[0].AllCard, (std::vector<std::string>{"烈阳"}));
  EXPECT_EQ(Run().Cards[1].AllCard, (std::vector<std::string>{"青鳞"}));
  EXPECT_EQ(ShopCards().ChildCount(), 3u);
}

TEST_F(ShopTest, GoldBuysTwoAttributeRaisesOnceWithTheGiftOnly) {
  struct Case {
    bool gift;
    int gold;
    bool shown;       // "RandValueBuy" when the shop opens
    int goldAfter;    // after a click (when shown) on the trade
    int strAfter;     // the two raises both draw strength
    bool shownAfter;
  };
  for (const Case& c : std::vector<Case>{{false, 100, false, 100, 0, false},
                                         {true, 40, true, 0, 2, false},
                                         {true, 39, true, 39, 0, true}}) {
    SCOPED_TRACE(testing::Message() << "gift " << c.gift << " gold " << c.gold);
    Run().Gift = c.gift ? std::vector<std::string>{"万能金钱"} : std::vector<std::string>{};
    Run().playerDate.Gold = c.gold;
    Run().playerDate.Str = 0;
    Rng().Script({0, 0, 0, 0});
    Call("Control.EnterShop");
    Node& trade = At("Canvas/ShopPanel/RandValueBuy");
    EXPECT_EQ(trade.shown, c.shown);
    Rng().Script({0, 0});
    if (trade.shown) Click(trade);
    EXPECT_EQ(Run().playerDate.Gold, c.goldAfter);
    EXPECT_EQ(Run().playerDate.Str, c.strAfter);
    EXPECT_EQ(trade.shown, c.shownAfter);
  }
}

TEST_F(ShopTest, TheSecondKindOfOfferCostsTenTimesAndShowsItsOwnText) {
  Call("Control.EnterShop");
  const XCardDate& ember = *Res().FindCard("余烬");
  CardPowPre* offer = CardPowPre::Make(Screen().Control, ShopCards(), ember);
  ASSERT_NE(offer, nullptr);
  Node& view = *ShopCards().Child(ShopCards().ChildCount() - 1);
  EXPECT_EQ(view.FindPath("Price/Text")->text, "300");
  EXPECT_EQ(view.Find("Name")->text, "余烬");

  std::string error;
  ASSERT_TRUE(Screen().Press(view, error)) << error;
  EXPECT_EQ(Des().Find("Des")->text, CardPowDes(ember));
  ASSERT_TRUE(Screen().Release(view, error)) << error;

  Run().playerDate.Gold = 299;
  Click(*view.Find("Buy"));
  EXPECT_EQ(Run().playerDate.Gold, 299);
  Run().playerDate.Gold = 300;
  Click(*view.Find("Buy"));
  EXPECT_EQ(Run().playerDate.Gold, 0);
  EXPECT_EQ(Run().Cards[0].AllCard, (std::vector<std::string>{"烈阳", "余烬"}));
  EXPECT_EQ(ShopCards().ChildCount(), 4u);
}

TEST(CardPowDesTest, TheSecondKindOfOfferWordsItsTextItsOwnWay) {
  XCardDate card;
  card.CardName = "梦刃";
  card.Cost = 2;
  card.isCost = true;
  card.isStay = true;
  card.NoUseValueCon = "增加力量051";  // the amount is the two characters after the kind
  CardEffectDate hit;
  hit.DamDate.Dam = 6;
  hit.DamDate.DamCount = 1;
  hit.ArmDate.Arm = 3;
  hit.ArmDate.Count = 1;
  hit.ArmDate.AgiAdd = 2;             // no agility line
  hit.AddOtherStore = {"迷途"};       // no line for the other side's pile
  hit.WhichAbout = "用卡数";          // no scaling phrase
  hit.AboutWhat = "伤害";
  hit.AboutRate = 1;
  CardEffectDate late;
  late.Condition = "延时效果生效";    // the keyword alone decides
  late.DrawCard = 1;
  CardEffectDate flesh;
  flesh.Condition = "血肉数3";        // a condition this offer does not know
  flesh.DrawCard = 2;
  card.Date = {hit, late, flesh};
  const std::string tail = "\n丢弃该卡时,增加力量5点";
  EXPECT_EQ(CardPowDes(card), "梦刃\n耗费[2]点能量\n[消失][保留]\n"
                              "造成6点伤害1次\n获得3点护甲1次" + tail +
                              "\n如若拥有延时生效的效果，则\n抽卡1张" + tail +
                              "\n\n抽卡2张" + tail);
}

}  // namespace
}  // namespace dw::testing_support
