#include "game/screens/settings.hpp"

#include "engine/operations.hpp"
#include "engine/screen.hpp"
#include "engine/utf8.hpp"

namespace dw {

Settings::Settings(Screen& screen, Node& panel, Services& services, AudioCon& music)
    : services_(services), music_(music), speedText_(screen.Need(panel, "Speed/Value")) {
  music_.BGMText = &screen.Need(panel, "Music/Value");
  music_.FightBgmText = &screen.Need(panel, "Battle/Value");
  music_.FreshVolumeTexts();
  TextSpeed(0);
}

void Settings::TextSpeed(int How) {
  int& speed = services_.settings.values.TextSpeed;
  speed = StepTextSpeed(speed, How);
  speedText_.text = std::to_string(speed / kTextSpeedStep);
  if (How != 0) services_.settings.Changed();
}

void Settings::Register(Operations& operations) {
  operations.Add("Settings.TextSpeed", [this](const OperationArgs& args) { TextSpeed(utf8::LeadingInt(args[0])); }, 1);
  operations.Add("Settings.Fullscreen", [this] {
    if (services_.toggleFullscreen) services_.toggleFullscreen();
  });
}

}  // namespace dw
