#pragma once
// The run history: one record per settled run, in "RunHistory.json" beside the two save files. It is
// a file of its own, so a damaged history never costs the run or the cross-run record anything, and
// a settlement goes on whatever happens to it.
#include <cstddef>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace dw {

class DataDir;
struct GlobalDate;
struct SaveDate;

inline constexpr const char* kHistoryFile = "RunHistory.json";
inline constexpr std::size_t kHistoryKept = 200;

enum class RunEnd { Death, Ending, Training };

struct RunRecord {
  std::string Date;   // the local date and time of the settlement, "2026-12-23 20:15"
  std::string Mode;   // as the mode menu names it
  std::string Left;   // the pair, by the characters of its two decks
  std::string Right;
  int Day = 0;
  int FightCount = 0;
  std::vector<std::string> Relics;
  std::string Ended;  // "death", "ending" or "training"
  std::string Cause;  // who killed the doctor, or the ending reached
  int FatePoint = 0;  // what the settlement paid

  bool operator==(const RunRecord&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("Date", s.Date); v("Mode", s.Mode); v("Left", s.Left); v("Right", s.Right); v("Day", s.Day);
    v("FightCount", s.FightCount); v("Relics", s.Relics); v("Ended", s.Ended); v("Cause", s.Cause);
    v("FatePoint", s.FatePoint);
  }
};

struct RunHistory {
  // The killer of the run whose death screen is up: the death screen forgets it before the run is
  // settled, so it waits here for the settlement.
  std::string Fall;
  std::vector<RunRecord> Runs;  // oldest first

  bool operator==(const RunHistory&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) { v("Fall", s.Fall); v("Runs", s.Runs); }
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
  // moved aside with one notice and a new history begins.
  RunHistory Read();
  // Appends the run being settled and keeps the newest kHistoryKept.
  void Settle(const SaveDate& run, const GlobalDate& global, RunEnd end, const std::string& ending, int points);
  // Keeps the killer until the run is settled.
  void NoteFall(const std::string& killer);

 private:
  // The file's history; true with none when there is no file, false when it is damaged.
  bool Parse(RunHistory& history, std::string& error) const;
  void Write(const RunHistory& history);

  DataDir& saves_;
  Notify notify_;
  std::function<std::string()> now_;
  bool protected_ = false;  // a damaged file that could not be moved aside: never written over
};

}  // namespace dw
