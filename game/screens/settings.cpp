/*
 * Connects the settings panel's texts to the session's values, which live in Services and AudioCon
 * and so are shared with other code.
 */
#include "game/screens/settings.hpp"

#include <algorithm>

#include "engine/operations.hpp"
#include "engine/screen.hpp"
#include "engine/utf8.hpp"

namespace dw {

Settings::Settings(Screen& screen, Node& panel, Services& services, AudioCon& music)
    : services_(services), music_(music), speedText_(screen.Need(panel, "Speed/Value")) {
  music_.BGMText = &screen.Need(panel, "Music/Value");
  music_.FightBgmText = &screen.Need(panel, "Battle/Value");
  music_.FreshVolumeTexts();
  // A step of 0 keeps a speed already in range and fills in the text.
  TextSpeed(0);
}

void Settings::TextSpeed(int How) {
  // From 50, a step of +1 gives 60, clamped back to 50 and shown as 5.
  services_.textSpeed = std::clamp(services_.textSpeed + 10 * How, 10, 50);
  speedText_.text = std::to_string(services_.textSpeed / 10);
}

void Settings::Register(Operations& operations) {
  operations.Add("Settings.TextSpeed", [this](const OperationArgs& args) { TextSpeed(utf8::LeadingInt(args[0])); }, 1);
  operations.Add("Settings.Fullscreen", [this] {
    if (services_.toggleFullscreen) services_.toggleFullscreen();
  });
}

}  // namespace dw
