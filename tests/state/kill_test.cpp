// A game killed while it saves never leaves a broken save: the real executable saves in a loop and
// is killed (SIGKILL) at moments drawn from the seeded source, over and over; every time both save
// files are whole records, and the game starts from them without setting a damaged file aside.
// A game killed as it settles a run, right after each of the settlement's writes, leaves the run
// either unsettled or settled once: paid once, recorded once, never continued.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/random.hpp"
#include "engine/record.hpp"
#include "game/screens/game.hpp"
#include "game/state/global_date.hpp"
#include "game/state/run_history.hpp"
#include "game/state/save_and_load.hpp"
#include "game/state/save_date.hpp"
#include "tests/support/stop_at_file_event.hpp"

extern char** environ;

namespace dw {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 200;
constexpr int kSavesPerLaunch = 4000;  // more than any launch lives to write

// Gold changes between saves, so the old and the new file differ.
fs::path WriteSavingScript(const fs::path& folder) {
  const fs::path script = folder / "saving.txt";
  std::ofstream out(script);
  out << "open game\n";
  for (int i = 0; i < kSavesPerLaunch; ++i)
    out << "call Control.ValueCon 增加金币01\ncall SaveAndLoad.Save\ncall SaveAndLoad.SaveGlob\n";
  return script;
}

pid_t Launch(const fs::path& script, const fs::path& saves) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const std::string exe = DREAMWARD_EXE, scriptPath = script.string(), savesPath = saves.string();
  std::vector<char*> args = {const_cast<char*>(exe.c_str()), const_cast<char*>("--headless"),
                             const_cast<char*>(scriptPath.c_str()), const_cast<char*>("--save-dir"),
                             const_cast<char*>(savesPath.c_str()), nullptr};
  pid_t pid = -1;
  posix_spawn(&pid, exe.c_str(), &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// Waits (a bounded while) until the launch has written `file` since `before`.
bool SavingStarted(const fs::path& file, fs::file_time_type before) {
  for (int poll = 0; poll < 2000; ++poll) {
    std::error_code ec;
    if (fs::exists(file, ec) && fs::last_write_time(file, ec) != before) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

template <class Record> void ExpectWhole(const fs::path& file, int kill) {
  std::ifstream in(file);
  ASSERT_TRUE(in) << "kill " << kill << ": " << file << " is missing";
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Record record;
  std::string error;
  EXPECT_TRUE(RecordFromJson(text, record, error)) << "kill " << kill << ": " << file << ": " << error;
}

TEST(KillTest, EverySaveSurvivesAKillWholeAndTheGameStartsFromIt) {
  const fs::path folder = fs::temp_directory_path() / ("dreamward-kill-" + std::to_string(::getpid()));
  const fs::path saves = folder / "saves";
  fs::remove_all(folder);
  fs::create_directories(saves);
  const fs::path script = WriteSavingScript(folder);
  Random moments(20261223);
  int lastGold = -1;
  // The game that starts from each kill's files: its content is read once, its screen opened afresh
  // each time, which reads the save files again as a new start does.
  Game game(GameOptions{DREAMWARD_DATA_DIR, {}, saves, 1});
  std::vector<std::string> problems;
  ASSERT_TRUE(game.Load(problems)) << problems.front();
  for (int kill = 0; kill < kKills; ++kill) {
    std::error_code ec;
    // The run file is written first in each round, the cross-run file second: once the second has
    // changed, both exist even on the first launch.
    const fs::path marker = saves / "GlobalDate.json";
    const auto before = fs::exists(marker) ? fs::last_write_time(marker, ec) : fs::file_time_type{};
    const pid_t pid = Launch(script, saves);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(SavingStarted(marker, before)) << "kill " << kill << ": the game never saved";
    std::this_thread::sleep_for(std::chrono::microseconds(moments.Range(0, 20000)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);

    ExpectWhole<SaveDate>(saves / "SaveDate.json", kill);
    ExpectWhole<GlobalDate>(saves / "GlobalDate.json", kill);
    game.services.saves.RemoveStaleTemps(kSaveFiles);  // as every start does
    game.Open(ScreenId::Game);
    // The run goes on from the last whole save: its gold never goes back.
    const int gold = game.Current()->Res.SaveDate.playerDate.Gold;
    game.Close();
    EXPECT_GE(gold, lastGold) << "kill " << kill;
    lastGold = gold;
    for (const auto& entry : fs::directory_iterator(saves)) {
      const std::string name = entry.path().filename().string();
      EXPECT_EQ(name.find(".damaged"), std::string::npos) << "kill " << kill << ": " << name << " was set aside";
      EXPECT_EQ(name.find(".tmp-"), std::string::npos) << "kill " << kill << ": " << name << " was left behind";
    }
  }
  fs::remove_all(folder);
}

// The settlement's files as a kill left them, and as the next start leaves them.
struct SettlementFiles {
  bool paid = false;
  size_t recorded = 0;  // records in the history, which holds no other run
  bool runOnFile = false;
  bool operator==(const SettlementFiles&) const = default;
  friend void PrintTo(const SettlementFiles& files, std::ostream* out) {
    *out << "{paid " << files.paid << ", recorded " << files.recorded << ", run on file " << files.runOnFile << "}";
  }
};

constexpr int kRunWorth = 2 * 6 + 1 * 12;
constexpr int kFateBefore = 5;

SettlementFiles ReadSettlementFiles(const fs::path& saves) {
  SettlementFiles files;
  std::string error;
  GlobalDate global;
  std::ifstream globalFile(saves / kGlobalFile);
  const std::string globalText((std::istreambuf_iterator<char>(globalFile)), std::istreambuf_iterator<char>());
  if (RecordFromJson(globalText, global, error)) files.paid = global.FatePoint == kFateBefore + kRunWorth;
  RunHistory history;
  std::ifstream historyFile(saves / kHistoryFile);
  const std::string historyText((std::istreambuf_iterator<char>(historyFile)), std::istreambuf_iterator<char>());
  if (RecordFromJson(historyText, history, error)) files.recorded = history.Runs.size();
  files.runOnFile = fs::exists(saves / kRunFile);
  return files;
}

TEST(KillTest, ASettlementKilledAtEachOfItsWritesIsLeftUndoneOrDoneOnce) {
  const fs::path folder = fs::temp_directory_path() / ("dreamward-kill-settle-" + std::to_string(::getpid()));
  const fs::path saves = folder / "saves";
  const fs::path script = folder / "settle.txt";
  fs::remove_all(folder);
  fs::create_directories(saves);
  // A run of 2 battles won and a relic, in the hub, before its settlement.
  const auto putRun = [&saves] {
    for (const auto& entry : fs::directory_iterator(saves)) fs::remove_all(entry.path());
    std::ofstream(saves / kGlobalFile) << "{\"FatePoint\":" << kFateBefore << "}";
    std::ofstream(saves / kRunFile) << R"({"isHouseRest":true,"FightCount":2,"RelicHave":[{"Name":"铜铃"}],"RunId":"settled"})";
  };
  std::ofstream(script) << "open game\ncall Control.Settlement\n";
  const std::vector<std::string> launch = {DREAMWARD_EXE, "--headless", script.string(), "--save-dir", saves.string()};
  putRun();
  const int events = testing_support::RunToFileEvent(launch, 0);
  if (events < 0) GTEST_SKIP() << "this machine does not let a test trace its child (ptrace)";
  const SettlementFiles unsettled{false, 0, true}, settled{true, 1, false};
  ASSERT_EQ(ReadSettlementFiles(saves), settled) << "the settlement never ran to its end";

  Game game(GameOptions{DREAMWARD_DATA_DIR, {}, saves, 1});
  std::vector<std::string> problems;
  ASSERT_TRUE(game.Load(problems)) << problems.front();
  std::vector<SettlementFiles> killedAt;
  for (int kill = 1; kill <= events; ++kill) {
    putRun();
    ASSERT_EQ(testing_support::RunToFileEvent(launch, kill), kill);
    killedAt.push_back(ReadSettlementFiles(saves));
    // The next start finishes what was paid, and never continues it.
    game.services.saves.RemoveStaleTemps(kSaveFiles);
    game.Open(ScreenId::Title);
    game.Open(ScreenId::Game);
    const SettlementFiles started = ReadSettlementFiles(saves);
    const int fights = game.Current()->Res.SaveDate.FightCount;
    game.Close();
    if (killedAt.back().paid) {
      EXPECT_EQ(started.recorded, 1u) << "kill " << kill;
      EXPECT_EQ(fights, 0) << "kill " << kill << ": the settled run was continued";
    } else {
      EXPECT_EQ(started, unsettled) << "kill " << kill;
      EXPECT_EQ(fights, 2) << "kill " << kill << ": the run on file was not continued";
    }
  }
  // The kills fell between every two of the settlement's writes: after the payment, after the
  // history, after the deletion.
  for (const SettlementFiles& between : {SettlementFiles{true, 0, true}, SettlementFiles{true, 1, true}, settled})
    EXPECT_NE(std::find(killedAt.begin(), killedAt.end(), between), killedAt.end())
        << "no kill left " << ::testing::PrintToString(between);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace dw
