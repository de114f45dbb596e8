#pragma once
// The headless driver: one command a line, one JSON line out per command.
#include <functional>
#include <istream>
#include <ostream>
#include <string>

namespace dw {

class Game;

// Saves what the window shows now as NAME.png; false with why in `error`. Headless there is none
// and "screenshot NAME" does nothing.
using TakeScreenshot = std::function<bool(const std::string& name, std::string& error)>;

// Runs every command of `in`; returns the exit code (0 when every command was ok).
int RunDriver(Game& game, std::istream& in, std::ostream& out, TakeScreenshot screenshot = {});

}  // namespace dw
