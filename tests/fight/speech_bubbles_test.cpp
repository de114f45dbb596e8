// The battle's speech bubbles: a line with nothing in it shows no bubble at all, and the banner of
// the enemies' phase leaves every bubble in view.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/placement.hpp"
#include "engine/tween.hpp"
#include "tests/fight/box_overlap.hpp"
#include "tests/fight/card_fixture.hpp"

namespace dw {
namespace {

using Names = std::vector<std::string>;

class SpeechBubblesTest : public testing_support::CardFixture {};

TEST_F(SpeechBubblesTest, OnlyALineWithWordsShowsTheEnemysBubble) {
  const struct {
    const char* line;
    Names triggers;
  } cases[] = {{"", {}}, {"某公务员：又得加班...", {"isSpeak"}}};
  Start({});
  Node& bubble = *Fight().Speak;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.line);
    bubble.TakeTriggers();
    Fight().EnemySpeak(test.line);
    EXPECT_EQ(bubble.TakeTriggers(), test.triggers);
  }
}

TEST_F(SpeechBubblesTest, ACardsEmptyLineShowsNoBubbleButTakesItsDraws) {
  const struct {
    const char* line;
    Names triggers;
  } cases[] = {{"", {}}, {"走吧", {"Show"}}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.line);
    XCardDate talker = CardRecord("独白", "狂想", 0);
    talker.CardSpeak = {test.line};
    talker.SpeakPos = 100;
    Start({talker});
    Node& bubble = *Fight().LeftSpeak;
    bubble.TakeTriggers();
    game_.services.random.Script({50, 0});
    Play(*Held("独白"), 1);
    EXPECT_EQ(bubble.TakeTriggers(), test.triggers);
    EXPECT_EQ(game_.services.random.Scripted(), 0u);  // the line was drawn either way
  }
}

TEST_F(SpeechBubblesTest, TheEnemiesPhaseLeavesEveryBubbleInView) {
  Start({});
  FightCon& fight = Fight();
  const Box banner = PlaceNode(*fight.EnemyActing->Find("Text"));
  const Box cover = PlaceNode(*fight.EnemyActing);
  for (const Node* bubble : {fight.LeftSpeak, fight.RightSpeak, fight.Speak}) {
    SCOPED_TRACE(bubble->name);
    const Box box = PlaceNode(*bubble);
    for (const Box& over : {banner, cover})
      EXPECT_FALSE(testing_support::Overlap(box, over));
  }
  // The phase still covers the hands, whose cards wait for the next turn.
  for (const Node* hand : {fight.CardListLeft, fight.CardListRight}) {
    const Box box = PlaceNode(*hand);
    EXPECT_LE(std::abs(box.y - cover.y) + box.h / 2, cover.h / 2);
  }
}

TEST_F(SpeechBubblesTest, TheOpeningTipGivesWayToTheBanner) {
  Start({});
  Node& tip = *Fight().Effect->Find("SpeEffect")->Find("CheckTip");
  tip.SetTrigger("isShow");
  Frame(0.5);
  ASSERT_FALSE(Resting(tip));
  Call("FightCon.ActOver");
  EXPECT_TRUE(Fight().EnemyActing->shown);
  EXPECT_TRUE(Resting(tip));
}

TEST_F(SpeechBubblesTest, TheNoticeOfAddedCardsNamesThem) {
  Start({});
  EnemyAtkDate curse;
  curse.AtkName = "诅咒";
  curse.CardHand = {"呆滞"};
  curse.CardStore = {"脱水", "脱水"};
  XEnemyDate& enemy = Fight().Enemy[1];
  enemy.Atks = {curse};
  enemy.NowAtk = curse;
  Node& notice = *Fight().CardUseEffect->Parent()->Find("CardAdd");
  notice.TakeTriggers();
  Fight().EnemyAct(1);
  EXPECT_EQ(notice.text, "加入手牌：呆滞　加入抽牌库：脱水、脱水");
  EXPECT_EQ(notice.TakeTriggers(), (Names{"isAdd"}));
}

// The flash of a played card and the notice of added cards stand beside the figures, not on them,
// wherever the card was let go.
TEST_F(SpeechBubblesTest, TheCardNoticesStayOffTheFigures) {
  Start({CardRecord("空", "狂想", 0)});
  FightCon& fight = Fight();
  Play(*Held("空"), 1);
  ASSERT_TRUE(fight.CardUseEffect->Triggers().size() > 0);
  const Node* notices[] = {fight.CardUseEffect, fight.CardUseEffect->Parent()->Find("CardAdd")};
  const Node* figures[] = {fight.Enemys[0], fight.Enemys[1], fight.Enemys[2], fight.PlayerPos};
  for (const Node* notice : notices) {
    const Box box = PlaceNode(*notice);
    for (const Node* figure : figures) {
      SCOPED_TRACE(notice->name + " on " + figure->name);
      const Box over = PlaceNode(*figure);
      EXPECT_FALSE(testing_support::Overlap(box, over));
    }
  }
}

}  // namespace
}  // namespace dw
