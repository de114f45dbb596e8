// The piles and hands: draws with the refill and the filler, entries with add-ons, the dreamer's
// dream draws, cards put into hands and draw piles, and the presentation objects.
#include <gtest/gtest.h>

#include "engine/layouts.hpp"
#include "game/fight/bullet.hpp"
#include "game/picks/view_object.hpp"
#include "tests/fight/fight_fixture.hpp"

namespace dw {
namespace {

// The shared fixture starts a real battle through the same command the game uses, then empties
// both hands. Each test writes the draw, discard or dream piles directly, scripts the random draws
// it needs, and reads the result off the newest card in a hand.
class PilesTest : public testing_support::FightFixture {
 protected:
  void SetUp() override {
    FightFixture::SetUp();
    for (const char* name : {"甲", "乙", "丙", "呆滞", "梦刃"}) AddCard(CardRecord(name, "狂想"));
    XEnemyDate dummy = EnemyRecord("木偶", 50);
    dummy.Atks = {EnemyAtkDate{}};
    AddEnemy(dummy);
    Decks(CardList{"狂想", {"甲"}}, CardList{"太阳", {"乙"}});
    Call("Control.EnterFight 1/木偶/1");
    // Entering the battle has already dealt opening cards. Without removing them, the hand sizes
    // and Last() would mix those cards with the ones a test draws. The piles keep what the deal
    // left in them, so tests that depend on a pile assign or clear it first.
    for (Node* hand : {Fight().CardListLeft, Fight().CardListRight}) hand->RemoveChildren();
  }
  // New cards join at the end of a hand, so the back is the one just dealt. The hand must not be
  // empty, because back() is dereferenced unchecked.
  Card& Last(const std::string& side) { return *Fight().Hand(side).back(); }
};

TEST_F(PilesTest, AnEmptyDrawPileTakesTheWholeDiscardPileInOrder) {
  FightCon& fight = Fight();
  fight.DrawCardLeft.clear();
  fight.DeadCardLeft = {"甲", "乙", "丙"};
  // The single scripted value is an index into the refilled pile: 1 out of 甲, 乙, 丙 takes 乙 and
  // leaves 甲, 丙. Scripting just one draw works because the refill keeps the discard order rather
  // than shuffling it.
  game_.services.random.Script({1});
  fight.DrawLeft(1);
  EXPECT_EQ(Last("Left").OriCard.CardName, "乙");
  EXPECT_EQ(fight.DrawCardLeft, (std::vector<std::string>{"甲", "丙"}));
  EXPECT_TRUE(fight.DeadCardLeft.empty());
  EXPECT_EQ(Last("Left").CardPos, "Left");
  EXPECT_EQ(Last("Left").node.Triggers().back(), "isLeftDraw");
}

TEST_F(PilesTest, BothPilesEmptyDealTheFiller) {
  FightCon& fight = Fight();
  fight.DrawCardRight.clear();
  fight.DeadCardRight.clear();
  // Two draws give two filler cards while the pile stays empty, so the filler goes straight to the
  // hand and is not stored in a pile on the way.
  fight.DrawRight(2);
  ASSERT_EQ(fight.Hand("Right").size(), 2u);
  EXPECT_EQ(Last("Right").OriCard.CardName, "呆滞");
  EXPECT_EQ(Last("Right").node.Triggers().back(), "isRightDraw");
  EXPECT_TRUE(fight.DrawCardRight.empty());
}

TEST_F(PilesTest, AddOnsTravelWithDrawnEntriesOnly) {
  FightCon& fight = Fight();
  // A pile entry is split at the slashes: the first part is the card's name and the second becomes
  // CardAdd. The third part does not end up in CardAdd.
  fight.DrawCardLeft = {"甲/增加伤害2/旧"};
  fight.DrawLeft(1);
  EXPECT_EQ(Last("Left").OriCard.CardName, "甲");
  EXPECT_EQ(Last("Left").CardAdd, "增加伤害2");
  // The same kind of entry handed over directly still resolves to 甲, but its add-on is dropped.
  // The card nevertheless fires the draw trigger, just as a drawn one does.
  fight.AddHandLeft("甲/增加伤害2");
  EXPECT_EQ(Last("Left").OriCard.CardName, "甲");
  EXPECT_EQ(Last("Left").CardAdd, "");
  EXPECT_EQ(Last("Left").node.Triggers().back(), "isLeftDraw");
  fight.AddHandRight("乙");
  EXPECT_EQ(Last("Right").CardPos, "Right");
}

TEST_F(PilesTest, TheDreamerDrawsFromTheActiveDream) {
  FightCon& fight = Fight();
  // The side's displayed name decides whether it draws from a dream, so the text has to be set
  // before the draw. The right side keeps its own name and goes on drawing from its pile while the
  // dream is active.
  fight.LeftName->text = "梦行";
  fight.Special.inKillDream = true;
  fight.KillDreamCard = {"梦刃"};
  fight.CurseDreamCard = {"丙"};
  fight.DrawCardLeft = {"甲", "甲"};
  fight.DrawCardRight = {"乙"};
  fight.DrawLeft(1);
  fight.DrawRight(1);
  EXPECT_EQ(Last("Left").OriCard.CardName, "梦刃");
  // A dream draw takes nothing from the ordinary pile, so both 甲 entries are still there.
  EXPECT_EQ(fight.DrawCardLeft.size(), 2u);
  EXPECT_EQ(Last("Right").OriCard.CardName, "乙");
  fight.Special.inCurseDream = true;  // the curse dream wins when both are on
  fight.DrawLeft(1);
  EXPECT_EQ(Last("Left").OriCard.CardName, "丙");
  // Both dream piles are now empty while the ordinary pile still holds two cards. The hand stays
  // at 梦刃 and 丙, which shows that a dream draw falls back neither to that pile nor to the filler.
  fight.KillDreamCard.clear();
  fight.CurseDreamCard.clear();
  fight.DrawLeft(1);  // nothing to dream of: no card, no crash
  EXPECT_EQ(fight.Hand("Left").size(), 2u);
}

TEST_F(PilesTest, RandomSidesAndPlainSides) {
  FightCon& fight = Fight();
  fight.DrawCardLeft.clear();
  fight.DrawCardRight.clear();
  // For "Rand", a drawn 1 means left and 0 means right, so 甲 goes left and 乙 right. "Up" names no
  // side, and 丙 lands in neither pile.
  game_.services.random.Script({1, 0});
  fight.PutCardStore("甲", "Rand");
  fight.PutCardStore("乙", "Rand");
  fight.PutCardStore("丙", "Up");
  EXPECT_EQ(fight.DrawCardLeft, std::vector<std::string>{"甲"});
  EXPECT_EQ(fight.DrawCardRight, std::vector<std::string>{"乙"});
  game_.services.random.Script({1});
  // Only this call adds a card: the next one names no valid side and the last one names a card
  // without a record. Both are ignored, which leaves one card in the left hand and none in the
  // right.
  fight.PutCardHand("丙", "Rand");
  fight.PutCardHand("丙", "Up");
  fight.PutCardHand("无此卡", "Left");
  ASSERT_EQ(fight.Hand("Left").size(), 1u);
  EXPECT_EQ(Last("Left").OriCard.CardName, "丙");
  // A card put into a hand this way fires no draw trigger, unlike one added through AddHandLeft.
  EXPECT_TRUE(Last("Left").node.Triggers().empty());
  EXPECT_TRUE(fight.Hand("Right").empty());
}

TEST_F(PilesTest, ManyCardsStayInsideTheirHand) {
  FightCon& fight = Fight();
  for (int i = 0; i < 8; ++i) fight.AddHandLeft("甲");
  const Node& hand = *fight.CardListLeft;
  const float width = hand.Child(0)->rect.w;
  // Eight cards have seven gaps between them, and their total must fit the hand's width. The small
  // allowance absorbs float rounding.
  EXPECT_LE(8 * width + 7 * hand.spacing, hand.rect.w + 0.01f);
}

TEST_F(PilesTest, EffectsAndFloatingTextsAppearAtTheirPlaceAndGo) {
  FightCon& fight = Fight();
  Node& slot = *fight.Enemys[1];
  game_.services.random.Script({-1});
  fight.CreatEffect("-7", "Enemy1");
  Node* text = slot.Find("EffectPre");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->Child(0)->Child(0)->text, "-7");
  EXPECT_LT(text->rect.x, 0);                          // the draw of -1 leans it to the left
  EXPECT_GT(text->rect.y - text->rect.h / 2, -kPlaceUnit);  // above the figure's life bar
  fight.CreatObj("Hit", "Enemy1");
  // An effect name without a layout is ignored, and the valid effect created just before it is
  // unaffected.
  fight.CreatObj("无此效果", "Enemy1");
  EXPECT_NE(slot.Find("Hit"), nullptr);
  Frame(1.5);
  EXPECT_EQ(slot.Find("EffectPre"), nullptr);
  EXPECT_EQ(slot.Find("Hit"), nullptr);
  // One call animates both sides: the trigger lands on the parent of each energy text, not on the
  // text itself.
  fight.AnimEffect("Energy");
  EXPECT_EQ(fight.EnergyLeftText->Parent()->Triggers().back(), "isChange");
  EXPECT_EQ(fight.EnergyRightText->Parent()->Triggers().back(), "isChange");
}

TEST_F(PilesTest, AThrownObjectLandsAfterItsTimeWhereverItIs) {
  Node& holder = *Fight().Timely;
  Node& thrown = holder.Add("Bullet");
  auto& bullet = AttachTo<Bullet>(thrown, Screen().clock, game_.services.layouts, game_.services.random, holder, 0.5f);
  // TakePos scatters the target by random draws. The first 1 moves x by one whole kPlaceUnit,
  // hence 5000 + kPlaceUnit below.
  game_.services.random.Script({1, 1});
  bullet.TakePos({5000, 0}, "-3");
  EXPECT_FLOAT_EQ(bullet.Pos.x, 5000 + kPlaceUnit);
  EXPECT_EQ(bullet.Des, "-3");
  // Half of the 0.5 second flight has passed, so the object still exists and has not yet shown its
  // text. The second quarter completes the flight and swaps the object for the text and the hit
  // effect.
  Frame(0.25);
  EXPECT_NE(holder.Find("Bullet"), nullptr);
  EXPECT_EQ(holder.Find("EffectPre"), nullptr);
  Frame(0.25);
  EXPECT_EQ(holder.Find("Bullet"), nullptr);
  Node* text = holder.Find("EffectPre");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->Child(0)->Child(0)->text, "-3");
  EXPECT_LT(text->rect.x, 5000);  // it had not arrived
  EXPECT_GT(text->rect.x, 0);
  EXPECT_NE(holder.Find("Hit"), nullptr);
}

TEST_F(PilesTest, ThrowObjFliesFromThePlayerToItsTarget) {
  FightCon& fight = Fight();
  // Zero draws mean no scatter, so the target can be compared with the exact place of the slot.
  game_.services.random.Script({0, 0});
  fight.ThrowObj("Bullet", "Enemy1", "-4");
  Node* thrown = fight.Timely->Find("Bullet");
  ASSERT_NE(thrown, nullptr);
  const Bullet* bullet = thrown->Get<Bullet>();
  ASSERT_NE(bullet, nullptr);
  EXPECT_FLOAT_EQ(thrown->rect.x, -760);  // from the player
  EXPECT_FLOAT_EQ(bullet->Pos.x, 50);     // at the middle slot
  // A single frame is enough to show that it moves towards the enemy, from x = -760 to the right.
  // The full second after it outlasts the flight.
  Frame(1.0 / 60);
  EXPECT_GT(thrown->rect.x, -760);
  Frame(1);
  EXPECT_EQ(fight.Timely->Find("Bullet"), nullptr);
}

}  // namespace
}  // namespace dw
