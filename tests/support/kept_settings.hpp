#pragma once
// The settings file as the tests look at it: what a save folder keeps, and the window's start that
// brings it into effect.
#include <string>

#include "game/state/settings_file.hpp"

namespace dw::testing_support {

// What the settings file of `saves` holds now; the defaults when there is none.
inline SettingsDate WrittenSettings(DataDir& saves) {
  KeptSettings reader;
  std::string notice;
  return reader.Read(saves, notice);
}

// As the window starts: the settings kept in `saves` come into effect and are kept there.
inline void StartKeeping(KeptSettings& settings, DataDir& saves, KeptSettings::Notify notify = {}) {
  std::string notice;
  settings.Read(saves, notice);
  settings.Keep(std::move(notify));
}

}  // namespace dw::testing_support
