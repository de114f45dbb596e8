#pragma once
// The player's settings in the save folder: read once at launch, tolerantly, and written whole
// again whenever the player changes one. The window file of earlier versions is read when there is
// no settings file yet, and left where it is: the folder is the player's.
#include <functional>
#include <optional>
#include <string>

#include "game/state/save_file.hpp"
#include "game/state/settings_date.hpp"

namespace dw {

class DataDir;

inline constexpr const char* kSettingsFile = "Settings.json";
inline constexpr const char* kOldWindowFile = "Window.json";

// The session's settings. They start as the defaults and are written nowhere until the window keeps
// them: the headless driver and the bot play the same on every machine.
class KeptSettings {
 public:
  using Notify = std::function<void(const std::string&)>;

  SettingsDate values;

  // The settings `saves` keeps, else the defaults; they come into effect with Keep. A damaged file is
  // set aside as NAME.damaged-STAMP, one that cannot be read is kept as it is for the session, one
  // of a newer version is read for what this version knows; a value out of range is brought into
  // range and a window size no display has is left out. `notice` says so, and is empty for nothing.
  SettingsDate Read(DataDir& saves, std::string& notice);
  // From now on the settings read are in effect and are written as they change (those read from the
  // old window file at once); `notify` tells the player when they cannot be written, once a session.
  void Keep(Notify notify);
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
  std::optional<SaveFile> file_;  // with the members of the file read that this version does not know
  SettingsDate read_;
  std::string told_;     // what reading found, for the player
  bool folded_ = false;  // read from the old window file
  bool keeping_ = false;
  Notify notify_;
  bool toldFailure_ = false;
  std::optional<double> unsavedFor_;  // how long a change has waited to be written
};

}  // namespace dw
