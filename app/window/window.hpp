#pragma once
// The game in a window: the loop, the events and the screenshot.
#include <functional>
#include <string>

#include "game/state/save_and_load.hpp"

namespace dw {

class Game;

struct WindowOptions {
  ScreenId screen = ScreenId::Title;  // the screen it opens on
  // Saves what the window shows now as NAME.png in the current folder, with no frame passing;
  // false with why in the second argument.
  using Screenshot = std::function<bool(const std::string& name, std::string& error)>;
  // Runs once the screen is open, before the first frame (driver commands that bring the game to
  // the state a screenshot shows, and may take screenshots on the way).
  std::function<void(Game&, const Screenshot&)> prepare;
  // Called once the window, its renderer and the font are up, before the game is touched: the
  // content may be read meanwhile on another thread. False ends the window (the game cannot start).
  std::function<bool()> ready;
  bool fullscreen = false;
  int width = 0, height = 0;  // 0: a size that fits the display (the canvas size for a screenshot)
  std::string screenshot;     // save the last frame as this PNG
  int frames = 0;             // end after this many frames; 0: when the window is closed
};

// Opens the window and plays until it is closed (or `frames` are drawn). Returns the exit code;
// says why on standard error when there is no display or no font for the game's texts.
int RunWindow(Game& game, const WindowOptions& options);

}  // namespace dw
