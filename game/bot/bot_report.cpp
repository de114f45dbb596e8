/*
 * Finished runs arrive from several threads in whatever order they end; the map, sorted by run
 * index, parks each line until its turn, and one mutex guards the counts, the map and the stream.
 */
#include "game/bot/bot_report.hpp"

#include <ostream>

#include "engine/json_out.hpp"

namespace dw {

void BotReport::Add(size_t index, const BotRun& run) {
  // Built before the lock is taken, so threads do not queue for the formatting.
  std::string line = run.ToJson() + "\n";
  const std::lock_guard lock(mutex_);
  ++ended_[run.ended];
  failures_ += run.Failed() ? 1 : 0;
  waiting_.emplace(index, std::move(line));
  // If runs 2 and 1 wait, adding run 0 writes all three and leaves written_ at 3.
  for (auto next = waiting_.begin(); next != waiting_.end() && next->first == written_; next = waiting_.erase(next)) {
    out_ << next->second;
    ++written_;
  }
}

size_t BotReport::Waiting() const {
  const std::lock_guard lock(mutex_);
  return waiting_.size();
}

bool BotReport::AnyFailed() const {
  const std::lock_guard lock(mutex_);
  return failures_ > 0;
}

std::string BotReport::Summary(double seconds, bool interrupted) const {
  const std::lock_guard lock(mutex_);
  // Parked runs have ended too, so they count.
  const size_t runs = written_ + waiting_.size();
  JsonOut out;
  out.BeginObject();
  out.Key("summary");
  out.Bool(true);
  out.Key("runs");
  out.Int(static_cast<std::int64_t>(runs));
  out.Key("failures");
  out.Int(failures_);
  out.Key("ended");
  out.BeginObject();
  for (const auto& [how, count] : ended_) {
    out.Key(how);
    out.Int(count);
  }
  out.EndObject();
  out.Key("seconds");
  out.Float(static_cast<float>(seconds));
  out.Key("runsPerSecond");
  out.Float(static_cast<float>(seconds > 0 ? static_cast<double>(runs) / seconds : 0));
  if (interrupted) {
    out.Key("interrupted");
    out.Bool(true);
  }
  out.EndObject();
  return out.Take();
}

}  // namespace dw
