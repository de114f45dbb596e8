/*
 * Decides the size and mode a window opens with, and writes later changes back to the save folder.
 * Reading rejects unusable records, OpeningSettings weighs the request against the kept record and
 * the fallback, and the keeper then holds the current state. Fullscreen changes are written at
 * once, while resizes wait until they have settled.
 */
#include "app/window/window_settings.hpp"

#include <algorithm>
#include <iostream>

#include "engine/record_read.hpp"

namespace dw {

namespace {

constexpr double kResizeRest = 0.5;  // seconds without a further resize before one is written

bool InBounds(int width, int height) {
  return width >= kMinWindowWidth && height >= kMinWindowHeight && width <= kMaxWindowSide && height <= kMaxWindowSide;
}

// Shrinks by the tighter of the two ratios, so the shape is kept: 2000x1000 in a room of 1000x800
// scales by 0.5, not 0.8. The minimum sides are applied afterwards and win over both the shape and
// the room.
WindowSize FitWithin(WindowSize size, WindowSize room) {
  if (size.w <= room.w && size.h <= room.h) return size;
  const double scale = std::min(static_cast<double>(room.w) / size.w, static_cast<double>(room.h) / size.h);
  return {std::max(kMinWindowWidth, static_cast<int>(size.w * scale)), std::max(kMinWindowHeight, static_cast<int>(size.h * scale))};
}

}  // namespace

// A missing record is no problem: the result is empty and `problem` stays empty too. A record that
// fails to parse or is out of bounds also gives nothing, but with the reason in `problem`.
std::optional<WindowSettings> ReadWindowSettings(const DataDir& saves, std::string& problem) {
  problem.clear();
  const auto text = saves.Read(kWindowSettingsFile);
  if (!text) return std::nullopt;
  WindowSettings settings;
  std::string error;
  if (!RecordFromJson(*text, settings, error)) {
    problem = std::string(kWindowSettingsFile) + " cannot be read (" + error + "); it is ignored and the window opens at its default size";
    return std::nullopt;
  }
  if (!InBounds(settings.Width, settings.Height)) {
    problem = std::string(kWindowSettingsFile) + " keeps a window of " + std::to_string(settings.Width) + "x" +
              std::to_string(settings.Height) + ", which no display shows; it is ignored and the window opens at its default size";
    return std::nullopt;
  }
  return settings;
}

WindowSettings OpeningSettings(const WindowRequest& asked, const std::optional<WindowSettings>& kept, WindowSize fallback,
                               WindowSize room) {
  // An asked size needs both sides positive and is taken as it is, without fitting it to the room.
  // With only one side given, the kept or fallback size applies.
  if (asked.size.w > 0 && asked.size.h > 0) return {asked.fullscreen, asked.size.w, asked.size.h};
  if (!kept) return {asked.fullscreen, fallback.w, fallback.h};
  const WindowSize fitted = FitWithin({kept->Width, kept->Height}, room);
  return {asked.fullscreen || kept->Fullscreen, fitted.w, fitted.h};
}

WindowSettingsKeeper::WindowSettingsKeeper(DataDir* saves, WindowSettings opened) : saves_(saves), settings_(opened) {}

WindowSettingsKeeper::~WindowSettingsKeeper() {
  // A resize made just before closing has not waited out its rest, so it is written here.
  if (unsavedFor_) Write();
}

void WindowSettingsKeeper::SetFullscreen(bool on) {
  settings_.Fullscreen = on;
  Write();
}

void WindowSettingsKeeper::Resized(WindowSize size) {
  // Sizes reported in fullscreen are the display's; ignoring them keeps the size to return to. A
  // repeated size does not restart the wait.
  if (settings_.Fullscreen || (size.w == settings_.Width && size.h == settings_.Height) || !InBounds(size.w, size.h)) return;
  settings_.Width = size.w;
  settings_.Height = size.h;
  // Zero marks a pending write, unlike empty. Each new size restarts the wait, so a long drag ends
  // in one write.
  unsavedFor_ = 0;
}

void WindowSettingsKeeper::Pass(double seconds) {
  if (!unsavedFor_) return;
  *unsavedFor_ += seconds;
  if (*unsavedFor_ >= kResizeRest) Write();
}

void WindowSettingsKeeper::Write() {
  // Cleared before the attempt, so a failed write is reported once and not retried until something
  // changes again.
  unsavedFor_.reset();
  if (!saves_) return;
  std::string error;
  if (!saves_->Write(kWindowSettingsFile, RecordToJson(settings_), &error))
    std::cerr << "dreamward: the window's settings cannot be kept: " << error << "\n";
}

}  // namespace dw

DW_RECORD_IO(dw::WindowSettings)
