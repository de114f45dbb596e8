#include "app/stop_signals.hpp"

#include <pthread.h>
#include <unistd.h>

namespace dw {

StopSignals::StopSignals() {
  sigemptyset(&watched_);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction action {};
    if (::sigaction(signal, nullptr, &action) != 0 || action.sa_handler == SIG_IGN) continue;
    sigaddset(&watched_, signal);
    wake_ = signal;
  }
  ::pthread_sigmask(SIG_BLOCK, &watched_, &before_);
  if (wake_) watcher_ = std::thread([this] { Watch(); });
}

void StopSignals::Watch() {
  for (;;) {
    siginfo_t info{};
    const int signal = ::sigwaitinfo(&watched_, &info);
    if (signal < 0) continue;  // interrupted by a signal nobody watches
    // The wake-up Release sends this thread alone comes from this process; a real signal does not.
    if (info.si_code == SI_TKILL && info.si_pid == ::getpid()) return;
    caught_ = signal;
    stop_ = true;
    return;
  }
}

void StopSignals::Release() {
  if (released_) return;
  released_ = true;
  if (watcher_.joinable()) {
    if (!stop_) ::pthread_kill(watcher_.native_handle(), wake_);
    watcher_.join();
  }
  // A signal that came after the watcher ended is still pending: it is delivered here, as it would
  // have been without us.
  ::pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

void StopSignals::PassOn() {
  if (!caught_) return;
  Release();
  sigset_t caught;
  sigemptyset(&caught);
  sigaddset(&caught, caught_);
  ::pthread_sigmask(SIG_UNBLOCK, &caught, nullptr);
  ::raise(caught_);
}

}  // namespace dw
