// Whole runs played by the autoplay bot, headless, each from the title screen through its battles,
// maps, dialogues and hub days to its settlement: what a run costs, one core, one mode at a time.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "bench/game_screen_bench.hpp"
#include "game/bot/bot.hpp"

namespace dw::bench {

namespace {

constexpr const char* kModes[] = {"病栋", "梦魇", "恶意", "训练"};

void BM_WholeRuns(benchmark::State& state) {
  GameOnScreen running;
  Bot bot(running.game);
  const char* mode = kModes[state.range(0)];
  std::uint64_t seed = 1;
  int64_t runs = 0, steps = 0;
  for (auto _ : state) {
    const BotRun run = bot.Play(seed++, mode);
    if (run.Failed()) throw std::runtime_error(run.ToJson());
    steps += run.steps;
    ++runs;
  }
  state.SetLabel(mode);
  state.counters["runs"] = benchmark::Counter(static_cast<double>(runs), benchmark::Counter::kIsRate);
  state.counters["steps_per_run"] = static_cast<double>(steps) / static_cast<double>(std::max<int64_t>(runs, 1));
}
BENCHMARK(BM_WholeRuns)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace dw::bench
