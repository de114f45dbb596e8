/*
 * Changes the player's settings by steps and keeps the panel's texts equal to them. An operation's
 * argument becomes a signed step, the method bounds the result, stores it, refreshes the texts and
 * reports the change to the kept settings. The window's size goes to the window instead, and the
 * texts read it back from there.
 */
#include "game/screens/settings.hpp"

#include <algorithm>
#include <iterator>

#include "engine/operations.hpp"
#include "engine/screen.hpp"
#include "engine/utf8.hpp"

namespace dw {

namespace {

// `value` `how` steps along `steps` (in order), from the first step not below it, kept within them.
int StepAlong(const int* first, const int* last, int value, int how) {
  // With steps 80, 100 and 120, a value of 90 starts at index 1, so -1 gives 80 and +1 gives 120.
  // A value of 130 lies past the end and counts as the last step: 3 - 1 - 1 = 1 gives 100. The
  // list must not be empty, or the clamp has no valid range.
  const auto at = std::lower_bound(first, last, value);
  const long long index = std::distance(first, at) + static_cast<long long>(how) - (at == last ? 1 : 0);
  return first[std::clamp<long long>(index, 0, std::distance(first, last) - 1)];
}

}  // namespace

Settings::Settings(Screen& screen, Node& panel, Services& services, AudioCon& music, std::function<void()> gameSpeedShown)
    : services_(services),
      music_(music),
      gameSpeedShown_(std::move(gameSpeedShown)),
      speedText_(screen.Need(panel, "Speed/Value")),
      scaleText_(screen.Need(panel, "TextScale/Value")),
      gameSpeedText_(screen.Need(panel, "GameSpeed/Value")),
      sizeText_(screen.Need(panel, "WindowSize/Value")),
      fullscreenText_(screen.Need(panel, "Fullscreen/Text")) {
  music_.BGMText = &screen.Need(panel, "Music/Value");
  music_.FightBgmText = &screen.Need(panel, "Battle/Value");
  music_.FreshVolumeTexts();
  Fresh();
  // The callback holds this object's address, so the panel must stay where it is while the clock
  // runs.
  screen.clock.EachFrame([this](float) { Fresh(); });
}

void Settings::TextSpeed(int How) {
  int& speed = services_.settings.values.TextSpeed;
  speed = StepTextSpeed(speed, How);
  Fresh();
  // A step of 0 still goes through StepTextSpeed and is shown, but is not reported as a change.
  if (How != 0) services_.settings.Changed();
}

void Settings::TextScale(int How) {
  int& scale = services_.settings.values.TextScale;
  const int stepped = StepAlong(std::begin(kTextScales), std::end(kTextScales), scale, How);
  if (stepped == scale) return;
  scale = stepped;
  Fresh();
  services_.settings.Changed();
}

void Settings::GameSpeed(int How) {
  int& speed = services_.settings.values.GameSpeed;
  // The sum is taken in long long so that a huge step reaches the bound instead of overflowing
  // int.
  const int stepped = static_cast<int>(std::clamp<long long>(static_cast<long long>(speed) + How, kMinGameSpeed, kMaxGameSpeed));
  if (stepped == speed) return;
  speed = stepped;
  Fresh();
  services_.settings.Changed();
  if (gameSpeedShown_) gameSpeedShown_();
}

void Settings::WindowSize(int How) {
  const WindowControl& window = services_.window;
  if (!window.Present()) return;
  const dw::WindowSize now = window.size(), next = StepWindowSize(window.sizes, now, How);
  // In full screen the resize is requested even when the step lands on the current size.
  if (next != now || window.fullscreen()) window.resize(next);
  Fresh();
}

void Settings::Fresh() {
  const SettingsDate& values = services_.settings.values;
  // Shown as a level, not a rate: with steps of 10, a speed of 30 reads "3".
  speedText_.text = std::to_string(values.TextSpeed / kTextSpeedStep);
  scaleText_.text = std::to_string(values.TextScale) + "%";
  gameSpeedText_.text = "×" + std::to_string(values.GameSpeed);
  const WindowControl& window = services_.window;
  // The live window decides when there is one; the stored value stands in without it.
  const bool full = window.Present() ? window.fullscreen() : values.Fullscreen;
  fullscreenText_.text = full ? "全屏：开" : "全屏：关";
  if (!window.Present()) {
    sizeText_.text = "—";
    return;
  }
  const dw::WindowSize size = window.size();
  sizeText_.text = std::to_string(size.w) + "×" + std::to_string(size.h);
}

void Settings::Register(Operations& operations) {
  const std::pair<const char*, void (Settings::*)(int)> steps[] = {
      {"Settings.TextSpeed", &Settings::TextSpeed},
      {"Settings.TextScale", &Settings::TextScale},
      {"Settings.GameSpeed", &Settings::GameSpeed},
      {"Settings.WindowSize", &Settings::WindowSize},
  };
  for (const auto& [name, step] : steps)
    operations.Add(name, [this, step = step](const OperationArgs& args) { (this->*step)(utf8::LeadingInt(args[0])); }, 1);
  operations.Add("Settings.Fullscreen", [this] {
    if (services_.window.Present()) services_.window.toggleFullscreen();
    Fresh();
  });
}

}  // namespace dw
