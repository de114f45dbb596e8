#pragma once
// One of the game's save files as a screen reads and writes it, whatever is found in its place. A
// file that is not there is no save. One that cannot be read (a folder or a pipe of its name, a read
// error) is kept as it is for the rest of the session; a damaged one is moved aside, or kept when it
// cannot be moved (damaged_save.hpp); one of a newer version is read for what this version knows.
// Each is told to the player. The members this version does not know are written back unchanged.
#include <functional>
#include <string>

#include "engine/data_dir.hpp"
#include "engine/record.hpp"
#include "game/state/damaged_save.hpp"

namespace dw {

// The form of the save files this version writes, in their last member `Version` (a file without
// one is of form 0, from before forms were counted). Raise it when a member changes its meaning.
inline constexpr int kSaveForm = 1;

class SaveFile {
 public:
  using Notify = std::function<void(const std::string&)>;
  // `called` is what the notices call the file ("存档文件", "设置文件"); `instead` says what the game
  // goes on with when the file is damaged ("本次使用默认进度").
  SaveFile(DataDir& saves, const char* name, const char* called, std::string instead, Notify notify);

  const char* Name() const { return name_; }
  // Whether there is a file to read; one that cannot be read is told of and kept, and is none.
  bool Present();
  // The file read into `into`; false, with `into` untouched, when there is none or it is not whole.
  // A kept file gives nothing without a word: the player was told when it was found.
  template <class T> bool Read(T& into) {
    std::string problem;
    const Outcome outcome = Parse(into, problem);
    Tell(outcome, problem, outcome == Outcome::Read ? into.Version : 0);
    return outcome == Outcome::Read;
  }
  // What reading the file found. Peek reads as Read does, but without a word and without moving or
  // keeping anything: a file that is damaged or cannot be read is left for a later Read to tell of.
  enum class Outcome { Read, None, Kept, Unreadable, Damaged };
  template <class T> Outcome Peek(T& into) {
    std::string problem;
    return Parse(into, problem);
  }
  // Writes `record` in this version's form, with the members of the file last read that this
  // version does not know. False when nothing was written: `error` says why in the player's words,
  // or is empty for a kept file (the player was told when it was found).
  template <class T> bool Write(T& record, std::string& error) {
    error.clear();
    if (saves_.IsProtected(name_)) return false;
    record.Version = kSaveForm;
    return WriteText(RecordToJson(record, unknown_), error);
  }
  // The next write begins a new file: nothing of the one read last is carried into it.
  void Forget() { unknown_ = {}; }

 private:
  // The file's text, or what keeps it from being read.
  Outcome Found(std::string& text, std::string& problem) const;
  bool WriteText(const std::string& text, std::string& error);
  template <class T> Outcome Parse(T& into, std::string& problem) {
    std::string text;
    const Outcome found = Found(text, problem);
    if (found != Outcome::Read) return found;
    UnknownMembers unknown;
    if (!RecordFromJson(text, into, problem, &unknown)) return Outcome::Damaged;
    unknown_ = std::move(unknown);
    return Outcome::Read;
  }
  // Tells the player what was found, and keeps a file that must not be written over.
  void Tell(Outcome outcome, const std::string& problem, int form);

  DataDir& saves_;
  const char* name_;
  const char* called_;
  std::string instead_;
  Notify notify_;
  UnknownMembers unknown_;
  bool toldNewer_ = false;  // a newer file is told of once
};

}  // namespace dw
