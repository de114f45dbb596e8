// What the end of a player turn counts down: the enemies' curse, burn and poison (on an empty slot
// too), the player's states, the temporary values, the turn's counters and the dream's upkeep.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/fight/turns_fixture.hpp"

namespace dw {
namespace {

// Tests plant states in a running battle, end the turn and compare what is left. The countdown
// happens inside EndTurn itself, so checks placed right after it see the result before the enemies
// act. Queued texts have to be read there too, because the battle clock empties the queues as
// frames pass. Frame(2.5) then carries the battle past the enemies' phase, which must be over
// before another EndTurn has an effect.
class TurnsDecayTest : public testing_support::TurnsFixture {
 protected:
  void SetUp() override {
    TurnsFixture::SetUp();
    Start("1/靶子/1");
  }
  // Ends the turn and lets the enemies' phase run out into the next turn.
  void NextTurn() {
    EndTurn();
    Frame(2.5);
  }
};

// The half is a whole number: with the relic a burn of 5 costs 5 + 2 = 7 on the first tick. The
// second tick uses up the last turn, so it costs 5 alone. A third turn end must cost nothing.
TEST_F(TurnsDecayTest, BurnStrikesForTwoTurnsAndTheSunFlareAddsHalf) {
  const struct {
    const char* relic;
    int firstLoss, secondLoss;
    std::vector<std::string> firstTexts;
  } cases[] = {
      {"", 5, 5, {"灼烧"}},
      {"阳炎", 7, 5, {"灼烧", "阳炎"}},  // half the burn while it lasts, nothing after the last tick
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.relic);
    Res().SaveDate.RelicHave.clear();
    if (*c.relic) Hold(c.relic);
    Hold("灰烬重生");  // heals when a burn ends
    Start("1/靶子/1");
    FightCon& fight = Fight();
    XEnemyDate& target = fight.Enemy[1];
    // Kept below the maximum of 1000 so that the 50 life healed at the burn's end can show.
    fight.Blood = 900;
    target.Burn = 5;
    target.BurnRemain = 2;
    target.EffectDate.clear();
    EndTurn();
    EXPECT_EQ(target.Blood, 1000 - c.firstLoss);
    EXPECT_EQ(target.BurnRemain, 1);
    EXPECT_EQ(target.Burn, 5);
    EXPECT_EQ(SlotTexts(1), c.firstTexts);
    EXPECT_EQ(fight.Blood, 900);
    Frame(2.5);
    EndTurn();
    EXPECT_EQ(target.Blood, 1000 - c.firstLoss - c.secondLoss);
    EXPECT_EQ(target.Burn, 0);
    EXPECT_EQ(target.BurnRemain, 0);
    EXPECT_EQ(fight.Blood, 950);  // "燃烧结束" fired once
    Frame(2.5);
    EndTurn();
    EXPECT_EQ(target.Blood, 1000 - c.firstLoss - c.secondLoss);
  }
}

TEST_F(TurnsDecayTest, ACurseBurstsWhenItsCountdownRunsOut) {
  FightCon& fight = Fight();
  XEnemyDate& target = fight.Enemy[1];
  // A curse of 4 on its last turn takes 16 life at once, from 1000 to 984, and leaves no layers
  // behind.
  target.Curse = 4;
  target.CureseRemain = 1;
  target.EffectDate.clear();
  EndTurn();
  EXPECT_EQ(target.Blood, 1000 - 16);
  EXPECT_EQ(target.Curse, 0);
  EXPECT_EQ(target.CureseRemain, 0);
  EXPECT_EQ(SlotTexts(1), std::vector<std::string>{"诅咒爆发"});
}

// Both countdowns go 2, 1, 0 over two turn ends. Running out here must neither give the slot a
// name nor touch the enemy standing in slot 1.
TEST_F(TurnsDecayTest, AnEmptySlotsCountdownsRunOn) {
  FightCon& fight = Fight();
  XEnemyDate& gone = fight.Enemy[0];
  ASSERT_TRUE(gone.Name.empty());
  gone.Curse = 3;
  gone.CureseRemain = 2;
  gone.Burn = 4;
  gone.BurnRemain = 2;
  NextTurn();
  EXPECT_EQ(gone.CureseRemain, 1);
  EXPECT_EQ(gone.BurnRemain, 1);
  NextTurn();
  EXPECT_EQ(gone.Curse, 0);
  EXPECT_EQ(gone.Burn, 0);
  EXPECT_TRUE(gone.Name.empty());
  EXPECT_EQ(fight.Enemy[1].Blood, 1000);
}

TEST_F(TurnsDecayTest, PoisonHurtsThePlayerAndFadesOrVanishesWithTheRelic) {
  const struct {
    const char* relic;
    int poisonLeft;
    bool label;
  } cases[] = {{"", 2, false}, {"百毒不侵", 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.relic);
    Res().SaveDate.RelicHave.clear();
    if (*c.relic) Hold(c.relic);
    Start("1/靶子/1");
    FightCon& fight = Fight();
    fight.PPois = 3;
    EndTurn();
    // The loss equals the poison held before it fades, 3 from 1000. The relic does not spare this
    // loss; it removes the layers that would have remained, 0 instead of 2.
    EXPECT_EQ(fight.Blood, 997);
    EXPECT_EQ(fight.PPois, c.poisonLeft);
    const auto& queued = fight.PEffectWait;
    const bool labelled = std::any_of(queued.begin(), queued.end(), [](const EffectDate& e) { return e.Des == "百毒不侵"; });
    EXPECT_EQ(labelled, c.label);
    Frame(2.5);
  }
}

TEST_F(TurnsDecayTest, ThePlayersOtherStatesCountDownAndBleedingStops) {
  FightCon& fight = Fight();
  fight.PBurn = 2;
  // Bleeding goes from 4 to 0 in a single turn end, while burning and the disabled state lose one
  // layer each.
  fight.PBlood = 4;
  fight.PConfuse = 1;
  fight.PDisabled = 3;
  // Starts at 0 to show that the countdown stops there and does not go negative.
  fight.PFragile = 0;
  fight.PImmune = 2;  // not counted down at the turn end
  EndTurn();
  EXPECT_EQ(fight.PBurn, 1);
  EXPECT_EQ(fight.PBlood, 0);
  EXPECT_EQ(fight.PConfuse, 0);
  EXPECT_EQ(fight.PDisabled, 2);
  EXPECT_EQ(fight.PFragile, 0);
  EXPECT_EQ(fight.PImmune, 2);
}

// The round effect protects Excite, Vigil and Idea only. The turn's counters and names in Special
// are reset in both cases.
TEST_F(TurnsDecayTest, TemporaryValuesGoAtTheTurnEndUnlessKept) {
  for (bool kept : {false, true}) {
    SCOPED_TRACE(kept);
    Start("1/靶子/1");
    FightCon& fight = Fight();
    if (kept) fight.GetRoundEffect("保留临时属性");
    fight.Excite = 3;
    fight.Vigil = 4;
    fight.Idea = 5;
    fight.Special.MadCount = 2;
    fight.Special.LastCardName = "喃喃";
    fight.Special.TurnUseCard = 4;
    fight.Special.EnemyState = "中毒";
    EndTurn();
    EXPECT_EQ(fight.Excite, kept ? 3 : 0);
    EXPECT_EQ(fight.Vigil, kept ? 4 : 0);
    EXPECT_EQ(fight.Idea, kept ? 5 : 0);
    EXPECT_EQ(fight.Special.MadCount, 0);
    EXPECT_EQ(fight.Special.LastCardName, "");
    EXPECT_EQ(fight.Special.TurnUseCard, 0);
    EXPECT_EQ(fight.Special.EnemyState, "");
    Frame(2.5);
    EXPECT_TRUE(fight.RoundEffect.empty());  // the keeping lasts one turn
    EXPECT_EQ(fight.Excite, kept ? 3 : 0);
  }
}

// The first turn end pays 6 of 10 layers and raises the price to 7. The remaining 4 cannot cover
// that, so the layers stop at 0, the dream ends and the price returns to 6.
TEST_F(TurnsDecayTest, TheDreamConsumesItsLayersUntilNoneAreLeft) {
  FightCon& fight = Fight();
  fight.Special.inKillDream = true;
  fight.PDream = 10;
  ASSERT_EQ(fight.Special.DreamCost, 6);
  NextTurn();
  EXPECT_EQ(fight.PDream, 4);
  EXPECT_EQ(fight.Special.DreamCost, 7);
  EXPECT_TRUE(fight.Special.inKillDream);
  NextTurn();
  EXPECT_EQ(fight.PDream, 0);
  EXPECT_EQ(fight.Special.DreamCost, 6);
  EXPECT_FALSE(fight.Special.inKillDream);
  EXPECT_FALSE(fight.Special.inCurseDream);
}

}  // namespace
}  // namespace dw
