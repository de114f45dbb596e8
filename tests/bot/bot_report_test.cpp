// The bot's report writes each run's line as soon as it and the runs before it have ended, in the
// order of the runs whatever order the players end them in, and keeps only the lines that wait.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/bot/bot_report.hpp"

namespace dw {
namespace {

BotRun Ended(size_t index, const std::string& how) {
  BotRun run;
  run.seed = index + 1;
  run.ended = how;
  if (how == "failure") run.failure = "stalled";
  return run;
}

// The seeds of the lines written so far.
std::vector<std::uint64_t> SeedsWritten(const std::string& text) {
  std::vector<std::uint64_t> seeds;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) seeds.push_back(std::stoull(line.substr(line.find(':') + 1)));
  return seeds;
}

TEST(BotReportTest, WritesTheRunsInTheirOrderAsSoonAsTheRunsBeforeHaveEnded) {
  std::ostringstream out;
  BotReport report(out);
  const struct {
    size_t ended;
    std::vector<std::uint64_t> written;
    size_t waiting;
  } steps[] = {
      {2, {}, 1}, {0, {1}, 1}, {1, {1, 2, 3}, 0}, {4, {1, 2, 3}, 1}, {3, {1, 2, 3, 4, 5}, 0},
  };
  for (const auto& step : steps) {
    report.Add(step.ended, Ended(step.ended, "death"));
    EXPECT_EQ(SeedsWritten(out.str()), step.written) << "after run " << step.ended;
    EXPECT_EQ(report.Waiting(), step.waiting) << "after run " << step.ended;
  }
}

// Runs ending in order keep nothing: hundreds of them leave no line waiting.
TEST(BotReportTest, RunsEndingInOrderAreWrittenAtOnce) {
  std::ostringstream out;
  BotReport report(out);
  for (size_t run = 0; run < 300; ++run) {
    report.Add(run, Ended(run, "ending"));
    ASSERT_EQ(report.Waiting(), 0u) << "run " << run;
  }
  EXPECT_EQ(SeedsWritten(out.str()).size(), 300u);
}

TEST(BotReportTest, TheSummaryCountsHowTheRunsEnded) {
  std::ostringstream out;
  BotReport report(out);
  const char* ends[] = {"death", "training", "failure", "death"};
  for (size_t run = 0; run < std::size(ends); ++run) report.Add(run, Ended(run, ends[run]));
  EXPECT_TRUE(report.AnyFailed());
  EXPECT_EQ(report.Summary(2, false),
            "{\"summary\":true,\"runs\":4,\"failures\":1,\"ended\":{\"death\":2,\"failure\":1,\"training\":1},"
            "\"seconds\":2.0,\"runsPerSecond\":2.0}");
  EXPECT_TRUE(report.Summary(2, true).ends_with(",\"interrupted\":true}"));
}

}  // namespace
}  // namespace dw
