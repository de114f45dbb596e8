// Reading every shipped content file at start, as the game does before its first screen (the layouts
// are read beside it on another thread and are not part of this figure).
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/data_files.hpp"
#include "game/content/content.hpp"

namespace dw::bench {

namespace {

void BM_LoadContent(benchmark::State& state) {
  const DataFiles files(DREAMWARD_DATA_DIR, {});
  for (auto _ : state) {
    Content content;
    std::vector<std::string> problems;
    if (!LoadContent(files, content, problems)) throw std::runtime_error(problems.front());
    benchmark::DoNotOptimize(content);
  }
}
BENCHMARK(BM_LoadContent)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace dw::bench
