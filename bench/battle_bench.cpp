// Whole battles against the shipped "失控的护工" with the run's starting decks, played by the
// autoplay bot, the clock advanced by hand through the enemies' phases (nothing sleeps): what a
// battle costs, from its setup through every turn to the victory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "bench/game_screen_bench.hpp"
#include "game/bot/bot.hpp"
#include "game/fight/fight_con.hpp"

namespace dw::bench {

namespace {

void BM_WholeBattles(benchmark::State& state) {
  GameOnScreen running;
  GameScreen& screen = running.Screen();
  Bot bot(running.game);
  int64_t battles = 0, turns = 0;
  for (auto _ : state) {
    std::string error;
    if (!screen.operations.Call("Control.EnterFight 1/失控的护工/1", error)) throw std::runtime_error(error);
    // A defeat would reload the screen under the benchmark's feet.
    screen.FightCon.MaxBlood = screen.FightCon.Blood = 1 << 24;
    const int played = bot.PlayBattle();
    if (played < 0) throw std::runtime_error("the battle did not end in a victory");
    turns += played;
    ++battles;
  }
  state.counters["battles"] = benchmark::Counter(static_cast<double>(battles), benchmark::Counter::kIsRate);
  state.counters["turns_per_battle"] = static_cast<double>(turns) / static_cast<double>(std::max<int64_t>(battles, 1));
}
BENCHMARK(BM_WholeBattles)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace dw::bench
