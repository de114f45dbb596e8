#pragma once
// The settings panel: music and battle-music volumes, the dialogue text speed and fullscreen. What
// the player sets here is kept for the next launch (see KeptSettings).
#include "game/audio/audio_con.hpp"
#include "game/screens/services.hpp"

namespace dw {

class Node;
class Operations;
class Screen;

class Settings {
 public:
  // `panel` holds "Music", "Battle" and "Speed", each with a text "Value" and buttons bound to the
  // operations (AudioCon.BGMCon, AudioCon.FightBGMCon, Settings.TextSpeed with +1 or -1).
  Settings(Screen& screen, Node& panel, Services& services, AudioCon& music);
  // Typewriter speed in characters per second: 10 more or less per step, within 10 and 50.
  void TextSpeed(int How);
  void Register(Operations& operations);

 private:
  Services& services_;
  AudioCon& music_;
  Node& speedText_;
};

}  // namespace dw
