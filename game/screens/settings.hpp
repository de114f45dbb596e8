#pragma once
// The settings panel: music and battle-music volumes, the dialogue text speed, the text size, the
// battle speed, the window's size and full screen. Each change is in effect at once and is kept for
// the next launch (see KeptSettings).
#include <functional>

#include "game/audio/audio_con.hpp"
#include "game/screens/services.hpp"

namespace dw {

class Node;
class Operations;
class Screen;

class Settings {
 public:
  // `panel` holds the rows "Music", "Battle", "Speed", "TextScale", "GameSpeed" and "WindowSize",
  // each with a text "Value" between buttons "Down" and "Up" bound to AudioCon.BGMCon,
  // AudioCon.FightBGMCon, Settings.TextSpeed, Settings.TextScale, Settings.GameSpeed and
  // Settings.WindowSize with -1 or +1, and the button "Fullscreen" (Settings.Fullscreen) with its
  // text "Text". `gameSpeedShown` runs after a change of the battle speed: the game screen's own
  // speed controls show it.
  Settings(Screen& screen, Node& panel, Services& services, AudioCon& music, std::function<void()> gameSpeedShown = {});
  // Typewriter speed in characters per second: 10 more or less per step, within 10 and 50.
  void TextSpeed(int How);
  // The text size one step of kTextScales larger or smaller, stopping at the ends.
  void TextScale(int How);
  // The battles' and dice boards' time scale, one step within its bounds.
  void GameSpeed(int How);
  // The window one offered size larger or smaller.
  void WindowSize(int How);
  void Register(Operations& operations);

 private:
  void Fresh();  // every value shown as it is now (full screen and the size also change by F11 and dragging)
  Services& services_;
  AudioCon& music_;
  std::function<void()> gameSpeedShown_;
  Node& speedText_;
  Node& scaleText_;
  Node& gameSpeedText_;
  Node& sizeText_;
  Node& fullscreenText_;
};

}  // namespace dw
