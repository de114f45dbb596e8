#include "engine/clock.hpp"

#include <algorithm>
#include <limits>

namespace dw {

namespace {

// Frame times are summed in double: 36 frames of 1/60 s land a hair off 0.6, and must still reach it.
constexpr double kEpsilon = 1e-9;

}  // namespace

Routine::~Routine() {
  if (!handle_) return;
  promise_type& promise = handle_.promise();
  if (promise.clock) promise.clock->Cancel(promise.waiting);
  handle_.destroy();
}

Clock::~Clock() {
  kept_.clear();
  // Routines held elsewhere outlive this clock: they stay suspended until their owners drop them.
  for (Timer& timer : timers_) {
    if (timer.resume) timer.resume.promise().clock = nullptr;
  }
}

double Clock::UntilNextDue() const {
  double next = std::numeric_limits<double>::infinity();
  for (const Timer& timer : timers_)
    if (timer.period <= 0) next = std::min(next, timer.due - now_);
  return std::max(next, 0.0);
}

void Clock::Advance(double seconds) {
  const double scaled = std::max(seconds * timeScale, 0.0);
  frameTime_ = static_cast<float>(scaled);
  const double end = now_ + scaled;
  RunFrameUpdates();
  for (;;) {
    // Timers stay in scheduling order, and min_element takes the first of equals.
    auto next = std::min_element(timers_.begin(), timers_.end(),
                                 [](const Timer& a, const Timer& b) { return a.due < b.due; });
    if (next == timers_.end() || next->due > end + kEpsilon) break;
    now_ = std::min(next->due, end);
    if (next->resume) {
      const auto routine = next->resume;
      timers_.erase(next);
      routine.promise().clock = nullptr;
      routine.resume();
      continue;
    }
    // The call may schedule or cancel (itself too), so it runs from a local and is put back after.
    const Handle handle = next->handle;
    const bool repeats = next->period > 0;
    auto call = std::move(next->call);
    if (repeats) {
      next->due += next->period;
    } else {
      timers_.erase(next);
    }
    call();
    if (!repeats) continue;
    auto again = std::find_if(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.handle == handle; });
    if (again != timers_.end()) again->call = std::move(call);
  }
  now_ = end;
  kept_.remove_if([](const Routine& routine) { return routine.Done(); });
}

void Clock::RunFrameUpdates() {
  // Updates added during this pass start next frame; cancelled ones stop at once.
  std::vector<Handle> order;
  order.reserve(frames_.size());
  for (const auto& entry : frames_) order.push_back(entry.first);
  const auto find = [this](Handle handle) {
    return std::find_if(frames_.begin(), frames_.end(), [&](const auto& entry) { return entry.first == handle; });
  };
  for (Handle handle : order) {
    auto entry = find(handle);
    if (entry == frames_.end()) continue;
    auto update = std::move(entry->second);
    update(frameTime_);
    entry = find(handle);
    if (entry != frames_.end()) entry->second = std::move(update);
  }
}

Clock::Handle Clock::Schedule(double due, double period, std::function<void()> call,
                              std::coroutine_handle<Routine::promise_type> resume) {
  const Handle handle = next_++;
  timers_.push_back(Timer{handle, due, std::max(period, 0.0), std::move(call), resume});
  return handle;
}

Clock::Handle Clock::After(double seconds, std::function<void()> call) {
  return Schedule(now_ + std::max(seconds, 0.0), 0, std::move(call));
}

Clock::Handle Clock::Every(double first, double period, std::function<void()> call) {
  return Schedule(now_ + std::max(first, 0.0), period, std::move(call));
}

Clock::Handle Clock::EachFrame(std::function<void(float)> update) {
  const Handle handle = next_++;
  frames_.emplace_back(handle, std::move(update));
  return handle;
}

void Clock::Cancel(Handle handle) {
  std::erase_if(timers_, [&](const Timer& timer) { return timer.handle == handle; });
  std::erase_if(frames_, [&](const auto& entry) { return entry.first == handle; });
}

void Clock::WaitFor::await_suspend(std::coroutine_handle<Routine::promise_type> handle) {
  handle.promise().clock = &clock;
  handle.promise().waiting = clock.Schedule(clock.now_ + std::max(seconds, 0.0), 0, {}, handle);
}

void Clock::Keep(Routine routine) {
  if (!routine.Done()) kept_.push_back(std::move(routine));
}

}  // namespace dw
