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

// 0 when every run reached its end, 1 when any failed (its line says why) or the record could not
// be written, 2 for a mode there is not or a record asked of more than one run.
int RunAutoplay(const AutoplayOptions& options, std::ostream& out, std::ostream& errors);

}  // namespace dw
