/*
 * Drives the clock by hand with Advance and checks when callbacks and coroutines run, in what
 * order and at what clock time. One-off calls, repeating calls and awaited waits share one scaled
 * timeline, while frame updates run once per Advance, ahead of them. A coroutine here runs up to
 * its first wait when it is called, and the clock resumes it later. Keep hands it over to the
 * clock; otherwise it lives and dies with its Routine object. The callbacks log into local
 * variables by reference, so those must stay alive while the clock advances.
 */
#include "engine/clock.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dw {
namespace {

// Not exact in binary, so sums of frames drift slightly from the waits they should add up to.
constexpr double kFrame = 1.0 / 60;

TEST(ClockTest, FrameUpdatesRunBeforeDueCallsWithTheScaledFrameTime) {
  Clock clock;
  std::vector<std::string> log;
  // Scheduled before the update is registered and due at once, yet it must still come second.
  clock.After(0, [&] { log.push_back("call"); });
  clock.EachFrame([&](float dt) { log.push_back("frame " + std::to_string(dt)); });
  clock.timeScale = 2;
  // 0.25 s at scale 2 is 0.5 s of clock time, and the update receives that scaled value.
  clock.Advance(0.25);
  EXPECT_EQ(log, (std::vector<std::string>{"frame " + std::to_string(0.5f), "call"}));
  EXPECT_FLOAT_EQ(clock.FrameTime(), 0.5f);
  EXPECT_DOUBLE_EQ(clock.Now(), 0.5);
}

TEST(ClockTest, DueCallsRunInDueOrderAndTiesInSchedulingOrder) {
  Clock clock;
  std::string order;
  // Scheduled out of order on purpose. 'c' and 'd' are both due at 0.3, and 'c' goes first because
  // it was scheduled first.
  clock.After(0.3, [&] { order += 'c'; });
  clock.After(0.1, [&] { order += 'a'; });
  clock.After(0.3, [&] { order += 'd'; });
  clock.After(0.2, [&] { order += 'b'; });
  clock.After(1.5, [&] { order += 'e'; });
  clock.Advance(1.0);
  EXPECT_EQ(order, "abcd");
  // Brings the clock to exactly 1.5. A call due at the very end of a frame still belongs to that
  // frame.
  clock.Advance(0.5);
  EXPECT_EQ(order, "abcde");
}

TEST(ClockTest, TimeScaleTwoHalvesTheWait) {
  Clock clock;
  clock.timeScale = 2;
  int calls = 0;
  clock.After(1.0, [&] { ++calls; });
  // 0.4 s counts as 0.8 and leaves the call waiting; the next 0.1 s brings the clock to 1.0.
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
    // Inside a callback Now() is the time the call was due, not the end of the frame, so one long
    // frame still logs separate times.
    at.push_back(clock.Now());
    order += 'r';
  });
  clock.After(0.9, [&] { order += 'x'; });
  clock.Advance(0.4);
  EXPECT_TRUE(at.empty());
  clock.Advance(0.1);
  // This frame spans 0.5 to 1.5 and holds four repeats. The single call at 0.9 must fall between
  // those at 0.75 and 1.0, not before or after the whole batch.
  clock.Advance(1.0);
  EXPECT_EQ(at, (std::vector<double>{0.5, 0.75, 1.0, 1.25, 1.5}));
  EXPECT_EQ(order, "rrxrrr");
}

TEST(ClockTest, CancelFromInsideCallbacks) {
  Clock clock;
  int repeats = 0;
  // Declared ahead of the call because the lambda needs its own handle. It is captured by
  // reference and read only when the lambda runs, after the assignment.
  Clock::Handle repeating = 0;
  repeating = clock.Every(0.1, 0.1, [&] {
    if (++repeats == 3) clock.Cancel(repeating);
  });
  bool later = false;
  const Clock::Handle laterCall = clock.After(0.5, [&] { later = true; });
  // Runs at 0.4 in the same Advance that would reach the call at 0.5, so cancelling must also work
  // on calls already within the current frame.
  clock.After(0.4, [&] { clock.Cancel(laterCall); });
  std::string frames;
  Clock::Handle second = 0;
  const Clock::Handle first = clock.EachFrame([&](float) {
    frames += '1';
    // Removes the next update while the updates are being run: '2' must be left out of this very
    // frame, and '3' must not be skipped with it.
    clock.Cancel(second);
  });
  second = clock.EachFrame([&](float) { frames += '2'; });
  clock.EachFrame([&](float) { frames += '3'; });
  clock.Advance(2.0);
  EXPECT_EQ(repeats, 3);
  EXPECT_FALSE(later);
  EXPECT_EQ(frames, "13");
  clock.Cancel(first);
  clock.Advance(1.0);
  EXPECT_EQ(repeats, 3);
}

TEST(ClockTest, CallsScheduledDuringAdvanceRunInTheSameFrameWhenDue) {
  Clock clock;
  std::vector<std::pair<std::string, double>> log;
  clock.After(0.2, [&] {
    // Delays count from the callback's own time of 0.2, which makes these due at 0.2, 0.7 and 1.1.
    // The last lies past the frame's end at 1.0 and waits for the next one.
    clock.After(0, [&] { log.emplace_back("now", clock.Now()); });
    clock.After(0.5, [&] { log.emplace_back("after 0.5", clock.Now()); });
    clock.After(0.9, [&] { log.emplace_back("next frame", clock.Now()); });
  });
  clock.EachFrame([&](float) {
    // Updates run before the clock moves on, so this call is due at 0.0 and comes first. The test
    // for an empty log keeps the second frame from scheduling another.
    if (log.empty()) clock.After(0, [&] { log.emplace_back("from update", clock.Now()); });
  });
  clock.Advance(1.0);
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0], (std::pair<std::string, double>{"from update", 0.0}));
  EXPECT_EQ(log[1], (std::pair<std::string, double>{"now", 0.2}));
  EXPECT_EQ(log[2].first, "after 0.5");
  // 0.2 + 0.5 in double need not equal the literal 0.7 exactly.
  EXPECT_NEAR(log[2].second, 0.7, 1e-12);
  clock.Advance(0.2);
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[3].first, "next frame");
}

// "act, wait 0.6, act, wait 0.6, act", as the enemies' phase does.
Routine Steps(Clock& clock, std::vector<int>& frames, const int& frame) {
  // Runs within the call itself, before the routine is kept. `frame` is a reference, so each later
  // push reads the number of the frame that resumed the routine.
  frames.push_back(frame);
  co_await clock.Wait(0.6);
  frames.push_back(frame);
  co_await clock.Wait(0.6);
  frames.push_back(frame);
}

TEST(ClockTest, WaitsEndOnTheFrameThatReachesThemDespiteRounding) {
  // Summed in double, 6 frames of 1/60 s fall short of 0.1 and 144 of 2.4.
  const std::vector<double> waits = {0.1, 0.4, 0.5, 0.6, 2.4};
  Clock clock;
  std::vector<int> frames;
  int frame = 0;
  for (double wait : waits) clock.After(wait, [&] { frames.push_back(frame); });
  // `frame` is the number of the Advance in progress, and the callbacks read it by reference: a
  // wait of 0.6 s logs 0.6 * 60 = 36.
  for (frame = 1; frame <= 150; ++frame) clock.Advance(kFrame);
  EXPECT_EQ(frames, (std::vector<int>{6, 24, 30, 36, 144}));
}

TEST(ClockTest, RoutineStepsLandOnTheFramesThatReachTheirWaits) {
  Clock clock;
  std::vector<int> frames;
  int frame = 0;
  clock.Keep(Steps(clock, frames, frame));
  EXPECT_EQ(frames, std::vector<int>{0});
  for (frame = 1; frame <= 100; ++frame) clock.Advance(kFrame);
  // The second wait starts on the frame where the first ended, so 36 + 36 gives 72 with no frame
  // lost in between.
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
  // All three are due at 0.6, and the routine began its wait first. It has therefore pushed its
  // second entry when this call reads the size.
  clock.After(0.6, [&] { order += std::to_string(frames.size()); });
  for (frame = 1; frame <= 36; ++frame) clock.Advance(kFrame);
  // At scale 2 each frame counts for 1/30 s, so 0.6 s takes 18 frames.
  EXPECT_EQ(frames, (std::vector<int>{0, 18, 36}));
  EXPECT_EQ(order, "call 2");
}

// The routine's frame holds its own copy of `token`, so the token expires exactly when the frame is
// destroyed, whether or not the routine ran to its end.
Routine Guarded(Clock& clock, [[maybe_unused]] std::shared_ptr<int> token, bool& finished) {
  co_await clock.Wait(1.0);
  finished = true;
}

// Watches a Guarded routine from outside: `frame` expires with the coroutine's frame, and
// `finished` tells whether it got past its wait. The routine writes to `finished` by reference, so
// this object must outlive it.
struct Watched {
  std::weak_ptr<int> frame;
  bool finished = false;
  Routine Start(Clock& clock) {
    auto token = std::make_shared<int>(1);
    // A weak pointer, so that watching does not itself keep the token alive.
    frame = token;
    return Guarded(clock, std::move(token), finished);
  }
};

TEST(ClockTest, KeptRoutineRunsToItsEndAndIsReleased) {
  Clock clock;
  Watched routine;
  clock.Keep(routine.Start(clock));
  clock.Advance(0.5);
  EXPECT_FALSE(routine.frame.expired());
  // Reaches the full 1.0 s. The clock must release the finished routine within this same Advance.
  clock.Advance(0.5);
  EXPECT_TRUE(routine.finished);
  EXPECT_TRUE(routine.frame.expired());
}

TEST(ClockTest, DroppedRoutineStopsAtItsWait) {
  Clock clock;
  Watched watched;
  {
    Routine routine = watched.Start(clock);
    EXPECT_FALSE(routine.Done());
  }
  EXPECT_TRUE(watched.frame.expired());
  // Passes the time at which the wait would have ended; the clock must not resume a frame that is
  // gone.
  clock.Advance(2.0);
  EXPECT_FALSE(watched.finished);
}

TEST(ClockTest, DestroyingTheClockDiscardsWaitingRoutinesWithoutResumingThem) {
  Watched kept;
  Watched held;
  Watched done;
  // The holders are declared outside the clock's block so that their routines outlive it.
  std::optional<Routine> holder;
  std::optional<Routine> doneHolder;
  {
    Clock clock;
    doneHolder.emplace(done.Start(clock));
    // Finishes `done` before the other two start. They are then halfway through their own waits
    // when the clock is destroyed.
    clock.Advance(1.0);
    clock.Keep(kept.Start(clock));
    holder.emplace(held.Start(clock));
    clock.Advance(0.5);
  }
  EXPECT_TRUE(kept.frame.expired());
  EXPECT_FALSE(kept.finished);
  // Routines held outside outlive the clock, and go with their holders without touching it.
  EXPECT_FALSE(held.frame.expired());
  holder.reset();
  EXPECT_TRUE(held.frame.expired());
  EXPECT_FALSE(held.finished);
  EXPECT_TRUE(done.finished);
  doneHolder.reset();
  EXPECT_TRUE(done.frame.expired());
}

}  // namespace
}  // namespace dw
