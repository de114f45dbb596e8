// Pressing a hand card: its texts in the description panel, a preview of a card it creates, and
// the glossary of the keywords its texts use.
#include <gtest/gtest.h>

#include "tests/fight/card_fixture.hpp"

namespace dw {
namespace {

// Builds a hand from card records, presses a held card through the screen and compares the
// description panel's nodes with the card's own texts. Start must run before Held, and a press is
// undone by releasing the same node. The panel outlives a press, so the second test also presses
// two cards in turn.
class CardPressTest : public testing_support::CardFixture {
 protected:
  // A failed ASSERT here leaves this helper but not the test that called it.
  void Press(Card& card) {
    std::string error;
    ASSERT_TRUE(Screen().Press(card.node, error)) << error;
  }
  Node& AddImage() { return *Fight().CardDes->Find("AddImage"); }
};

TEST_F(CardPressTest, ThePanelShowsBothTextsAndTheGlossaryOfTheirKeywordsInTableOrder) {
  XCardDate card = OneRecord("织梦", CardEffectDate{});
  card.CardDes = "消耗编织，获得力量";
  card.isStay = true;  // "[保留]"
  Start({card});
  // The glossary fills this number in: the 编织 entry must read 7层.
  Fight().Special.DreamCost = 7;
  Card* held = Held("织梦");
  ASSERT_NE(held, nullptr);
  Press(*held);
  EXPECT_TRUE(Fight().CardDes->shown);
  EXPECT_EQ(Fight().CardDes->Find("Text")->text, held->SelfDes);
  EXPECT_EQ(Fight().AddCardDes->text, held->AddDes);
  EXPECT_FALSE(AddImage().shown);
  // The text names 消耗, 编织, 力量 in that order, yet 力量 comes first here.
  EXPECT_EQ(Fight().SpeCardDes->text,
            "\n[力量]每点力量提升5%的伤害"
            "\n[编织]进入噩梦后每回合消耗7层"
            "\n[消耗]使用后移除卡牌"
            "\n[保留]回合结束时保留卡牌");
  std::string error;
  ASSERT_TRUE(Screen().Release(held->node, error)) << error;
  EXPECT_FALSE(Fight().CardDes->shown);
}

TEST_F(CardPressTest, ACardThatCreatesAnotherPreviewsItTheHandCardWinning) {
  XCardDate maker = CardRecord("造物", "狂想");
  CardEffectDate first, second;
  first.AddStore = {"库牌"};
  second.AddStore = {"次牌"};
  first.AddHand = {"手牌"};
  maker.Date = {first, second};
  XCardDate stored = OneRecord("库牌", CardEffectDate{}), next = OneRecord("次牌", CardEffectDate{}),
            hand = OneRecord("手牌", CardEffectDate{});
  stored.CardDes = "进入卡库";
  next.CardDes = "其次";
  hand.CardDes = "进入手卡";
  Start({maker, stored, next, hand, OneRecord("平凡", CardEffectDate{})});
  Card* held = Held("造物");
  ASSERT_NE(held, nullptr);
  Press(*held);
  EXPECT_TRUE(AddImage().shown);
  EXPECT_NE(AddImage().Find("AddCardDes")->text.find("进入手卡"), std::string::npos);
  std::string error;
  ASSERT_TRUE(Screen().Release(held->node, error)) << error;

  Card* plain = Held("平凡");
  ASSERT_NE(plain, nullptr);
  // The earlier press turned the preview on, so this shows it does not linger.
  Press(*plain);
  EXPECT_FALSE(AddImage().shown);
}

}  // namespace
}  // namespace dw
