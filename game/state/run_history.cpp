#include "game/state/run_history.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/data_dir.hpp"
#include "engine/record.hpp"
#include "engine/record_read.hpp"
#include "game/state/global_date.hpp"
#include "game/state/save_date.hpp"

DW_RECORD_IO(dw::RunHistory)

namespace dw {

namespace {

constexpr std::array<std::pair<RunEnd, const char*>, 4> kRunEnds = {{
    {RunEnd::Death, "death"},
    {RunEnd::Ending, "ending"},
    {RunEnd::Training, "training"},
    {RunEnd::Abandoned, "abandoned"},
}};

// The character of deck `side`, or nothing for a run that never had that deck.
std::string DeckOwner(const SaveDate& run, size_t side) { return side < run.Cards.size() ? run.Cards[side].Name : ""; }

}  // namespace

const char* RunEndName(RunEnd end) {
  for (const auto& [kind, name] : kRunEnds)
    if (kind == end) return name;
  return "";
}

RunRecord SettledRun(const SaveDate& run, const GlobalDate& global, RunEnd end, const std::string& ending,
                     const std::string& fall, std::string date, int points) {
  RunRecord record;
  record.Date = std::move(date);
  record.Mode = global.Mode();
  record.Left = DeckOwner(run, 0);
  record.Right = DeckOwner(run, 1);
  record.Day = run.playerDate.Day;
  record.FightCount = run.FightCount;
  for (const RelicDate& relic : run.RelicHave) record.Relics.push_back(relic.Name);
  record.Ended = RunEndName(end);
  if (end == RunEnd::Death) record.Cause = global.WhoKill.empty() ? fall : global.WhoKill;
  if (end == RunEnd::Ending) record.Cause = ending;
  record.FatePoint = points;
  return record;
}

void KeepNewest(std::vector<RunRecord>& runs, std::size_t kept) {
  if (runs.size() > kept) runs.erase(runs.begin(), runs.end() - static_cast<std::ptrdiff_t>(kept));
}

std::string DateTimeText(const std::tm& time) {
  char text[32];
  return std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &time) ? text : "";
}

// Besides naming a damaged file, the only reading of the wall clock: the date a run was settled.
std::string LocalDateTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return DateTimeText(local);
}

RunHistoryFile::RunHistoryFile(DataDir& saves, Notify notify, std::function<std::string()> now)
    : saves_(saves),
      notify_(std::move(notify)),
      now_(now ? std::move(now) : LocalDateTime),
      file_(saves, kHistoryFile, "往昔梦境记录", "往昔梦境从这一轮起重新记录", notify_) {}

bool RunHistoryFile::Parse(RunHistory& history) {
  const SaveFile::Outcome found = file_.Peek(history);
  KeepNewest(history.Runs);
  return found == SaveFile::Outcome::Read || found == SaveFile::Outcome::None;
}

RunHistory RunHistoryFile::Read() {
  RunHistory history;
  if (!file_.Read(history)) return {};
  KeepNewest(history.Runs);  // a file lengthened by hand shows no more than a settlement would keep
  return history;
}

RunRecord RunHistoryFile::Settling(const SaveDate& run, const GlobalDate& global, RunEnd end,
                                   const std::string& ending, int points) {
  RunRecord record = SettledRun(run, global, end, ending, Read().Fall, now_(), points);
  record.RunId = run.RunId;
  return record;
}

void RunHistoryFile::Settle(const RunRecord& record) {
  RunHistory history = Read();
  const auto same = [&record](const RunRecord& kept) { return kept.RunId == record.RunId; };
  if (!record.RunId.empty() && std::any_of(history.Runs.begin(), history.Runs.end(), same)) return;
  history.Runs.push_back(record);
  history.Fall.clear();
  KeepNewest(history.Runs);
  Write(history);
}

void RunHistoryFile::NoteFall(const std::string& killer) {
  // The screen of the fall is about to be replaced: a damaged file is left for the settlement, on
  // whose screen the player can read about it.
  RunHistory history;
  if (!Parse(history)) return;
  history.Fall = killer;
  Write(history);
}

void RunHistoryFile::Write(RunHistory& history) {
  std::string error;
  // A file kept as it was found gives no error: the player was told when it was found.
  if (!file_.Write(history, error) && !error.empty()) notify_("这一轮没能记进往昔梦境。\n" + error);
}

}  // namespace dw
