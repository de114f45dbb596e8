#pragma once
// Virtual time for one screen. The front end feeds it real frame times, tests and the driver advance
// it by hand; nothing in the game reads the wall clock.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <list>
#include <utility>
#include <vector>

namespace dw {

class Clock;

// A routine that waits between its steps:
//   Routine Show(Clock& clock) { Act(); co_await clock.Wait(0.6f); ActAgain(); }
// It starts at once when called. The Routine object owns it: hand it to `Clock::Keep` to let it run
// to its end (discarding the clock, as a screen switch does, discards its kept routines); a Routine
// dropped while it waits stops there, its later steps never run.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
    // The clock and timer this routine waits on, so that dropping the routine cancels the wait.
    Clock* clock = nullptr;
    std::uint64_t waiting = 0;
  };
  explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine();
  bool Done() const { return !handle_ || handle_.done(); }

 private:
  std::coroutine_handle<promise_type> handle_;
};

class Clock {
 public:
  using Handle = std::uint64_t;

  Clock() = default;
  Clock(const Clock&) = delete;
  Clock& operator=(const Clock&) = delete;
  ~Clock();

  // Game speed: scales every frame's time before timers and per-frame updates see it.
  float timeScale = 1.0f;

  double Now() const { return now_; }
  float FrameTime() const { return frameTime_; }

  // Advances one frame of `seconds` (real time; scaled by timeScale): runs the per-frame updates,
  // then every delayed call, repeating call and waiting routine that has come due, in due order
  // (equal due times in the order they were scheduled), including those scheduled meanwhile. The
  // per-frame updates see Now() at the frame's start, each due call at its own due time, so delays
  // counted from inside a call do not drift with the frame length. Not to be called from inside.
  void Advance(double seconds);

  // Seconds until the next delayed call or waiting routine comes due (repeating calls left out);
  // infinity when none waits.
  double UntilNextDue() const;

  Handle After(double seconds, std::function<void()> call);
  // First call `first` seconds from now, then every `period` seconds (a long frame runs it once per
  // period it covers).
  Handle Every(double first, double period, std::function<void()> call);
  // Runs each frame with the scaled frame time.
  Handle EachFrame(std::function<void(float)> update);
  void Cancel(Handle handle);

  // co_await clock.Wait(s) inside a Routine.
  struct WaitFor {
    Clock& clock;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> handle);
    void await_resume() const noexcept {}
  };
  WaitFor Wait(double seconds) { return WaitFor{*this, seconds}; }
  // Keeps a started routine alive until it finishes or the clock goes.
  void Keep(Routine routine);

 private:
  struct Timer {
    Handle handle;
    double due;
    double period;  // 0: once
    std::function<void()> call;
    std::coroutine_handle<Routine::promise_type> resume;  // a waiting routine, instead of `call`
  };
  Handle Schedule(double due, double period, std::function<void()> call,
                  std::coroutine_handle<Routine::promise_type> resume = {});
  void RunFrameUpdates();

  double now_ = 0;
  float frameTime_ = 0;
  Handle next_ = 1;
  std::vector<Timer> timers_;
  std::vector<std::pair<Handle, std::function<void(float)>>> frames_;
  std::list<Routine> kept_;
};

}  // namespace dw
