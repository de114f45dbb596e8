// What a resting pointer learns in battle: a hand card explains the keywords of its texts as its
// description panel does, and every state badge and readout of the player and of an enemy explains
// its state, in the state's own line for the one who holds it.
#include <gtest/gtest.h>

#include <string>

#include "game/picks/glossary.hpp"
#include "tests/fight/card_fixture.hpp"

namespace dw {
namespace {

class StateTipsTest : public testing_support::CardFixture {
 protected:
  static std::string TipOf(const Node* node) { return node && node->tip ? node->tip() : "<no tip>"; }
  Node& Figure() { return *Fight().Enemys[1]->Find("EnemyPre"); }
  // Every badge of a state panel explains a state of the glossary.
  static void ExpectEveryBadgeExplained(const Node& panel) {
    ASSERT_GT(panel.ChildCount(), 0u);
    for (const auto& badge : panel.Children()) {
      const std::string tip = TipOf(badge.get());
      EXPECT_TRUE(tip.starts_with("[") && tip.find('\n') == std::string::npos) << badge->name << ": " << tip;
    }
  }
};

TEST_F(StateTipsTest, AHandCardExplainsWhatItsPanelExplainsWithTheUpkeepNowAndNothingWhileConfused) {
  XCardDate card = OneRecord("织梦", CardEffectDate{});
  card.CardDes = "消耗编织，获得力量";
  Start({card});
  Fight().Special.DreamCost = 7;
  Card* held = Held("织梦");
  ASSERT_NE(held, nullptr);
  const std::string tip = TipOf(&held->node);
  EXPECT_EQ(tip, "[力量]每点力量提升5%的伤害\n[编织]进入噩梦后每回合消耗7层\n[消耗]使用后移除卡牌");
  std::string error;
  ASSERT_TRUE(Screen().Press(held->node, error)) << error;
  EXPECT_EQ(Fight().SpeCardDes->text, "\n" + tip) << "the panel and the tooltip read one glossary";
  ASSERT_TRUE(Screen().Release(held->node, error)) << error;

  Fight().Special.DreamCost = 8;
  EXPECT_NE(TipOf(&held->node).find("消耗8层"), std::string::npos) << "the tooltip follows the upkeep";
  Fight().PConfuse = 1;
  Fight().Fresh();
  EXPECT_EQ(TipOf(&held->node), "") << "a confused player cannot read the card";
}

TEST_F(StateTipsTest, ThePlayersBadgesAndAttributesExplainTheirStatesAsTheyWorkOnThePlayer) {
  Start({});
  Node& badges = *Fight().BuffPanel;
  ExpectEveryBadgeExplained(badges);
  EXPECT_EQ(TipOf(badges.Find("Burn")), StateLine("燃烧", StateHolder::Player));
  EXPECT_NE(TipOf(badges.Find("Burn")), KeywordTip("燃烧")) << "the player's burning is not an enemy's";
  EXPECT_EQ(TipOf(badges.Find("Confuse")), "[迷惑]看不清生命、能量与卡牌说明，持续层数回合");
  EXPECT_EQ(TipOf(badges.Find("Empathy")),
            "[共感]受到伤害时，主要敌人失去等量生命；造成伤害时，自身失去等量生命，每次触发消耗1层");
  Fight().Special.DreamCost = 11;
  EXPECT_EQ(TipOf(badges.Find("Dream")), "[编织]进入噩梦后每回合消耗11层");
  EXPECT_EQ(TipOf(Fight().StrText->Parent()), KeywordTip("力量") + "\n" + KeywordTip("兴奋"));
  EXPECT_EQ(TipOf(Fight().AgiText->Parent()), KeywordTip("敏捷") + "\n" + KeywordTip("警惕"));
}

TEST_F(StateTipsTest, AnEnemysBadgesExplainItsStatesAndItsReadoutsOnlyWhileTheyShowOne) {
  Start({});
  Node& badges = *Figure().Find("BuffPanel");
  ExpectEveryBadgeExplained(badges);
  EXPECT_EQ(TipOf(badges.Find("Confuse")), KeywordTip("迷茫"));
  EXPECT_EQ(TipOf(badges.Find("Burn")), StateLine("燃烧", StateHolder::Enemy));
  EXPECT_EQ(TipOf(badges.Find("AntiAtk")), "[反击]敌人本回合的反击层数，回合结束时清空");

  Node* act = Figure().Find("Act");
  Node* arm = Figure().Find("Arm");
  EXPECT_EQ(TipOf(arm), "");
  Fight().Enemy[1].Dizz = true;
  Fight().Enemy[1].isArmStay = true;
  EXPECT_EQ(TipOf(act), "[眩晕]跳过本回合的行动") << "a stunned enemy's intent";
  EXPECT_EQ(TipOf(arm), "[坚甲]护甲在回合结束时不会消失");
}

}  // namespace
}  // namespace dw
