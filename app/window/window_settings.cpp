/*
 * Chooses the window's opening mode and size, then carries later changes into the player's
 * settings. WindowKeeper starts from that choice, and its setters update the shared settings
 * values before reporting a change.
 */
#include "app/window/window_settings.hpp"

#include <algorithm>

namespace dw {

namespace {

// Only shrinks, by the tighter ratio: 2560 x 1440 in 1280 x 800 gives min(0.5, 0.55) and so 1280 x
// 720. The minimum sides win over the room and the shape.
WindowSize FitWithin(WindowSize size, WindowSize room) {
  if (size.w <= room.w && size.h <= room.h) return size;
  const double scale = std::min(static_cast<double>(room.w) / size.w, static_cast<double>(room.h) / size.h);
  return {std::max(kMinWindowWidth, static_cast<int>(size.w * scale)), std::max(kMinWindowHeight, static_cast<int>(size.h * scale))};
}

// The common shapes of the game's 16:9 canvas, with the 4:3 and 16:10 displays' own sizes.
constexpr WindowSize kOfferedSizes[] = {{1024, 576}, {1024, 768}, {1280, 720},  {1280, 800},  {1366, 768},
                                        {1600, 900}, {1920, 1080}, {2560, 1440}, {3200, 1800}, {3840, 2160}};

}  // namespace

std::vector<WindowSize> WindowSizesWithin(WindowSize room) {
  std::vector<WindowSize> sizes;
  for (const WindowSize size : kOfferedSizes)
    if (size.w <= room.w && size.h <= room.h) sizes.push_back(size);
  if (sizes.empty()) sizes.push_back(room);
  return sizes;
}

WindowSettings OpeningSettings(const WindowRequest& asked, const SettingsDate& kept, WindowSize fallback, WindowSize room) {
  if (asked.size.w > 0 && asked.size.h > 0) return {asked.fullscreen, asked.size.w, asked.size.h};
  const bool fullscreen = asked.fullscreen || kept.Fullscreen;
  // An out-of-bounds kept size is dropped whole, and the fallback is used unfitted.
  const WindowSize size = WindowSizeInBounds(kept.Width, kept.Height) ? FitWithin({kept.Width, kept.Height}, room) : fallback;
  return {fullscreen, size.w, size.h};
}

WindowKeeper::WindowKeeper(KeptSettings& settings, WindowSettings opened)
    : settings_(settings), fullscreen_(opened.Fullscreen), windowed_{opened.Width, opened.Height} {}

// The windowed size stays untouched, ready for the way back.
void WindowKeeper::SetFullscreen(bool on) {
  fullscreen_ = on;
  settings_.values.Fullscreen = on;
  settings_.Changed();
}

void WindowKeeper::Resized(WindowSize size) {
  // A repeated size stops here, so the event echoing a resize already recorded reports no second
  // change.
  if (fullscreen_ || size == windowed_ || !WindowSizeInBounds(size.w, size.h)) return;
  windowed_ = size;
  settings_.values.Width = size.w;
  settings_.values.Height = size.h;
  settings_.ChangedSoon();
}

}  // namespace dw
