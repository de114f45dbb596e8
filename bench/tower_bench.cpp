// The biggest tower map of the shipped content: building it fresh on entering the tower, and
// rebuilding it from the run record when a run is resumed at program start.
#include <benchmark/benchmark.h>

#include <numeric>
#include <stdexcept>
#include <string>

#include "bench/game_screen_bench.hpp"
#include "engine/record.hpp"
#include "game/content/all_res.hpp"
#include "game/state/save_date.hpp"
#include "game/tower/tower_con.hpp"

namespace dw::bench {

namespace {

int PointRows(const TowerDate& tower) {
  return std::accumulate(tower.Node.begin(), tower.Node.end(), 0,
                         [](int sum, const TowerNodeDate& group) { return sum + group.Height; });
}

// The shipped tower with the most rows, whatever the content holds.
const TowerDate& LargestTower(const AllRes& res) {
  if (res.AllTowerDate.empty()) throw std::runtime_error("the content has no tower");
  const TowerDate* largest = &res.AllTowerDate.front();
  for (const TowerDate& tower : res.AllTowerDate)
    if (PointRows(tower) > PointRows(*largest)) largest = &tower;
  return *largest;
}

void Describe(benchmark::State& state, const TowerCon& map) {
  state.SetLabel(map.Date.Name);
  state.counters["rows"] = static_cast<double>(map.List.size());
}

void BM_CreatLargestTower(benchmark::State& state) {
  GameOnScreen on;
  TowerCon& map = on.Screen().TowerCon;
  const TowerDate tower = LargestTower(on.Screen().Res);
  double points = 0;
  for (auto _ : state) {
    map.Date = tower;
    map.CreatMap();
    points += static_cast<double>(map.SaveDate.size());
  }
  Describe(state, map);
  // Row sizes are drawn afresh for every map: the mean over the maps made.
  state.counters["points"] = benchmark::Counter(points, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CreatLargestTower)->Unit(benchmark::kMicrosecond);

// Map building as towers grow: one group of `rows` rows of `points` points (about; the draws add a
// few), with the largest shipped tower's fights and events. Its cost per row and point squared
// should stay flat: the links of a row are chosen among the points of the next.
void BM_CreatTowerGrowth(benchmark::State& state) {
  GameOnScreen on;
  TowerCon& map = on.Screen().TowerCon;
  TowerDate tower = LargestTower(on.Screen().Res);
  tower.Node.resize(1);
  tower.Node[0].Height = static_cast<int>(state.range(0));
  tower.Node[0].StartCount = static_cast<int>(state.range(1));
  double points = 0;
  for (auto _ : state) {
    map.Date = tower;
    map.CreatMap();
    points += static_cast<double>(map.SaveDate.size());
  }
  const double rows = static_cast<double>(state.range(0)), width = static_cast<double>(state.range(1));
  state.counters["points"] = benchmark::Counter(points, benchmark::Counter::kAvgIterations);
  // The time of one map over rows × points².
  state.counters["per_row_point2"] =
      benchmark::Counter(rows * width * width, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CreatTowerGrowth)
    ->Args({10, 3})->Args({40, 3})->Args({160, 3})->Args({10, 6})->Args({10, 12})
    ->Unit(benchmark::kMicrosecond);

// The run record goes through its file form once, as a resumed run reads it, so the map comes
// back from loaded records rather than from the ones its creation made.
void BM_LoadLargestTower(benchmark::State& state) {
  GameOnScreen on;
  GameScreen& screen = on.Screen();
  TowerCon& map = screen.TowerCon;
  map.Date = LargestTower(screen.Res);
  map.CreatMap();
  dw::SaveDate loaded;
  std::string error;
  if (!RecordFromJson(RecordToJson(screen.Res.SaveDate), loaded, error)) throw std::runtime_error(error);
  screen.Res.SaveDate = loaded;
  for (auto _ : state) {
    map.LoadMap();
    benchmark::DoNotOptimize(map.List.size());
  }
  Describe(state, map);
  state.counters["points"] = static_cast<double>(map.SaveDate.size());
}
BENCHMARK(BM_LoadLargestTower)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace dw::bench
