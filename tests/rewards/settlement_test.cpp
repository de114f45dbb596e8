// The three settlements, the advert that doubles the last one and the reward panel that pays it.
#include <string>

#include "game/run/reward_true.hpp"
#include "game/state/save_and_load.hpp"
#include "tests/rewards/reward_fixture.hpp"

namespace dw::testing_support {
namespace {

// Every test starts from known global values and an existing run file, calls a settlement or the
// reward panel, and checks the points, the texts and what was saved. Doubling runs in a fixed
// order: a settlement pays and leaves its amount, ADDouble starts the advert with that amount in
// Reward.FateGive, confirming opens the reward panel, and RewardTrue.Chose adds the points.
class SettlementTest : public RewardFixture {
 protected:
  void SetUp() override {
    RewardFixture::SetUp();
    if (HasFatalFailure()) return;
    // Starting at 7 rather than 0 shows that a settlement adds to the points instead of replacing
    // them.
    Global().FatePoint = 7;
    Global().isDeadRe = true;
    Global().WhoKill = "梦魇";
    // The two values differ so that the tests can tell whether a settlement copied the first over
    // the second: a death ends at 100, an ending stays at 2000.
    Global().TimelyGodBlood = 100;
    Global().GodBlood = 2000;
    game_.services.saves.Write(kRunFile, "{}");
  }
  // The same relic is added repeatedly; the settlement counts entries, not different names.
  void PlayRun(int fights, int relics) {
    Run().FightCount = fights;
    for (int i = 0; i < relics; ++i) Run().RelicHave.push_back(Relic("铜铃"));
  }
  bool RunFileLeft() { return game_.services.saves.Exists(kRunFile); }
  // Parses the saved file, so a change made in memory but never written is caught. A missing or
  // unreadable file fails the expectation.
  GlobalDate WrittenGlobal() {
    GlobalDate written;
    std::string error;
    auto text = game_.services.saves.Read(kGlobalFile);
    EXPECT_TRUE(text && RecordFromJson(*text, written, error)) << error;
    return written;
  }
};

constexpr const char* kTenAndFive = "本轮游戏中\n你共进行了[10]场战斗\n收集了[5]件遗物\n\n共计获得[120]命运点数";

TEST_F(SettlementTest, ADeathSettlesTheRunAndCarriesTheGodsWound) {
  PlayRun(10, 5);
  Call("Control.Settlement");
  EXPECT_TRUE(At("Canvas/DeadPanel/Settlement").shown);
  EXPECT_EQ(At("Canvas/DeadPanel/Settlement/Des").text, kTenAndFive);
  // 7 points at the start plus the 120 of this run.
  EXPECT_EQ(Global().FatePoint, 127);
  EXPECT_EQ(Con().DoubleFateTimely, 120);
  EXPECT_FALSE(Global().isDeadRe);
  EXPECT_EQ(Global().WhoKill, "");
  EXPECT_EQ(Global().GodBlood, 100);
  EXPECT_FALSE(RunFileLeft());
  const GlobalDate written = WrittenGlobal();
  EXPECT_EQ(written.FatePoint, 127);
  EXPECT_EQ(written.GodBlood, 100);
}

TEST_F(SettlementTest, AnEndingSettlesTheSameButLeavesTheGodAlone) {
  PlayRun(10, 5);
  Call("Control.EndSettlement");
  EXPECT_TRUE(At("Canvas/EndPanel/Settlement").shown);
  EXPECT_EQ(At("Canvas/EndPanel/Settlement/Des").text, kTenAndFive);
  EXPECT_EQ(Global().FatePoint, 127);
  EXPECT_EQ(Global().GodBlood, 2000);
  EXPECT_FALSE(Global().isDeadRe);
  EXPECT_FALSE(RunFileLeft());
}

TEST_F(SettlementTest, AnEmptyRunPaysNothingButIsStillOver) {
  Call("Control.Settlement");
  EXPECT_EQ(At("Canvas/DeadPanel/Settlement/Des").text,
            "本轮游戏中\n你共进行了[0]场战斗\n收集了[0]件遗物\n\n共计获得[0]命运点数");
  EXPECT_EQ(Global().FatePoint, 7);
  EXPECT_FALSE(RunFileLeft());
  Call("Control.ADDouble");  // nothing to double
  EXPECT_FALSE(Screen().Advert.Playing());
}

TEST_F(SettlementTest, TrainingPaysAHundredAndItsDoublingAHundredMore) {
  // The fights and relics are there to show that they do not matter: training pays a flat 100, so
  // 7 becomes 107.
  PlayRun(3, 2);
  At("Canvas/EndPanel").shown = true;  // as the training's ending shows it
  Call("Control.TrainSettlement");
  EXPECT_EQ(At("Canvas/EndPanel/Settlement/Des").text, "你通过了这次训练\n\n共计获得[100]命运点数");
  EXPECT_EQ(Global().FatePoint, 107);
  EXPECT_FALSE(RunFileLeft());

  Click(At("Canvas/EndPanel/Settlement/ADDouble"));
  ASSERT_TRUE(Screen().Advert.Playing());
  // The amount is set while the advert still plays, but the points stay at 107 until Chose pays
  // them and makes 207.
  EXPECT_EQ(Screen().Reward.FateGive, 100);
  ASSERT_TRUE(Screen().Advert.Confirm());
  EXPECT_TRUE(At("Canvas/RewardTrue").shown);
  Call("RewardTrue.Chose");
  EXPECT_EQ(Global().FatePoint, 207);
  Call("Control.ADDouble");  // a settlement is doubled once
  EXPECT_FALSE(Screen().Advert.Playing());
}

TEST_F(SettlementTest, AClosedDoublingAdvertLeavesNothingToPayLater) {
  Call("Control.TrainSettlement");
  Call("Control.ADDouble");
  ASSERT_TRUE(Screen().Advert.Decline());
  // The pending amount must be cleared on decline, or the next use of the reward panel would pay
  // it. The settlement's own amount survives, so the advert can start again.
  EXPECT_EQ(Screen().Reward.FateGive, 0);
  Call("Control.ADDouble");  // may be tried again
  EXPECT_TRUE(Screen().Advert.Playing());
}

TEST_F(SettlementTest, TheRewardPanelPaysBothAmountsAndForgetsThem) {
  Screen().Reward.FateGive = 12;
  Call("RewardTrue.SetValueTo50");
  Call("RewardTrue.Chose");
  // 12 from FateGive and 50 from the advert's amount make 62. Both are then reset, so a second
  // Chose would have nothing left to pay.
  EXPECT_EQ(Global().FatePoint, 7 + 62);
  EXPECT_EQ(Screen().Reward.FateGive, 0);
  EXPECT_EQ(Screen().Reward.ADFateGive, 0);
  EXPECT_EQ(WrittenGlobal().FatePoint, 69);
}

}  // namespace
}  // namespace dw::testing_support
