// The delayed value commands: run at the next turn start and then forgotten, or early by a card
// and kept; "时光回响" repeats the first, "时空屏障" armours the early run.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/fight/turns_fixture.hpp"

namespace dw {
namespace {

class TurnsDelayedTest : public testing_support::TurnsFixture {
 protected:
  void StartWith(const char* relic) {
    Res().SaveDate.RelicHave.clear();
    if (*relic) Hold(relic);
    Start("1/靶子/1");
    Fight().NextRoundEffect = {"增加力量01", "增加敏捷02"};
  }
  bool PlayerShown(const char* text) {
    const auto& queued = Fight().PEffectWait;
    return std::any_of(queued.begin(), queued.end(), [&](const EffectDate& e) { return e.Des == text; });
  }
};

TEST_F(TurnsDelayedTest, TheTurnStartRunsThemOnceAndTheEchoRepeatsTheFirst) {
  const struct {
    const char* relic;
    int str, agi;
  } cases[] = {{"", 1, 2}, {"时光回响", 2, 2}};  // with the echo: first, second, first
  for (const auto& c : cases) {
    SCOPED_TRACE(c.relic);
    StartWith(c.relic);
    FightCon& fight = Fight();
    const int str = fight.Str, agi = fight.Agi;
    EndTurn();
    EXPECT_EQ(fight.Str, str);  // nothing before the turn starts
    Frame(2.5);
    EXPECT_EQ(fight.Str, str + c.str);
    EXPECT_EQ(fight.Agi, agi + c.agi);
    EXPECT_TRUE(fight.NextRoundEffect.empty());
    EndTurn();
    Frame(2.5);
    EXPECT_EQ(fight.Str, str + c.str);
  }
}

TEST_F(TurnsDelayedTest, AnEarlyRunKeepsThemForTheTurnStart) {
  StartWith("时光回响");
  FightCon& fight = Fight();
  const int str = fight.Str, agi = fight.Agi;
  fight.TriggerTimeEffect();
  EXPECT_EQ(fight.Str, str + 2);
  EXPECT_EQ(fight.Agi, agi + 2);
  EXPECT_EQ(fight.NextRoundEffect.size(), 2u);
  EXPECT_EQ(fight.Arm, 0);
  EndTurn();
  Frame(2.5);
  EXPECT_EQ(fight.Str, str + 4);
  EXPECT_EQ(fight.Agi, agi + 4);
}

TEST_F(TurnsDelayedTest, TheBarrierArmoursTheEarlyRunAndTheTurnStartOnce) {
  StartWith("时空屏障");
  FightCon& fight = Fight();
  fight.TriggerTimeEffect();
  EXPECT_EQ(fight.Arm, 6);
  EXPECT_TRUE(PlayerShown("时空屏障"));
  // At the turn start the barrier's reaction gives its armour; the run of the commands does not.
  EndTurn();
  Frame(2.5);
  EXPECT_EQ(fight.Arm, 6);
  fight.PEffectWait.clear();
  fight.TriggerTimeEffect();  // nothing waits any more
  EXPECT_EQ(fight.Arm, 6);
  EXPECT_FALSE(PlayerShown("时空屏障"));
}

}  // namespace
}  // namespace dw
