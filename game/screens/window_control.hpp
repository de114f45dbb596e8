#pragma once
// What the settings panel may do to the window. Empty without one (headless, the bot): the panel
// then shows no window size and its window controls do nothing.
#include <algorithm>
#include <functional>
#include <vector>

namespace dw {

struct WindowSize {
  int w = 0, h = 0;
  bool operator==(const WindowSize&) const = default;
  auto operator<=>(const WindowSize&) const = default;
};

struct WindowControl {
  std::function<void()> toggleFullscreen;
  std::function<bool()> fullscreen;
  std::function<WindowSize()> size;         // the window's size when it is not full screen
  std::function<void(WindowSize)> resize;   // leaves full screen for a window of that size
  std::vector<WindowSize> sizes;            // the sizes the display has room for, smallest first

  bool Present() const { return static_cast<bool>(toggleFullscreen); }
};

// The size of `sizes` (smallest first) one step larger than `now` (`how` > 0) or smaller (`how` < 0);
// `now` itself when there is none that way. `now` need not be one of them: a window the player
// dragged to any size steps to the next listed one.
inline WindowSize StepWindowSize(const std::vector<WindowSize>& sizes, WindowSize now, int how) {
  if (how > 0) {
    const auto larger = std::find_if(sizes.begin(), sizes.end(), [now](WindowSize s) { return s > now; });
    return larger == sizes.end() ? now : *larger;
  }
  if (how < 0) {
    const auto smaller = std::find_if(sizes.rbegin(), sizes.rend(), [now](WindowSize s) { return s < now; });
    return smaller == sizes.rend() ? now : *smaller;
  }
  return now;
}

}  // namespace dw
