// Writing and reading a long run's record: a 300-point tower map and 80 deck entries.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/data_dir.hpp"
#include "engine/record.hpp"
#include "game/state/save_date.hpp"

namespace {

// Everything follows from the loop counters, so each call gives the same record and the three
// benchmarks work on equal data. The second form of deck entry, with its suffix, comes up 8 times
// in each deck of 40.
dw::SaveDate LongRun() {
  dw::SaveDate run;
  run.playerDate.MaxBlood = 120;
  run.playerDate.Blood = 77;
  run.Things = "太阳;青蛇;朽坏;";
  for (int side = 0; side < 2; ++side) {
    dw::CardList deck;
    deck.Name = side == 0 ? "狂想" : "太阳";
    for (int i = 0; i < 40; ++i) deck.AllCard.push_back(i % 5 == 0 ? "阳炎猛击/增加伤害02" : "火墙");
    run.Cards.push_back(deck);
  }
  for (int i = 0; i < 300; ++i) {
    dw::TowerPointDate point;
    point.Fight = "1/哮月黑狼/1";
    point.isThing = i % 7 == 0;
    point.Thing.Name = "迷途的病人";
    point.Thing.Des = "走廊尽头传来低低的哭声，一个病人蹲在墙角。";
    point.Thing.Choses.resize(2);
    point.canChose = i % 50 == 0;
    // Four points make a row: point 5 is row 1, column 1, at (-299.5, -100), and links to columns
    // 1 and 2 of row 2. The second link wraps, so column 3 leads to columns 3 and 0.
    point.Pos = {static_cast<float>(i % 4) * 350.5f - 650.0f, static_cast<float>(i / 4) * 200.0f - 300.0f};
    point.SelfHeight = i / 4;
    point.SelfCount = i % 4;
    point.NextPoint.push_back({i / 4 + 1, i % 4});
    point.NextPoint.push_back({i / 4 + 1, (i + 1) % 4});
    run.MyList.push_back(point);
  }
  return run;
}

// Declared ahead of the DataDir in the benchmarks, so the directory is removed only after that
// object is gone.
struct Folder {
  std::filesystem::path path = std::filesystem::temp_directory_path() / "dreamward-bench";
  Folder() { std::filesystem::create_directories(path); }
  ~Folder() { std::filesystem::remove_all(path); }
};

void BM_WriteRunRecord(benchmark::State& state) {
  Folder folder;
  dw::DataDir saves(folder.path);
  const dw::SaveDate run = LongRun();
  for (auto _ : state) {
    // The conversion to JSON is timed along with the write; BM_SerialiseRunRecord gives its share
    // alone.
    const bool written = saves.Write("SaveDate.json", dw::RecordToJson(run));
    benchmark::DoNotOptimize(written);
  }
  state.counters["bytes"] = static_cast<double>(dw::RecordToJson(run).size());
}
BENCHMARK(BM_WriteRunRecord)->Unit(benchmark::kMicrosecond);

void BM_ReadRunRecord(benchmark::State& state) {
  Folder folder;
  dw::DataDir saves(folder.path);
  saves.Write("SaveDate.json", dw::RecordToJson(LongRun()));
  for (auto _ : state) {
    // A fresh record for each pass, so nothing read earlier is left in its lists; making and
    // destroying it counts in the time.
    dw::SaveDate run;
    std::string error;
    const bool read = dw::RecordFromJson(*saves.Read("SaveDate.json"), run, error);
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(BM_ReadRunRecord)->Unit(benchmark::kMicrosecond);

void BM_SerialiseRunRecord(benchmark::State& state) {
  const dw::SaveDate run = LongRun();
  for (auto _ : state) benchmark::DoNotOptimize(dw::RecordToJson(run));
}
BENCHMARK(BM_SerialiseRunRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
