#pragma once
// The headless driver: one command a line, one JSON line out per command.
#include <istream>
#include <ostream>

namespace dw {

class Game;

// Runs every command of `in`; returns the exit code (0 when every command was ok).
int RunDriver(Game& game, std::istream& in, std::ostream& out);

}  // namespace dw
