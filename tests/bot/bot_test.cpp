// The bot plays whole runs of every mode from the title screen to their end, and a seed always
// plays the same run.
#include <gtest/gtest.h>

#include "engine/audio.hpp"
#include "game/bot/bot.hpp"
#include "tests/support/game_fixture.hpp"

namespace dw {
namespace {

class BotTest : public testing_support::GameFixture {};

TEST_F(BotTest, PlaysEachModeToItsEnd) {
  Bot bot(game_);
  for (const char* mode : {"病栋", "梦魇", "恶意", "训练"}) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      const BotRun run = bot.Play(seed, mode);
      ASSERT_FALSE(run.Failed()) << run.ToJson();
      EXPECT_EQ(run.mode, mode);
      EXPECT_TRUE(run.ended == "death" || run.ended == "ending" || run.ended == "training") << run.ToJson();
      if (run.ended == "death") {
        EXPECT_FALSE(run.killer.empty()) << run.ToJson();
      }
    }
  }
}

TEST_F(BotTest, TheSameSeedPlaysTheSameRun) {
  Bot bot(game_);
  const std::string first = bot.Play(11, "病栋").ToJson(false);
  bot.Play(12, "梦魇");  // a run between leaves nothing behind
  EXPECT_EQ(bot.Play(11, "病栋").ToJson(false), first);
  EXPECT_NE(bot.Play(13, "病栋").ToJson(false), first);
}

// Runs in a row keep nothing of each other: the sounds the game remembers headless are those of the
// last run alone (thousands of runs kept every sound of each, some thirteen kilobytes a run).
TEST_F(BotTest, ARunKeepsNoSoundOfTheRunsBefore) {
  Bot bot(game_);
  const auto heard = [this] { return static_cast<const SilentAudio&>(*game_.services.audio).sounds; };
  bot.Play(1, "训练");
  const std::vector<std::string> alone = heard();
  ASSERT_FALSE(alone.empty());
  for (std::uint64_t seed = 2; seed <= 200; ++seed) bot.Play(seed, "训练");
  bot.Play(1, "训练");
  EXPECT_EQ(heard(), alone);
}

TEST_F(BotTest, PlaysTheGivenPair) {
  Bot bot(game_);
  const BotRun run = bot.Play(5, "训练", "朽坏+时空");
  EXPECT_EQ(run.pair, "朽坏+时空");
  EXPECT_FALSE(run.Failed()) << run.ToJson();
}

TEST_F(BotTest, AStalledRunIsAFailureNamingWhatItTouched) {
  BotLimits limits;
  limits.maxSteps = 40;  // not enough to leave the title screen's menus and the opening
  Bot bot(game_, limits);
  const BotRun run = bot.Play(1, "病栋");
  ASSERT_TRUE(run.Failed());
  EXPECT_NE(run.failure.find("no end after 40 steps; last touched:"), std::string::npos) << run.failure;
  EXPECT_NE(run.ToJson().find("\"ended\":\"failure\""), std::string::npos);
}

}  // namespace
}  // namespace dw
