#include "app/window/window_settings.hpp"

#include <algorithm>

namespace dw {

namespace {

WindowSize FitWithin(WindowSize size, WindowSize room) {
  if (size.w <= room.w && size.h <= room.h) return size;
  const double scale = std::min(static_cast<double>(room.w) / size.w, static_cast<double>(room.h) / size.h);
  return {std::max(kMinWindowWidth, static_cast<int>(size.w * scale)), std::max(kMinWindowHeight, static_cast<int>(size.h * scale))};
}

}  // namespace

WindowSettings OpeningSettings(const WindowRequest& asked, const SettingsDate& kept, WindowSize fallback, WindowSize room) {
  if (asked.size.w > 0 && asked.size.h > 0) return {asked.fullscreen, asked.size.w, asked.size.h};
  const bool fullscreen = asked.fullscreen || kept.Fullscreen;
  const WindowSize size = WindowSizeInBounds(kept.Width, kept.Height) ? FitWithin({kept.Width, kept.Height}, room) : fallback;
  return {fullscreen, size.w, size.h};
}

WindowKeeper::WindowKeeper(KeptSettings& settings, WindowSettings opened)
    : settings_(settings), fullscreen_(opened.Fullscreen), windowed_{opened.Width, opened.Height} {}

void WindowKeeper::SetFullscreen(bool on) {
  fullscreen_ = on;
  settings_.values.Fullscreen = on;
  settings_.Changed();
}

void WindowKeeper::Resized(WindowSize size) {
  if (fullscreen_ || size == windowed_ || !WindowSizeInBounds(size.w, size.h)) return;
  windowed_ = size;
  settings_.values.Width = size.w;
  settings_.values.Height = size.h;
  settings_.ChangedSoon();
}

}  // namespace dw
