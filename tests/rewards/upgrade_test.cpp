// The card upgrade: three candidates drawn from the decks, the upgrades a chosen card is offered,
// writing the upgrade behind its deck entries, and deleting it instead.
#include <set>
#include <string>
#include <vector>

#include "game/upgrade/card_pow_offers.hpp"
#include "tests/rewards/reward_fixture.hpp"

namespace dw::testing_support {
namespace {

// Drives the upgrade panel by its operations and clicks, with the random source scripted or seeded
// so that the draws repeat. A visit starts with Control.GetCardPowReward, which fills the
// candidates; buying one leaves it alone on show and fills the options; then an option is clicked
// or the delete button is pressed, and either one changes the run's decks. That order matters,
// since there are no options and no deletion before a pick. CardPowOffers is also called directly,
// to check its list without the panel.
class UpgradeTest : public RewardFixture {
 protected:
  Node& Candidates() { return At("Canvas/CardUpPanel/CardList"); }
  Node& Options() { return At("Canvas/CardUpPanel/EffectList"); }
  Node& DelBtn() { return At("Canvas/CardUpPanel/DelBtn"); }
};

TEST_F(UpgradeTest, AChosenCardIsOfferedThreeUpgradesAndTheChoiceIsWrittenBehindItsFirstPlainEntries) {
  Run().Cards = {CardList{"太阳", {"烈阳/增加伤害02", "烈阳", "烈阳"}}, CardList{"青蛇", {"青鳞", "烈阳"}}};
  // Each candidate takes a deck index and then an entry index: 0,1 is 烈阳 in the first deck and 1,0
  // is 青鳞, so the same card may come up twice.
  Rng().Script({0, 1, 1, 0, 1, 0});  // three candidates: 烈阳 (the second entry), 青鳞, 青鳞
  Call("Control.GetCardPowReward");
  EXPECT_EQ(ChildTexts(Candidates(), "Name"), (std::vector<std::string>{"烈阳", "青鳞", "青鳞"}));
  EXPECT_FALSE(Candidates().Child(0)->Find("Price")->shown);
  EXPECT_FALSE(DelBtn().interactable);
  EXPECT_EQ(Options().ChildCount(), 0u);

  // 烈阳 costs 1 and does not hit: 低能耗 and the seven every card may get.
  Rng().Script({1, 5, 0});  // 强壮, then 启迪, then 低能耗 of what is left
  // An upgrade leaves the list once drawn: index 1 of eight is 强壮, index 5 of the remaining seven
  // is 启迪, index 0 of the last six is 低能耗.
  Click(*Candidates().Child(0)->Find("Buy"));
  EXPECT_EQ(Screen().CardUpCon.ChosedCard, "烈阳");
  EXPECT_EQ(ChildTexts(Candidates(), "Name"), (std::vector<std::string>{"烈阳"}));
  EXPECT_FALSE(Candidates().Child(0)->Find("Buy")->shown);
  EXPECT_TRUE(DelBtn().interactable);
  EXPECT_EQ(ChildTexts(Options(), "TarName"), (std::vector<std::string>{"强壮", "启迪", "低能耗"}));
  EXPECT_EQ(ChildTexts(Options(), "TarDes"),
            (std::vector<std::string>{"增加力量2点\n[力量]提升5%全伤害", "增加启迪1点\n[启迪]提升卡牌效果，回合结束清空",
                                      "减少消耗1点"}));

  Click(*Options().Child(0));
  // One entry per deck is rewritten: the one that already carries an upgrade is skipped, and the
  // second plain 烈阳 of the first deck stays plain.
  EXPECT_EQ(Run().Cards[0].AllCard, (std::vector<std::string>{"烈阳/增加伤害02", "烈阳/增加力量02", "烈阳"}));
  EXPECT_EQ(Run().Cards[1].AllCard, (std::vector<std::string>{"青鳞", "烈阳/增加力量02"}));
  EXPECT_FALSE(At("Canvas/CardUpPanel").shown);
  Screen().CardUpCon.DelCard();  // the screen is closed: nothing is chosen any more
  EXPECT_EQ(Run().Cards[0].AllCard.size(), 3u);
}

TEST_F(UpgradeTest, TheOfferListFollowsTheCardsCostAndItsFirstRecord) {
  const std::vector<std::string> always = {"强壮", "兴奋", "敏锐", "警惕", "聪慧", "启迪", "包扎"};
  auto with = [&](std::vector<std::string> first) {
    // The card's own upgrades go in front of the common ones, and the order counts because whole
    // vectors are compared below.
    first.insert(first.end(), always.begin(), always.end());
    return first;
  };
  struct Case {
    const char* what;
    int cost, dam, damCount, arm, armCount;
    std::vector<std::string> offers;
  };
  // A cost above 0 adds 低能耗, a hit adds 强击 and 重击, armour adds 护体 and 坚盾, and 连击 takes a second
  // hit. Counts of 3 and 2 with amounts of 0 add nothing.
  const std::vector<Case> cases = {
      {"free, no hit, no armour", 0, 0, 0, 0, 0, always},
      {"counts set without amounts", 0, 0, 3, 0, 2, always},
      {"one hit", 1, 6, 1, 0, 0, with({"低能耗", "强击", "重击"})},
      {"armour", 2, 0, 0, 5, 1, with({"低能耗", "护体", "坚盾"})},
      {"two hits and armour", 0, 3, 2, 4, 1, with({"强击", "重击", "护体", "坚盾", "连击"})},
  };
  for (const Case& c : cases) {
    XCardDate card;
    card.Cost = c.cost;
    CardEffectDate first;
    first.DamDate.Dam = c.dam;
    first.DamDate.DamCount = c.damCount;
    first.ArmDate.Arm = c.arm;
    first.ArmDate.Count = c.armCount;
    CardEffectDate second;  // only the first record counts
    second.DamDate.Dam = 9;
    second.DamDate.DamCount = 9;
    card.Date = {first, second};
    std::vector<std::string> names;
    for (const CardPowDate& pow : CardPowOffers(card)) names.push_back(pow.Name);
    EXPECT_EQ(names, c.offers) << c.what;
  }
}

TEST_F(UpgradeTest, TheThreeOptionsAreAlwaysDifferent) {
  // A fixed seed keeps the forty visits repeatable while the draws still vary.
  Rng().Seed(7);
  for (int visit = 0; visit < 40; ++visit) {
    Call("Control.GetCardPowReward");
    Click(*Candidates().Child(0)->Find("Buy"));
    const std::vector<std::string> names = ChildTexts(Options(), "TarName");
    EXPECT_EQ(names.size(), 3u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 3u) << visit;
    Call("CardUpCon.Close");
  }
}

TEST_F(UpgradeTest, DeletingThePickedCardTakesItsFirstPlainEntryFromBothDecksAndPaysWithTheGift) {
  for (const bool recycle : {false, true}) {
    SCOPED_TRACE(recycle ? "with 废品回收" : "without the gift");
    Run().Cards = {CardList{"太阳", {"烈阳/增加伤害02", "烈阳", "烈阳"}}, CardList{"青蛇", {"烈阳", "青鳞"}}};
    Run().Gift = recycle ? std::vector<std::string>{"废品回收"} : std::vector<std::string>{};
    Run().playerDate.Gold = 5;
    Rng().Script({0, 0, 1, 1, 1, 1, 0});  // the first pick of the first draw carries an upgrade
    Call("Control.GetCardPowReward");
    // The seven values split as 3, 2 and 2: entry 0 of the first deck is refused and only the
    // entry is drawn again, giving 1; then 1,1 and 1,0 pick from the second deck.
    EXPECT_EQ(ChildTexts(Candidates(), "Name"), (std::vector<std::string>{"烈阳", "青鳞", "烈阳"}));
    Rng().Script({0, 0, 0});
    Click(*Candidates().Child(2)->Find("Buy"));
    Click(DelBtn());
    EXPECT_EQ(Run().Cards[0].AllCard, (std::vector<std::string>{"烈阳/增加伤害02", "烈阳"}));
    EXPECT_EQ(Run().Cards[1].AllCard, (std::vector<std::string>{"青鳞"}));
    // The gift adds 10 in total here, with two entries gone, one from each deck.
    EXPECT_EQ(Run().playerDate.Gold, recycle ? 15 : 5);
    EXPECT_FALSE(At("Canvas/CardUpPanel").shown);
  }
}

TEST_F(UpgradeTest, ADeckOfUpgradedCardsOffersThePlaceholderThatCannotBeChosen) {
  Run().Cards = {CardList{"太阳", {"烈阳/增加伤害02"}}, CardList{"青蛇", {"青鳞/增加护甲02"}}};
  Call("Control.GetCardPowReward");
  for (const auto& candidate : Candidates().Children()) {
    EXPECT_EQ(candidate->Find("Name")->text, "无可升级卡");
    EXPECT_EQ(candidate->Find("Pic")->picture, Res().UIPics.Find("button_white_25"));
    EXPECT_FALSE(candidate->Find("Buy")->interactable);
  }
}

}  // namespace
}  // namespace dw::testing_support
