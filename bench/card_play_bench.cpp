// Playing one card in a battle where both hands hold eight cards: the drag onto the main enemy, the
// card's effect and the refresh of both hands that follows — what one drop of the player's costs,
// with draw and discard piles of 0, 20 and 200 entries a side.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/fight/card.hpp"
#include "game/fight/fight_con.hpp"
#include "bench/game_screen_bench.hpp"

namespace dw::bench {

namespace {

constexpr size_t kHandSize = 8;

void BM_PlayCardFullHands(benchmark::State& state) {
  GameOnScreen running;
  GameScreen& screen = running.Screen();
  FightCon& fight = screen.FightCon;
  std::string error;
  if (!screen.operations.Call("Control.EnterFight 1/失控的护工/1", error)) throw std::runtime_error(error);
  // Piles of `state.range(0)` entries on each side: a play's cost should not grow with them.
  const size_t pile = static_cast<size_t>(state.range(0));
  auto refill = [&] {
    for (auto* list : {&fight.DrawCardLeft, &fight.DeadCardLeft, &fight.DrawCardRight, &fight.DeadCardRight})
      list->resize(pile, "火墙");
    for (auto [side, add] : {std::pair{"Left", &FightCon::AddHandLeft}, {"Right", &FightCon::AddHandRight}})
      while (fight.Hand(side).size() < kHandSize) (fight.*add)(side == std::string("Left") ? "喃喃" : "阳炎猛击");
    fight.EnergyLeft = fight.EnergyRight = 99;
    fight.Enemy[1].Blood = 1 << 30;  // the main enemy never falls
    fight.canUseCard = true;
  };
  // One play first, to be sure the drop plays the card rather than handing it back.
  refill();
  if (!screen.Drag(fight.Hand("Right").front()->node, Card::DropPoint(fight, 1), error) ||
      fight.Hand("Right").size() != kHandSize - 1)
    throw std::runtime_error("the card was not played");
  for (auto _ : state) {
    state.PauseTiming();
    refill();
    Card& card = *fight.Hand("Right").front();
    state.ResumeTiming();
    if (!screen.Drag(card.node, Card::DropPoint(fight, 1), error)) throw std::runtime_error(error);
  }
}
BENCHMARK(BM_PlayCardFullHands)->Arg(0)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace dw::bench
