#pragma once
// `dreamward --autoplay N`: the bot plays N runs headless, one JSON line each, then a summary line.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>

namespace dw {

struct AutoplayOptions {
  std::filesystem::path data, mod;
  int runs = 0;
  std::string mode;         // empty: the four modes in turn
  std::string pair;         // "LEFT+RIGHT", two different characters; empty: drawn per run
  std::uint64_t seed = 0;   // run i plays seed + i
  unsigned threads = 0;     // 0: one per core
  std::filesystem::path record;  // write the one run played as a driver script here
};

// Each run's line is written as the run ends (in the order of the runs), then the summary line.
// The players' save folders (under BotFoldersRoot) are removed when they are done, and those a
// killed bot left are removed at the start. SIGINT, SIGTERM or SIGHUP stop the players after the
// runs they are playing: those are reported, the summary says "interrupted", the folders go, then
// the signal ends the program.
// 0 when every run reached its end, 1 when any failed (its line says why), the record could not
// be written or a signal stopped the runs, 2 for a mode there is not or a record asked of more
// than one run.
int RunAutoplay(const AutoplayOptions& options, std::ostream& out, std::ostream& errors);

}  // namespace dw
