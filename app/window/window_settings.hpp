#pragma once
// How the window opens and what of it the player's settings keep between launches: full screen or
// not, and the window's size when it is not.
#include <vector>

#include "game/screens/window_control.hpp"
#include "game/state/settings_file.hpp"

namespace dw {

struct WindowSettings {
  bool Fullscreen = false;
  int Width = 0, Height = 0;  // the window's size when it is not full screen
  bool operator==(const WindowSettings&) const = default;
};

// What the command line asks of this launch: full screen, a size (0 x 0 for none).
struct WindowRequest {
  bool fullscreen = false;
  WindowSize size;
};

// How the window opens. An asked size opens a window of that size (full screen only when asked
// too); otherwise the kept settings, a kept size fitted into `room` (the display) keeping its
// shape, else `fallback`.
WindowSettings OpeningSettings(const WindowRequest& asked, const SettingsDate& kept, WindowSize fallback, WindowSize room);

// The window sizes the settings offer that `room` (the display's) has room for, smallest first;
// `room` itself when none of them fits.
std::vector<WindowSize> WindowSizesWithin(WindowSize room);

// Follows the window as the player changes it and keeps that in the settings: a switch of full
// screen at once, a resize once it has rested. How the window opened is not kept: the command
// line's choice holds for its launch only.
class WindowKeeper {
 public:
  WindowKeeper(KeptSettings& settings, WindowSettings opened);

  void SetFullscreen(bool on);
  // The window's size now; ignored in full screen, where the window fills the display.
  void Resized(WindowSize size);
  // The size the window goes back to from full screen.
  WindowSize Windowed() const { return windowed_; }
  bool Fullscreen() const { return fullscreen_; }

 private:
  KeptSettings& settings_;
  bool fullscreen_;
  WindowSize windowed_;
};

}  // namespace dw
