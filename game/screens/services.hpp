#pragma once
// What outlives a screen: the data folder, the save folder, the random source, and the content and
// layouts read once at start.
#include <functional>

#include "engine/audio.hpp"
#include "engine/data_dir.hpp"
#include "engine/data_files.hpp"
#include "engine/layouts.hpp"
#include "engine/random.hpp"
#include "game/content/content.hpp"
#include "game/screens/window_control.hpp"
#include "game/state/save_and_load.hpp"
#include "game/state/settings_file.hpp"

namespace dw {

struct Services {
  Services(DataFiles files, DataDir saves, std::uint64_t seed)
      : files(std::move(files)), saves(std::move(saves)), random(seed), runSeed(seed) {}
  DataFiles files;
  DataDir saves;
  Random random;
  // The seed the next new run plays, taken by it: the launch's --seed (or the driver's `seed`) for
  // the first run after it; 0 lets the run draw a seed of its own from `random`.
  std::uint64_t runSeed;
  Content content;
  Layouts layouts;
  // Where sound goes: silent headless; the window puts the mixer here.
  std::unique_ptr<AudioOut> audio = std::make_unique<SilentAudio>();
  // The player's settings (volumes, text and game speed, the window), kept in the save folder
  // between launches once the window keeps them.
  KeptSettings settings;
  // Whether a rewarded-video provider exists: a desktop game has none, so its advert offers are
  // hidden and fate points keep their worth; `--adverts simulated` gives the local simulated one.
  bool adverts = false;
  WindowControl window;  // set by the window
  // Switches screens once the current step (a frame, a driver command) is over.
  std::function<void(ScreenId)> requestSwitch;
  // The notice on show until the player closes it: a screen switch keeps it up on the next screen.
  std::string notice;
};

}  // namespace dw
