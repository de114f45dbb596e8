#pragma once
// The player's settings in the save folder: read once at launch, tolerantly, and written whole
// again whenever the player changes one. The window file of earlier versions is read when there is
// no settings file yet, and left where it is: the folder is the player's.
#include <functional>
#include <optional>
#include <string>

#include "game/state/settings_date.hpp"

namespace dw {

class DataDir;

inline constexpr const char* kSettingsFile = "Settings.json";
inline constexpr const char* kOldWindowFile = "Window.json";

// What a launch finds in the save folder.
struct KeptSettingsRead {
  SettingsDate settings;             // the kept settings; the defaults for what the file lacks or holds wrongly
  std::string notice;                // what the player is told about the file; empty for nothing
  bool writable = true;  // false: a damaged file could not be moved aside, and nothing may write over it
  bool folded = false;   // read from the old window file: the settings file is written at once
};

// A damaged settings file is set aside as NAME.damaged-STAMP and the defaults are used; a value out
// of range is brought into range, a window size no display has is left out; the notice says so.
KeptSettingsRead ReadKeptSettings(DataDir& saves);

// The session's settings. They start as the defaults and are written nowhere until the window keeps
// them: the headless driver and the bot play the same on every machine.
class KeptSettings {
 public:
  using Notify = std::function<void(const std::string&)>;

  SettingsDate values;

  // From now on the settings are `read`'s and are written to `saves` as they change; `notify`
  // tells the player when they cannot be written, once a session.
  void Keep(DataDir& saves, const KeptSettingsRead& read, Notify notify);
  // Writes what is still unwritten; nothing is written after.
  void StopKeeping();
  // The player changed a setting: it is written at once.
  void Changed();
  // Written once no further change has come for a moment (dragging a window's border resizes it
  // many times a second).
  void ChangedSoon();
  // The session's time goes on by `seconds`: a change that has rested is written.
  void Pass(double seconds);

 private:
  void Write();
  DataDir* saves_ = nullptr;
  Notify notify_;
  bool toldFailure_ = false;
  std::optional<double> unsavedFor_;  // how long a change has waited to be written
};

}  // namespace dw
