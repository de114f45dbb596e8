#include "tests/support/stop_at_file_event.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace dw::testing_support {

namespace {

// The calls that replace or delete a file (the older ones are missing on some architectures).
constexpr std::array kFileEvents = {
#ifdef SYS_rename
    SYS_rename,
#endif
#ifdef SYS_unlink
    SYS_unlink,
#endif
    SYS_renameat, SYS_renameat2, SYS_unlinkat};

bool IsFileEvent(unsigned long long call) {
  return std::find(kFileEvents.begin(), kFileEvents.end(), static_cast<long>(call)) != kFileEvents.end();
}

}  // namespace

int RunToFileEvent(const std::vector<std::string>& argv, int killAfter) {
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, 1);
    ::dup2(quiet, 2);
    if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(126);  // not allowed here
    ::raise(SIGSTOP);  // the tracer sets its options before the program starts
    ::execv(args[0], args.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // Only the main thread is traced: the game's file events are all made there.
  const long options = PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACEEXEC | PTRACE_O_EXITKILL;
  if (::ptrace(PTRACE_SETOPTIONS, pid, nullptr, options) != 0) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return -1;
  }
  int events = 0;
  unsigned long long call = 0;  // the call the thread is in
  int signal = 0;               // a signal the program is to receive as it goes on
  for (;;) {
    ::ptrace(PTRACE_SYSCALL, pid, nullptr, signal);
    signal = 0;
    if (::waitpid(pid, &status, 0) < 0 || WIFEXITED(status) || WIFSIGNALED(status)) return events;
    if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
      if (status >> 16 == 0) signal = WSTOPSIG(status);  // not the tracer's own stop (the exec): the program's
      continue;
    }
    __ptrace_syscall_info info{};
    if (::ptrace(PTRACE_GET_SYSCALL_INFO, pid, sizeof info, &info) <= 0) continue;
    if (info.op == PTRACE_SYSCALL_INFO_ENTRY) call = info.entry.nr;
    if (info.op != PTRACE_SYSCALL_INFO_EXIT || !IsFileEvent(call) || info.exit.rval != 0) continue;
    if (++events == killAfter) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
      return events;
    }
  }
}

}  // namespace dw::testing_support
