#pragma once
// The bot's report of many runs played side by side: each run's line is written as soon as it and
// every run before it have ended, so the lines come in the order of the runs while only those that
// ended before an earlier one wait; then one summary line of how they ended.
#include <cstddef>
#include <iosfwd>
#include <map>
#include <mutex>
#include <string>

#include "game/bot/bot.hpp"

namespace dw {

class BotReport {
 public:
  explicit BotReport(std::ostream& out) : out_(out) {}

  // The run `index` (counted from 0, each once) has ended. Safe to call from the players' threads.
  void Add(size_t index, const BotRun& run);
  // The lines of runs that ended before an earlier one, waiting for it.
  size_t Waiting() const;
  bool AnyFailed() const;
  // The summary of the runs ended, played in `seconds`; `interrupted` when a signal stopped them.
  std::string Summary(double seconds, bool interrupted) const;

 private:
  mutable std::mutex mutex_;
  std::ostream& out_;
  size_t written_ = 0;                     // the runs whose lines are out
  std::map<size_t, std::string> waiting_;  // the lines of later runs, by run
  std::map<std::string, int> ended_;       // how many runs ended each way
  int failures_ = 0;
};

}  // namespace dw
