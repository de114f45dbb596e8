#pragma once
// Runs a program and stops it exactly where a test wants it killed: right after one of its file
// events (a rename that puts a file in place, an unlink that deletes one) has returned, seen
// through ptrace, so the files are as that event left them and nothing after it has run.
#include <string>
#include <vector>

namespace dw::testing_support {

// Runs `argv` (the program first) with its output thrown away. With `killAfter` N > 0 it is killed
// (SIGKILL) as its N-th file event returns; with 0 it runs to its end. Returns the number of file
// events it made, or -1 when it could not be traced.
int RunToFileEvent(const std::vector<std::string>& argv, int killAfter);

}  // namespace dw::testing_support
