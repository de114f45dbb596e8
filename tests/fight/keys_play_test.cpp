// The battle from the keyboard: the n-th card shown plays on the target as a drag does, the aim
// goes round the living enemies, and nothing acts while something else is on top.
#include <gtest/gtest.h>

#include <functional>

#include "tests/fight/card_fixture.hpp"

namespace dw {
namespace {

using Names = std::vector<std::string>;

class KeysPlayTest : public testing_support::CardFixture {
 protected:
  // A battle whose screen shows only the battle: the run's opening dialogue is put away.
  void StartShown(const std::vector<XCardDate>& cards, const std::string& battle = "1/护工/1") {
    Start(cards, battle);
    Call("UI.Hide Canvas/DiaPanel");
    // Checked before a test goes on, so that a key refused later is due to what the test did and
    // not to the way the battle opened.
    ASSERT_TRUE(Fight().TakesKeys());
  }
  // Four cards, one damage each of 1, 2, 4 and 8: what an enemy lost names the card played.
  void StartWithFourCards(const std::string& battle = "1/护工/1") {
    // The damages are powers of two, so even several cards played by mistake would leave a sum
    // that names them: 3 could only be the first two.
    StartShown({OneRecord("一", Hit(1)), OneRecord("二", Hit(2)), OneRecord("四", Hit(4)), OneRecord("八", Hit(8))}, battle);
    Held("一");
    Held("二");
    Held("四", "Right");
    Held("八", "Right");
  }
  void Kill(int slot) {
    Fight().Enemy[static_cast<size_t>(slot)].Blood = 0;
    Fight().Dead(slot);
  }
  // A slot without a figure counts as unmarked.
  bool Marked(int slot) {
    Node* figure = Fight().Enemys[static_cast<size_t>(slot)]->Find("EnemyPre");
    return figure && figure->Find("Target")->shown;
  }
};

// The index n starts at 0 and runs on from the left hand into the right, so 2 is the first card on
// the right.
struct ShownCardCase {
  size_t n;
  int lost;             // by the middle enemy
  const char* discard;  // the pile it went to
  const char* name;
};

TEST_F(KeysPlayTest, TheNthCardIsCountedAcrossTheLeftHandThenTheRight) {
  const ShownCardCase cases[] = {
      {0, 1, "Left", "一"},
      {1, 2, "Left", "二"},
      {2, 4, "Right", "四"},
      {3, 8, "Right", "八"},
  };
  // Each case starts a new battle, since a played card leaves the hand and would shift the later
  // indices. It also puts the enemy back at 40 and lets the discard pile be compared with a single
  // name.
  for (const ShownCardCase& test : cases) {
    SCOPED_TRACE(test.n);
    StartWithFourCards();
    EXPECT_TRUE(Fight().PlayShownCard(test.n));
    EXPECT_EQ(Fight().Enemy[1].Blood, 40 - test.lost);
    EXPECT_EQ(std::string(test.discard) == "Left" ? Fight().DeadCardLeft : Fight().DeadCardRight, Names{test.name});
  }
  StartWithFourCards();
  // With four cards shown, index 4 is one past the last.
  EXPECT_FALSE(Fight().PlayShownCard(4));
  EXPECT_EQ(Fight().Enemy[1].Blood, 40);
}

// The card costs 4 and the side has 3 energy. The call still returns true, as the key did act on a
// card; the card ends up last in its hand, with nothing spent and nothing left on the drag layer.
TEST_F(KeysPlayTest, ACardThatCannotBePaidGoesBackAsAfterAFailedDrag) {
  StartShown({OneRecord("巨击", Hit(5), 4), CardRecord("空", "狂想", 0)});
  Held("巨击");
  Held("空");
  EXPECT_TRUE(Fight().PlayShownCard(0));
  EXPECT_EQ(HandNames(), (Names{"空", "巨击"}));  // where a failed drag puts it too
  EXPECT_EQ(Fight().EnergyLeft, 3);
  EXPECT_EQ(Fight().Enemy[1].Blood, 40);
  EXPECT_FALSE(Fight().CardDes->shown);
  EXPECT_EQ(Fight().TimelyDrag->ChildCount(), 0u);
}

TEST_F(KeysPlayTest, TheAimStartsAtTheFirstLivingEnemyAndGoesRoundTheLivingOnes) {
  StartWithFourCards("1/护工/蠕行者");
  EXPECT_EQ(Fight().KeyTarget(), 1);
  // From slot 1, a step right reaches 2 and the next wraps past 0 to 1; a step left then wraps
  // past 0 to 2, and another returns to 1.
  const std::pair<int, int> steps[] = {{1, 2}, {1, 1}, {-1, 2}, {-1, 1}};  // the empty slot 0 is passed over
  for (auto [step, target] : steps) {
    EXPECT_TRUE(Fight().CycleKeyTarget(step));
    EXPECT_EQ(Fight().KeyTarget(), target) << step;
    for (int slot = 1; slot < 3; ++slot) EXPECT_EQ(Marked(slot), slot == target) << slot;
  }
  Fight().CycleKeyTarget(1);
  ASSERT_EQ(Fight().KeyTarget(), 2);
  ASSERT_TRUE(Fight().PlayShownCard(3));
  // The fourth card deals 8, so the aimed enemy drops from 20 to 12 while the one in the middle
  // keeps its 40.
  EXPECT_EQ(Fight().Enemy[2].Blood, 12);
  EXPECT_EQ(Fight().Enemy[1].Blood, 40);
}

TEST_F(KeysPlayTest, AFallenTargetPassesTheAimToTheNextLivingEnemy) {
  StartWithFourCards("蠕行者/护工/蠕行者");
  Fight().ShowKeyMarks();
  EXPECT_EQ(Fight().KeyTarget(), 0);
  EXPECT_TRUE(Marked(0));
  Kill(0);
  // The aim has moved without a key press, while the marks are checked only after ShowKeyMarks has
  // drawn them again.
  EXPECT_EQ(Fight().KeyTarget(), 1);
  Fight().ShowKeyMarks();
  EXPECT_TRUE(Marked(1));

  Fight().CycleKeyTarget(1);
  ASSERT_EQ(Fight().KeyTarget(), 2);
  Kill(2);
  EXPECT_EQ(Fight().KeyTarget(), 1);  // round from the right end
  // The step succeeds even though it comes back to the same enemy.
  EXPECT_TRUE(Fight().CycleKeyTarget(1));
  EXPECT_EQ(Fight().KeyTarget(), 1);  // the only one left
}

// The same enemies are used again on purpose: slot 2 is alive in the new battle too, so an aim
// carried over would still be valid and only a reset gives 0.
TEST_F(KeysPlayTest, ANewBattleAimsAtItsFirstLivingEnemyAgain) {
  StartWithFourCards("蠕行者/护工/蠕行者");
  Fight().CycleKeyTarget(-1);
  ASSERT_EQ(Fight().KeyTarget(), 2);
  Call("Control.EnterFight 蠕行者/护工/蠕行者");
  EXPECT_EQ(Fight().KeyTarget(), 0);
}

struct CoverCase {
  const char* what;
  std::function<void()> cover;
};

// Each cover runs after its own battle has started, so it acts on that battle's nodes. Two enemies
// are alive, which gives the aim somewhere to go: had the step been taken, KeyTarget would be 2
// and not 1.
TEST_F(KeysPlayTest, NoKeyActsOutOfTurnWhileACardIsHeldOrSomethingLiesOverTheBattle) {
  const CoverCase cases[] = {
      {"the enemies' turn", [this] { Fight().canUseCard = false; }},
      {"a card held", [this] { Press(Fight().Hand("Left")[1]->node); }},
      {"an enemy's description", [this] { Press(*Fight().Enemys[1]->Find("EnemyPre")); }},
      {"the relics", [this] { Call("FightCon.ShowRelic"); }},
      {"the tutorial", [this] { Fight().TeachPanel->shown = true; }},
      {"a dialogue", [this] { Call("UI.Show Canvas/DiaPanel"); }},
      {"a reward", [this] { Call("UI.Show Canvas/Reward"); }},
      {"the pile browser", [this] { Call("UI.Show Canvas/CardFightCheck"); }},
  };
  for (const CoverCase& test : cases) {
    SCOPED_TRACE(test.what);
    StartWithFourCards("1/护工/蠕行者");
    test.cover();
    EXPECT_FALSE(Fight().TakesKeys());
    EXPECT_FALSE(Fight().PlayShownCard(0));
    EXPECT_FALSE(Fight().CycleKeyTarget(1));
    EXPECT_FALSE(Fight().EndTurnByKey());
    EXPECT_EQ(Fight().Enemy[1].Blood, 40);
    EXPECT_EQ(Fight().KeyTarget(), 1);
    EXPECT_FALSE(Fight().EnemyActing->shown);
  }
}

TEST_F(KeysPlayTest, TheTurnEndsAsTheButtonEndsItAndOnlyOnce) {
  StartWithFourCards();
  EXPECT_TRUE(Fight().EndTurnByKey());
  EXPECT_FALSE(Fight().canUseCard);
  EXPECT_TRUE(Fight().EnemyActing->shown);
  // No frame has run in between, so it is still not the player's turn and the second press is
  // refused.
  EXPECT_FALSE(Fight().EndTurnByKey());
}

TEST_F(KeysPlayTest, WithoutALivingEnemyNothingIsPlayedOrAimedAt) {
  StartWithFourCards("1/护工/1");
  // Both side slots are empty already, so clearing this name leaves no enemy at all, although the
  // slot's life is untouched. The aim is then -1, and the cards must stay in the hand.
  Fight().Enemy[1].Name.clear();
  EXPECT_EQ(Fight().KeyTarget(), -1);
  EXPECT_FALSE(Fight().PlayShownCard(0));
  EXPECT_FALSE(Fight().CycleKeyTarget(1));
  EXPECT_EQ(HandNames(), (Names{"一", "二"}));
}

}  // namespace
}  // namespace dw
