#pragma once
// The player's settings, written to "Settings.json" in the save folder in this field order and
// restored at the next launch. A new setting is one more member and its entry in Fields (with its
// range, for a number).
#include <algorithm>
#include <iterator>
#include <vector>

namespace dw {

// The texts' typewriter and the battles' time scale step within these.
inline constexpr int kMinTextSpeed = 10, kMaxTextSpeed = 50, kTextSpeedStep = 10;
inline constexpr int kMinGameSpeed = 1, kMaxGameSpeed = 3;
// The texts' size on screen, in percent of the layouts' sizes, as the settings offer it.
inline constexpr int kTextScales[] = {100, 125, 150, 175};
inline constexpr int kMinTextScale = kTextScales[0], kMaxTextScale = kTextScales[std::size(kTextScales) - 1];
// The sizes a kept window may have, in screen coordinates: no smaller than the window lets itself
// be made, and nothing no display has.
inline constexpr int kMinWindowWidth = 320, kMinWindowHeight = 180, kMaxWindowSide = 16384;
inline bool WindowSizeInBounds(int width, int height) {
  return width >= kMinWindowWidth && height >= kMinWindowHeight && width <= kMaxWindowSide && height <= kMaxWindowSide;
}

// The text speed `speed` stepped `how` steps faster (slower when negative), within its bounds.
inline int StepTextSpeed(int speed, int how) {
  const long long stepped = speed + static_cast<long long>(kTextSpeedStep) * how;  // no overflow on any step
  return static_cast<int>(std::clamp<long long>(stepped, kMinTextSpeed, kMaxTextSpeed));
}

// The range a number of the settings keeps to, as a rule after its field: a value out of it that is
// read from the file is brought into it, and the player is told under the setting's own name.
struct Within {
  int low, high;
  const char* said;  // the setting as the settings panel names it
};

struct SettingsDate {
  // Each music track's volume, 0 to 1 (the controls step the music and the battle tracks as two
  // groups); empty: the content's starting volumes.
  std::vector<float> Volumes;
  int TextSpeed = 30;  // the dialogues' typewriter, characters per second
  int GameSpeed = 1;   // the battles' and dice boards' time scale
  bool Fullscreen = false;
  int Width = 0, Height = 0;  // the window's size when it is not full screen; 0 x 0 when none is kept
  int TextScale = 100;        // the texts' size, one of kTextScales
  int Version = 0;  // the save form the file was written in (see save_file.hpp); always the last member

  bool operator==(const SettingsDate&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("Volumes", s.Volumes); v("TextSpeed", s.TextSpeed, Within{kMinTextSpeed, kMaxTextSpeed, "文字速度"});
    v("GameSpeed", s.GameSpeed, Within{kMinGameSpeed, kMaxGameSpeed, "战斗速度"});
    v("Fullscreen", s.Fullscreen); v("Width", s.Width); v("Height", s.Height);
    v("TextScale", s.TextScale, Within{kMinTextScale, kMaxTextScale, "文字大小"});
    v("Version", s.Version);
  }
};

}  // namespace dw
