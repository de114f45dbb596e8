#include "engine/clock.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace dw {
namespace {

constexpr double kFrame = 1.0 / 60;

TEST(ClockTest, FrameUpdatesRunBeforeDueCallsWithTheScaledFrameTime) {
  Clock clock;
  std::vector<std::string> log;
  clock.After(0, [&] { log.push_back("call"); });
  clock.EachFrame([&](float dt) { log.push_back("frame " + std::to_string(dt)); });
  clock.timeScale = 2;
  clock.Advance(0.25);
  EXPECT_EQ(log, (std::vector<std::string>{"frame " + std::to_string(0.5f), "call"}));
  EXPECT_FLOAT_EQ(clock.FrameTime(), 0.5f);
  EXPECT_DOUBLE_EQ(clock.Now(), 0.5);
}

TEST(ClockTest, DueCallsRunInDueOrderAndTiesInSchedulingOrder) {
  Clock clock;
  std::string order;
  clock.After(0.3, [&] { order += 'c'; });
  clock.After(0.1, [&] { order += 'a'; });
  clock.After(0.3, [&] { order += 'd'; });
  clock.After(0.2, [&] { order += 'b'; });
  clock.After(1.5, [&] { order += 'e'; });
  clock.Advance(1.0);
  EXPECT_EQ(order, "abcd");
  clock.Advance(0.5);
  EXPECT_EQ(order, "abcde");
}

TEST(ClockTest, TimeScaleTwoHalvesTheWait) {
  Clock clock;
  clock.timeScale = 2;
  int calls = 0;
  clock.After(1.0, [&] { ++calls; });
  clock.Advance(0.4);
  EXPECT_EQ(calls, 0);
  clock.Advance(0.1);
  EXPECT_EQ(calls, 1);
}

TEST(ClockTest, RepeatingCallFiresOncePerPeriodEvenInOneLongFrame) {
  Clock clock;
  std::vector<double> at;
  std::string order;
  clock.Every(0.5, 0.25, [&] {
    at.push_back(clock.Now());
    order += 'r';
  });
  clock.After(0.9, [&] { order += 'x'; });
  clock.Advance(0.4);
  EXPECT_TRUE(at.empty());
  clock.Advance(0.1);
  clock.Advance(1.0);
  EXPECT_EQ(at, (std::vector<double>{0.5, 0.75, 1.0, 1.25, 1.5}));
  EXPECT_EQ(order, "rrxrrr");
}

TEST(ClockTest, CancelFromInsideCallbacks) {
  Clock clock;
  int repeats = 0;
  Clock::Handle repeating = 0;
  repeating = clock.Every(0.1, 0.1, [&] {
    if (++repeats == 3) clock.Cancel(repeating);
  });
  bool later = false;
  const Clock::Handle laterCall = clock.After(0.5, [&] { later = true; });
  clock.After(0.4, [&] { clock.Cancel(laterCall); });
  int frames = 0;
  Clock::Handle second = 0;
  const Clock::Handle first = clock.EachFrame([&](float) { clock.Cancel(second); });
  second = clock.EachFrame([&](float) { ++frames; });
  clock.Advance(2.0);
  EXPECT_EQ(repeats, 3);
  EXPECT_FALSE(later);
  EXPECT_EQ(frames, 0);
  clock.Cancel(first);
  clock.Advance(1.0);
  EXPECT_EQ(repeats, 3);
}

TEST(ClockTest, CallsScheduledDuringAdvanceRunInTheSameFrameWhenDue) {
  Clock clock;
  std::vector<std::pair<std::string, double>> log;
  clock.After(0.2, [&] {
    clock.After(0, [&] { log.emplace_back("now", clock.Now()); });
    clock.After(0.5, [&] { log.emplace_back("after 0.5", clock.Now()); });
    clock.After(0.9, [&] { log.emplace_back("next frame", clock.Now()); });
  });
  clock.EachFrame([&](float) {
    if (log.empty()) clock.After(0, [&] { log.emplace_back("from update", clock.Now()); });
  });
  clock.Advance(1.0);
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0], (std::pair<std::string, double>{"from update", 0.0}));
  EXPECT_EQ(log[1], (std::pair<std::string, double>{"now", 0.2}));
  EXPECT_EQ(log[2].first, "after 0.5");
  EXPECT_NEAR(log[2].second, 0.7, 1e-12);
  clock.Advance(0.2);
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[3].first, "next frame");
}

// "act, wait 0.6, act, wait 0.6, act", as the enemies' phase does.
Routine Steps(Clock& clock, std::vector<int>& frames, const int& frame) {
  frames.push_back(frame);
  co_await clock.Wait(0.6);
  frames.push_back(frame);
  co_await clock.Wait(0.6);
  frames.push_back(frame);
}

TEST(ClockTest, RoutineStepsLandOnTheFramesThatReachTheirWaits) {
  Clock clock;
  std::vector<int> frames;
  int frame = 0;
  clock.Keep(Steps(clock, frames, frame));
  EXPECT_EQ(frames, std::vector<int>{0});
  for (frame = 1; frame <= 100; ++frame) clock.Advance(kFrame);
  EXPECT_EQ(frames, (std::vector<int>{0, 36, 72}));
}

TEST(ClockTest, RoutineWaitsAreScaledAndOrderedWithOtherCalls) {
  Clock clock;
  clock.timeScale = 2;
  std::vector<int> frames;
  int frame = 0;
  std::string order;
  clock.Keep(Steps(clock, frames, frame));
  clock.After(0.6, [&] { order += "call "; });
  clock.After(0.6, [&] { order += std::to_string(frames.size()); });
  for (frame = 1; frame <= 36; ++frame) clock.Advance(kFrame);
  EXPECT_EQ(frames, (std::vector<int>{0, 18, 36}));
  EXPECT_EQ(order, "call 2");
}

// Marks when the routine's frame is destroyed, whether or not it ran to its end.
struct Alive {
  bool& flag;
  explicit Alive(bool& f) : flag(f) { flag = true; }
  ~Alive() { flag = false; }
};

Routine Guarded(Clock& clock, bool& alive, bool& finished) {
  Alive guard(alive);
  co_await clock.Wait(1.0);
  finished = true;
}

TEST(ClockTest, KeptRoutineRunsToItsEndAndIsReleased) {
  Clock clock;
  bool alive = false;
  bool finished = false;
  clock.Keep(Guarded(clock, alive, finished));
  EXPECT_TRUE(alive);
  clock.Advance(1.0);
  EXPECT_TRUE(finished);
  EXPECT_FALSE(alive);
}

TEST(ClockTest, DroppedRoutineStopsAtItsWait) {
  Clock clock;
  bool alive = false;
  bool finished = false;
  {
    Routine routine = Guarded(clock, alive, finished);
    EXPECT_FALSE(routine.Done());
  }
  EXPECT_FALSE(alive);
  clock.Advance(2.0);
  EXPECT_FALSE(finished);
}

TEST(ClockTest, DestroyingTheClockDiscardsWaitingRoutinesWithoutResumingThem) {
  bool keptAlive = false;
  bool keptFinished = false;
  bool heldAlive = false;
  bool heldFinished = false;
  std::optional<Routine> held;
  {
    Clock clock;
    clock.Keep(Guarded(clock, keptAlive, keptFinished));
    held.emplace(Guarded(clock, heldAlive, heldFinished));
    clock.Advance(0.5);
  }
  EXPECT_FALSE(keptAlive);
  EXPECT_FALSE(keptFinished);
  // A routine held outside outlives the clock suspended, and goes with its holder.
  EXPECT_TRUE(heldAlive);
  held.reset();
  EXPECT_FALSE(heldAlive);
  EXPECT_FALSE(heldFinished);
}

}  // namespace
}  // namespace dw
