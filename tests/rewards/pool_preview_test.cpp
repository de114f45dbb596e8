// The card reward's pool buttons tell what each pool holds before it is chosen, without drawing a
// card; over a battle just won the panel shows the gold that victory paid.
#include <string>

#include "game/run/reward_pools.hpp"
#include "tests/rewards/reward_fixture.hpp"

namespace dw::testing_support {
namespace {

// The tests fill pools with cards of known effects and teaser texts, open the card reward through
// the control and read the pool buttons. The kind of a card comes from its effect record, while
// the keywords come from its teaser; KindsOf gathers both and KindsLine words the counts. Opening
// the panel must leave the random source where it was, and the gold line depends on whether the
// fight panel is shown at that moment.
class PoolPreviewTest : public RewardFixture {
 protected:
  Node& Pool(const std::string& name) { return At("Canvas/Reward/FightReward/ReGive/" + name); }
  // The hit count is enough to make a card count as "伤害"; no damage amount is set. Date[0] exists
  // because Card gives each card one effect record.
  static XCardDate Dealing(const std::string& name, const std::string& type, const std::string& tease) {
    XCardDate card = Card(name, type);
    card.Date[0].DamDate.DamCount = 1;
    card.CardTease = tease;
    return card;
  }
  static XCardDate Guarding(const std::string& name, const std::string& type, const std::string& tease) {
    XCardDate card = Card(name, type);
    card.Date[0].ArmDate.Count = 1;
    card.CardTease = tease;
    return card;
  }
};

TEST_F(PoolPreviewTest, EachPoolButtonNamesItsCharacterAndWhatItsCardsAre) {
  AllRes& res = Res();
  // Two hitting cards, one guarding and one bare card give 2, 1 and 1. The word "护甲" in a teaser
  // adds no keyword.
  res.CardDate.AllCardDate[1].AllCard = {Dealing("烈阳", "太阳", "造成[6]点伤害，使目标燃烧[3]"),
                                         Dealing("灼光", "太阳", "使目标燃烧[2]"),
                                         Guarding("火墙", "太阳", "获得[5]点护甲，使目标燃烧[3]"), Card("余烬", "太阳")};
  // Kinds with a count of zero are left out, so this pool reads "伤害2" alone.
  res.CardDate.AllCardDate[2].AllCard = {Dealing("青鳞", "青蛇", "施加[4]层中毒"), Dealing("蛇牙", "青蛇", "施加[2]层中毒")};
  // The resources hold the pools twice; without this copy the second set would keep the fixture's
  // cards.
  res.AllCardDate = res.CardDate.AllCardDate;
  struct Case {
    std::string pool, kinds, keys;
  };
  Call("Control.GetFightReward");
  for (const Case& test : {Case{"太阳", "伤害2 · 护甲1 · 其他1", "燃烧"}, Case{"青蛇", "伤害2", "中毒"}}) {
    SCOPED_TRACE(test.pool);
    Node& button = Pool(test.pool);
    EXPECT_TRUE(button.shown);
    EXPECT_EQ(button.Find("Text")->text, test.pool);
    EXPECT_EQ(button.Find("Pic")->pictureList, "CharPics");
    EXPECT_EQ(button.Find("Pic")->picture, test.pool);
    EXPECT_EQ(button.Find("Kinds")->text, test.kinds);
    EXPECT_EQ(button.Find("Keys")->text, test.keys);
  }
}

TEST_F(PoolPreviewTest, KeywordsComeMostUsedFirstAndAtMostThree) {
  // "编织" stands in three of the four teasers and the other words in one each, so first place is
  // certain and the order behind it is not checked. None of the cards hits or guards, so all four
  // count as other.
  CardType pool{"梦行", {Card("一", "梦行"), Card("二", "梦行"), Card("三", "梦行"), Card("四", "梦行")}};
  pool.AllCard[0].CardTease = "使目标[迷茫][2]，[编织]1层";
  pool.AllCard[1].CardTease = "[编织]2层，[消耗]";
  pool.AllCard[2].CardTease = "[编织]1层，施加[弱点]";
  pool.AllCard[3].CardTease = "使目标燃烧[1]";
  const PoolKinds kinds = KindsOf(pool, 3);
  ASSERT_EQ(kinds.keywords.size(), 3u);
  EXPECT_EQ(kinds.keywords[0], "编织");
  EXPECT_EQ(kinds.other, 4);
  EXPECT_EQ(KindsLine(kinds), "其他4");
  EXPECT_EQ(KindsLine(PoolKinds{}), "");
}

TEST_F(PoolPreviewTest, ShowingThePanelDrawsNothingFromTheRandomSource) {
  // The copy keeps the generator's state from before the panel opens. A single draw by the panel
  // would shift the sequence, and the eight comparisons below would drift apart.
  const Random before = Rng();
  Call("Control.GetFightReward");
  Random untouched = before;
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Rng().Range(0, 1 << 30), untouched.Range(0, 1 << 30)) << "draw " << i;
}

TEST_F(PoolPreviewTest, TheGoldOfTheVictoryShowsOnlyOverTheBattle) {
  Run().playerDate.Rob = 15;
  Node& gold = At("Canvas/Reward/FightReward/Gold");
  Con().FightPanel->shown = true;
  Call("Control.GetFightReward");
  EXPECT_TRUE(gold.shown);
  EXPECT_EQ(gold.text, "战斗获得15金币");
  Con().FightPanel->shown = false;  // an event's card reward on the map
  // Rob is still 15 and the line is still shown from the first call, so this call has to hide it.
  Call("Control.GetFightReward");
  EXPECT_FALSE(gold.shown);
}

}  // namespace
}  // namespace dw::testing_support
