#pragma once
// A message the player of the window must see before the game can start (another copy holds the
// save folder, ...): a message box, and words for a terminal on standard error.
#include <string>

namespace dw {

// `box` in the player's words, `message` on standard error for a terminal. Returns `code`, so a
// start that cannot go on can return through it.
int ShowStartProblem(const std::string& message, const std::string& box, int code);

}  // namespace dw
