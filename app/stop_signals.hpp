#pragma once
// While it lives, SIGINT, SIGTERM and SIGHUP no longer end the program on the spot: a thread of its
// own waits for them (nothing runs in a signal handler) and raises a flag the work checks, so that
// the work stops where it chooses and cleans up after itself; PassOn then ends the program by the
// signal, as the signal would have. A signal the program was started to ignore (as under nohup)
// stays ignored. Make it before the threads it guards: they inherit the signals it holds back.
#include <signal.h>

#include <atomic>
#include <thread>

namespace dw {

class StopSignals {
 public:
  StopSignals();
  ~StopSignals() { Release(); }
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // Set once a signal came: stop.
  const std::atomic<bool>& Stop() const { return stop_; }
  // The signal that came, or 0.
  int Caught() const { return caught_; }
  // Ends the program by the signal that came, once the caller has cleaned up; returns when none came
  // (or when the program itself handles it).
  void PassOn();

 private:
  void Watch();
  // Stops the watching thread and lets the signals through again.
  void Release();

  sigset_t watched_;
  sigset_t before_;  // the signals held back before
  int wake_ = 0;     // a watched signal, sent to the watching thread alone to end it
  std::atomic<bool> stop_{false};
  std::atomic<int> caught_{0};
  std::thread watcher_;
  bool released_ = false;
};

}  // namespace dw
