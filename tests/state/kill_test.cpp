// A game killed while it saves never leaves a broken save: the real executable saves in a loop and
// is killed (SIGKILL) at moments drawn from the seeded source, over and over; every time both save
// files are whole records, and the game starts from them without setting a damaged file aside.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/random.hpp"
#include "engine/record.hpp"
#include "game/screens/game.hpp"
#include "game/state/global_date.hpp"
#include "game/state/save_date.hpp"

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
    game.services.saves.RemoveStaleTemps();  // as every start does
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

}  // namespace
}  // namespace dw
