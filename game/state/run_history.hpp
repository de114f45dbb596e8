#pragma once
// The run history: one record per settled run, in "RunHistory.json" beside the two save files. It is
// a file of its own, so a damaged history never costs the run or the cross-run record anything, and
// a settlement goes on whatever happens to it.
#include <cstddef>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "engine/record.hpp"
#include "game/state/save_file.hpp"

namespace dw {

class DataDir;
struct GlobalDate;
struct SaveDate;

inline constexpr const char* kHistoryFile = "RunHistory.json";
inline constexpr std::size_t kHistoryKept = 200;

enum class RunEnd { Death, Ending, Training, Abandoned };

struct RunRecord {
  std::string Date;   // the local date and time of the settlement, "2026-12-23 20:15"
  std::string Mode;   // as the mode menu names it
  std::string Left;   // the pair, by the characters of its two decks
  std::string Right;
  int Day = 0;
  int FightCount = 0;
  std::vector<std::string> Relics;
  std::string Ended;  // "death", "ending", "training" or "abandoned" (settled for a new run)
  std::string Cause;  // who killed the doctor, or the ending reached
  int FatePoint = 0;  // what the settlement paid
  std::string RunId;  // the settled run's id: a run is recorded once

  bool operator==(const RunRecord&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("Date", s.Date); v("Mode", s.Mode); v("Left", s.Left); v("Right", s.Right); v("Day", s.Day, kCount);
    v("FightCount", s.FightCount, kCount); v("Relics", s.Relics); v("Ended", s.Ended); v("Cause", s.Cause);
    v("FatePoint", s.FatePoint, kCount); v("RunId", s.RunId);
  }
};

struct RunHistory {
  // The killer of the run whose death screen is up: the death screen forgets it before the run is
  // settled, so it waits here for the settlement.
  std::string Fall;
  std::vector<RunRecord> Runs;  // oldest first
  int Version = 0;  // the form the file was written in; always the last member

  bool operator==(const RunHistory&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) { v("Fall", s.Fall); v("Runs", s.Runs); v("Version", s.Version, kCount); }
};

// The word a record keeps for each way a run ends ("death", ...).
const char* RunEndName(RunEnd end);

// The record of a run being settled, as its records stand. A death is by the cross-run record's
// killer, else by `fall`; an ending is `ending`.
RunRecord SettledRun(const SaveDate& run, const GlobalDate& global, RunEnd end, const std::string& ending,
                     const std::string& fall, std::string date, int points);

// Drops the oldest runs beyond `kept`.
void KeepNewest(std::vector<RunRecord>& runs, std::size_t kept = kHistoryKept);

// "2026-12-23 20:15": the date and time to the minute, and the local one now.
std::string DateTimeText(const std::tm& time);
std::string LocalDateTime();

// Reads and writes the history through the atomic writer of the save folder.
class RunHistoryFile {
 public:
  using Notify = std::function<void(const std::string&)>;
  // `now` gives the date of a settlement (the local time by default; tests pass a fixed one).
  RunHistoryFile(DataDir& saves, Notify notify, std::function<std::string()> now = {});

  // The history (the newest kHistoryKept runs), empty when there is none yet. A damaged file is
  // moved aside with one notice and a new history begins; one that cannot be read is kept as it is.
  RunHistory Read();
  // The record of the run being settled, with the killer the history keeps and the date now.
  RunRecord Settling(const SaveDate& run, const GlobalDate& global, RunEnd end, const std::string& ending, int points);
  // Appends a settled run, unless the history already holds its id (a settlement interrupted after
  // this write is finished again at the next start), and keeps the newest kHistoryKept.
  void Settle(const RunRecord& record);
  // Keeps the killer until the run is settled.
  void NoteFall(const std::string& killer);

 private:
  // The file's history without a word; true with none when there is no file, false when it is
  // damaged or cannot be read (left for Read to tell of).
  bool Parse(RunHistory& history);
  void Write(RunHistory& history);

  DataDir& saves_;
  Notify notify_;
  std::function<std::string()> now_;
  SaveFile file_;
};

}  // namespace dw
