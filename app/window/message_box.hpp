#pragma once
// A message the player of the window must see before the game can start (another copy holds the
// save folder, ...): a message box, and the same words on standard error.
#include <string>

namespace dw {

// Returns `code`, so a start that cannot go on can return through it.
int ShowStartProblem(const std::string& message, int code);

}  // namespace dw
