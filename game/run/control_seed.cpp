// The run's seed. A new run re-seeds the one random source with a seed of its own, so that a seed
// lays out the same maps, offers and battles in the window as headless, whatever the title screen
// drew before it (its animation draws as the frames come).
#include <array>
#include <limits>
#include <string>
#include <utility>

#include "engine/random.hpp"
#include "engine/screen.hpp"
#include "game/content/all_res.hpp"
#include "game/run/control.hpp"
#include "game/screens/services.hpp"

namespace dw {

namespace {

// The settlement panels' seed lines, each under its summary.
constexpr std::array<const char*, 2> kSeedLines = {"DeadPanel/Settlement/Seed", "EndPanel/Settlement/Seed"};

}  // namespace

void Control::BindSeed(Node& canvas) {
  for (const char* path : kSeedLines) SeedTexts.push_back(&links.screen.Need(canvas, path));
}

void Control::SeedNewRun() {
  // The seed asked for at launch serves one run; later runs draw theirs, never 0, which stands for none.
  std::uint64_t seed = std::exchange(links.services.runSeed, 0);
  if (seed == 0) seed = static_cast<std::uint64_t>(links.random.Range(1, std::numeric_limits<int>::max()));
  links.res.SaveDate.Seed = seed;
  links.random.Seed(seed);
}

std::string Control::RunSeedText(const SaveDate& run) {
  return run.Seed == 0 ? std::string() : "种子 " + std::to_string(run.Seed);
}

// The run's seed does not change while the screen lives, so the lines are written once, at its start.
void Control::ShowRunSeed() {
  const std::string text = RunSeedText(links.res.SaveDate);
  for (Node* line : SeedTexts) line->text = text;
}

}  // namespace dw
