// The run's seed: a new run re-seeds the random source with it, so the same seed lays out the same
// run whatever was drawn before; the seed is kept in the run file and shown on the status panel and
// under the settlements' summaries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/record.hpp"
#include "game/picks/card_chose_pre.hpp"
#include "game/picks/relic_pre.hpp"
#include "game/state/save_and_load.hpp"
#include "tests/support/game_fixture.hpp"

namespace dw {
namespace {

class RunSeedTest : public testing_support::GameFixture {
 protected:
  SaveDate& Run() { return Screen().Res.SaveDate; }
  // A new run: no run file, as after a settlement, and the title's draws before it.
  void NewRun(int titleDraws) {
    game_.services.saves.Delete(kRunFile);
    for (int draw = 0; draw < titleDraws; ++draw) game_.services.random.Range(0, 1000);
    OpenGame();
  }
  // What the run drew first: its first map, then a relic offer and a card offer.
  std::vector<std::string> FirstDraws() {
    std::vector<std::string> drawn;
    for (const auto& point : Run().MyList.Entries()) drawn.push_back(RecordToJson(*point));
    Call("Control.GetRelicReward");
    for (const auto& view : At("Canvas/Relic/List").Children()) drawn.push_back(view->Get<RelicPre>()->Relic.Name);
    Call("Control.CardRewardFresh " + Run().Cards.front().Name);
    for (const auto& view : At("Canvas/Reward/FightReward/CardChose").Children())
      drawn.push_back(view->Get<CardChosePre>()->card.CardName);
    return drawn;
  }
  // The seed as the status panel and both settlement panels show it.
  std::vector<std::string> SeedLines() {
    Call("CharDateCheck.CharCheck");
    return {At("@CharDateCheck.Seed").text, At("Canvas/DeadPanel/Settlement/Seed").text,
            At("Canvas/EndPanel/Settlement/Seed").text};
  }
};

TEST_F(RunSeedTest, TheSameSeedLaysOutTheSameRunWhateverWasDrawnBefore) {
  game_.services.runSeed = 4242;
  NewRun(0);
  EXPECT_EQ(Run().Seed, 4242u);
  const std::vector<std::string> first = FirstDraws();
  ASSERT_GT(first.size(), 8u);

  game_.services.runSeed = 4242;
  NewRun(17);
  EXPECT_EQ(FirstDraws(), first);

  game_.services.runSeed = 4243;
  NewRun(0);
  EXPECT_NE(FirstDraws(), first) << "another seed, another run";
}

TEST_F(RunSeedTest, TheLaunchSeedServesOneRunAndLaterRunsDrawTheirsFromTheSource) {
  game_.services.runSeed = 99;
  NewRun(0);
  EXPECT_EQ(Run().Seed, 99u);
  EXPECT_EQ(game_.services.runSeed, 0u) << "taken by the run";
  // The next run's seed is a draw of the random source; a drawn seed is never 0.
  game_.services.random.Script({123456});
  NewRun(0);
  EXPECT_EQ(Run().Seed, 123456u);
  NewRun(0);
  EXPECT_NE(Run().Seed, 0u);
  EXPECT_NE(Run().Seed, 123456u);
}

TEST_F(RunSeedTest, AContinuedRunKeepsAndShowsItsSeedAndLeavesTheNextOnesAlone) {
  game_.services.runSeed = 31337;
  NewRun(0);
  EXPECT_EQ(SeedLines(), std::vector<std::string>(3, "种子 31337"));
  game_.services.runSeed = 5;
  OpenGame();
  EXPECT_FALSE(Run().MyList.empty()) << "the map came back from the file";
  EXPECT_EQ(Run().Seed, 31337u);
  EXPECT_EQ(game_.services.runSeed, 5u) << "still there for the next new run";
  EXPECT_EQ(SeedLines(), std::vector<std::string>(3, "种子 31337"));
}

TEST_F(RunSeedTest, TheSettlementsShowTheSeedBesideTheirSummary) {
  game_.services.runSeed = 777;
  NewRun(0);
  Con().ShowDeadPanel();
  Click("Canvas/DeadPanel/Settle");
  EXPECT_EQ(At("Canvas/DeadPanel/Settlement/Des").text, Control::RunSummary(Run()));
  EXPECT_EQ(At("Canvas/DeadPanel/Settlement/Seed").text, "种子 777");
  EXPECT_TRUE(At("Canvas/DeadPanel/Settlement/Seed").Active());
  At("Canvas/EndPanel").shown = true;  // as an ending shows it
  Call("Control.TrainSettlement");
  EXPECT_EQ(At("Canvas/EndPanel/Settlement/Seed").text, "种子 777");
  EXPECT_TRUE(At("Canvas/EndPanel/Settlement/Seed").Active());
}

TEST_F(RunSeedTest, ARunFileWrittenBeforeSeedsLoadsWithoutOne) {
  SaveDate old;
  old.isHouseRest = true;
  old.playerDate.Gold = 321;
  old.Seed = 8;
  std::string text = RecordToJson(old);
  const std::string member = "\"Seed\":8,";
  const size_t at = text.find(member);
  ASSERT_NE(at, std::string::npos) << text;
  text.erase(at, member.size());

  SaveDate read;
  std::string error;
  ASSERT_TRUE(RecordFromJson(text, read, error)) << error;
  EXPECT_EQ(read.Seed, 0u);
  EXPECT_EQ(read.playerDate.Gold, 321);

  ASSERT_TRUE(game_.services.saves.Write(kRunFile, text, &error)) << error;
  OpenGame();
  EXPECT_TRUE(Run().isHouseRest) << "continued in the hub";
  EXPECT_EQ(Run().playerDate.Gold, 321);
  EXPECT_EQ(Run().Seed, 0u);
  EXPECT_EQ(SeedLines(), std::vector<std::string>(3, "")) << "no seed to show";
}

TEST_F(RunSeedTest, TheSeedIsWrittenWithTheRun) {
  game_.services.runSeed = 2024;
  NewRun(0);
  auto text = game_.services.saves.Read(kRunFile);
  ASSERT_TRUE(text.has_value());
  EXPECT_NE(text->find(",\"Seed\":2024,"), std::string::npos) << *text;
}

}  // namespace
}  // namespace dw
