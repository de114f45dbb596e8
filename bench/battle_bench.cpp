// Whole battles against the shipped "失控的护工" with the run's starting decks, played by a simple
// player: every card its side can pay goes onto the main enemy, then the turn ends and the clock
// runs through the enemies' phase (advanced by hand, nothing sleeps). What a battle costs, from its
// setup through every turn to the victory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/content/all_res.hpp"
#include "game/fight/card.hpp"
#include "game/fight/fight_con.hpp"
#include "bench/game_screen_bench.hpp"

namespace dw::bench {

namespace {

constexpr int kMaxTurns = 60;          // a battle that lasts longer counts as a failure
constexpr int kMaxPlaysPerTurn = 40;
constexpr double kStep = 0.1;          // clock steps while the enemies act
constexpr double kMaxPhase = 5.0;      // the phase takes 2.4 s
constexpr double kVictoryWait = 1.05;  // the victory follows the main enemy's death after 1 s

void Call(GameScreen& screen, const std::string& binding) {
  std::string error;
  if (!screen.operations.Call(binding, error)) throw std::runtime_error(error);
}

// Plays the first card of either hand that its side can pay; false when none was played.
bool PlayOne(GameScreen& screen, FightCon& fight) {
  for (const char* side : {"Left", "Right"}) {
    const int energy = side == std::string("Left") ? fight.EnergyLeft : fight.EnergyRight;
    for (Card* card : fight.Hand(side)) {
      if (card->card.Cost > energy) continue;
      const size_t before = fight.Hand(side).size();
      std::string error;
      if (!screen.Drag(card->node, Card::DropPoint(fight, 1), error)) throw std::runtime_error(error);
      if (fight.Hand(side).size() != before) return true;  // played (a refused card comes back)
    }
  }
  return false;
}

// One battle to its victory; the number of player turns it took.
int PlayBattle(Game& game, GameScreen& screen, FightCon& fight) {
  const int won = screen.Res.SaveDate.FightCount;
  Call(screen, "Control.EnterFight 1/失控的护工/1");
  // A defeat would reload the screen under the benchmark's feet.
  fight.MaxBlood = fight.Blood = 1 << 24;
  const auto over = [&] { return screen.Res.SaveDate.FightCount != won; };
  for (int turn = 1; turn <= kMaxTurns; ++turn) {
    for (int plays = 0; plays < kMaxPlaysPerTurn && fight.canUseCard && PlayOne(screen, fight); ++plays) {
    }
    if (fight.Enemy[1].Name.empty()) game.Frame(kVictoryWait);
    if (over()) return turn;
    Call(screen, "FightCon.ActOver");
    for (double waited = 0; waited < kMaxPhase && !fight.canUseCard && !over(); waited += kStep) game.Frame(kStep);
    if (fight.Enemy[1].Name.empty()) game.Frame(kVictoryWait);
    if (over()) return turn;
  }
  throw std::runtime_error("the battle did not end in " + std::to_string(kMaxTurns) + " turns");
}

void BM_WholeBattles(benchmark::State& state) {
  GameOnScreen running;
  Game& game = running.game;
  GameScreen& screen = running.Screen();
  FightCon& fight = screen.FightCon;
  int64_t battles = 0, turns = 0;
  for (auto _ : state) {
    turns += PlayBattle(game, screen, fight);
    ++battles;
  }
  state.counters["battles"] = benchmark::Counter(static_cast<double>(battles), benchmark::Counter::kIsRate);
  state.counters["turns_per_battle"] = static_cast<double>(turns) / static_cast<double>(std::max<int64_t>(battles, 1));
}
BENCHMARK(BM_WholeBattles)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace dw::bench
