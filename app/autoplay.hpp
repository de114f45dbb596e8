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
};

// 0 when every run reached its end, 1 when any failed (its line says why), 2 for a mode there is not.
int RunAutoplay(const AutoplayOptions& options, std::ostream& out, std::ostream& errors);

}  // namespace dw
