// One headless frame of a busy battle screen: both hands full, the enemies acting on the clock, the
// presentation pump and every per-frame watcher running; scene work only, nothing is drawn.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "bench/game_screen_bench.hpp"
#include "game/fight/fight_con.hpp"

namespace dw::bench {

namespace {

constexpr size_t kHandSize = 8;
constexpr double kFrame = 1.0 / 60;

void BM_BusyBattleFrame(benchmark::State& state) {
  GameOnScreen running;
  GameScreen& screen = running.Screen();
  FightCon& fight = screen.FightCon;
  std::string error;
  if (!screen.operations.Call("Control.EnterFight 1/失控的护工/1", error)) throw std::runtime_error(error);
  fight.MaxBlood = fight.Blood = fight.Enemy[1].Blood = 1 << 30;  // nobody falls while it runs
  for (auto [side, add] : {std::pair{"Left", &FightCon::AddHandLeft}, {"Right", &FightCon::AddHandRight}})
    while (fight.Hand(side).size() < kHandSize) (fight.*add)(side == std::string("Left") ? "喃喃" : "阳炎猛击");
  int frames = 0;
  for (auto _ : state) {
    // The enemies' phase comes round every few seconds, so its steps are in the mix.
    if (++frames % 240 == 0 && fight.canUseCard) fight.ActOver();
    running.game.Frame(kFrame);
  }
}
BENCHMARK(BM_BusyBattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace dw::bench
