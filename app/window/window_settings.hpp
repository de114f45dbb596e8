#pragma once
// The window as the player leaves it, kept in the save folder between launches: full screen or
// not, and the window's size when it is not. (The music volumes are not kept: they last for the
// session.)
#include <optional>
#include <string>

#include "engine/data_dir.hpp"

namespace dw {

inline constexpr const char* kWindowSettingsFile = "Window.json";

// The sizes a kept window may have, in screen coordinates: no smaller than the window lets itself
// be made, and nothing no display has.
inline constexpr int kMinWindowWidth = 320, kMinWindowHeight = 180, kMaxWindowSide = 16384;

struct WindowSize {
  int w = 0, h = 0;
  bool operator==(const WindowSize&) const = default;
};

struct WindowSettings {
  bool Fullscreen = false;
  int Width = 0, Height = 0;  // the window's size when it is not full screen
  template <class S, class V> static void Fields(S& s, V& v) {
    v("Fullscreen", s.Fullscreen);
    v("Width", s.Width);
    v("Height", s.Height);
  }
  bool operator==(const WindowSettings&) const = default;
};

// The kept settings; nothing when none are kept. A file that is damaged or holds a size out of
// bounds is ignored, and `problem` says so in a line for standard error.
std::optional<WindowSettings> ReadWindowSettings(const DataDir& saves, std::string& problem);

// What the command line asks of this launch: full screen, a size (0 x 0 for none).
struct WindowRequest {
  bool fullscreen = false;
  WindowSize size;
};

// How the window opens. An asked size opens a window of that size (full screen only when asked
// too); otherwise the kept settings, their size fitted into `room` (the display) keeping its
// shape; otherwise `fallback`, windowed unless full screen is asked.
WindowSettings OpeningSettings(const WindowRequest& asked, const std::optional<WindowSettings>& kept, WindowSize fallback,
                               WindowSize room);

// Keeps the settings in the save folder as the player changes them: a switch of full screen at
// once, a resize once it has rested for a moment (dragging a border resizes many times a second),
// and whatever is still unsaved when the window closes.
class WindowSettingsKeeper {
 public:
  // `saves` nullptr keeps nothing (a screenshot run). `opened` is how the window opened; it is not
  // written until the player changes it, so the command line's choice holds for its launch only.
  WindowSettingsKeeper(DataDir* saves, WindowSettings opened);
  ~WindowSettingsKeeper();
  WindowSettingsKeeper(const WindowSettingsKeeper&) = delete;
  WindowSettingsKeeper& operator=(const WindowSettingsKeeper&) = delete;

  void SetFullscreen(bool on);
  // The window's size now; ignored in full screen, where the window fills the display.
  void Resized(WindowSize size);
  // The window's time goes on by `seconds`: a resize that has rested is written.
  void Pass(double seconds);
  const WindowSettings& Settings() const { return settings_; }

 private:
  void Write();
  DataDir* saves_;
  WindowSettings settings_;
  std::optional<double> unsavedFor_;  // how long a resize has waited to be written
};

}  // namespace dw
