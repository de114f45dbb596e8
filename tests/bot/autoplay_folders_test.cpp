// The real executable's bot leaves no save folder behind: a signal stops it after the runs it is
// playing and its folders go before it ends by that signal; the folders a killed bot left are
// removed at the next start, while those of a bot still playing and anything the bot did not name
// stay.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "game/bot/bot_folders.hpp"
#include "tests/support/test_folder.hpp"

extern char** environ;

namespace dw {
namespace {

namespace fs = std::filesystem;
using testing_support::TestFolder;

// Launches the executable with `args`, its output into the file `out`, its errors thrown away, the
// stop signals as they are by default whatever this test was started with.
pid_t Launch(std::vector<std::string> args, const fs::path& out = "/dev/null") {
  args.insert(args.begin(), DREAMWARD_EXE);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults, none;
  sigemptyset(&defaults);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&defaults, signal);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  pid_t pid = -1;
  posix_spawn(&pid, DREAMWARD_EXE, &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  return pid;
}

// What of the players' folders of the process `owner` is there.
std::vector<fs::path> FoldersOf(pid_t owner) {
  std::string stem = BotFolder({}, owner, 0).string();
  stem.pop_back();  // the name of its first player without the player's number
  std::vector<fs::path> found;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(BotFoldersRoot(), ec))
    if (entry.path().filename().string().starts_with(stem)) found.push_back(entry.path());
  return found;
}

// Waits (a bounded while) until each player of `owner`, one per core, has its folder.
bool EveryPlayerHasItsFolder(pid_t owner) {
  const size_t players = std::max(1u, std::thread::hardware_concurrency());
  for (int poll = 0; poll < 60000; ++poll) {
    if (FoldersOf(owner).size() >= players) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

// A process number that no process has any more: a child's that has ended.
pid_t EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

class AutoplaySignalTest : public ::testing::TestWithParam<int> {};

// The runs it stopped after are reported whole, in order, and the summary counts them.
TEST_P(AutoplaySignalTest, StopsLeavingNoFolderAndEndsByTheSignal) {
  const int signal = GetParam();
  const TestFolder folder("dreamward-autoplay-signal");
  const pid_t bot = Launch({"--autoplay", "1000000", "--seed", "1"}, folder.Path() / "out.jsonl");
  ASSERT_GT(bot, 0);
  const bool started = EveryPlayerHasItsFolder(bot);
  ::kill(bot, signal);
  int status = 0;
  ::waitpid(bot, &status, 0);
  const std::vector<fs::path> left = FoldersOf(bot);
  for (const fs::path& path : left) fs::remove_all(path);
  ASSERT_TRUE(started) << "the bot's players never saved";
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "status " << status;
  EXPECT_TRUE(left.empty()) << left.size() << " folders were left behind, such as " << left.front();

  std::ifstream out(folder.Path() / "out.jsonl");
  std::vector<std::string> lines;
  for (std::string line; std::getline(out, line);) lines.push_back(line);
  ASSERT_FALSE(lines.empty());
  for (size_t run = 0; run + 1 < lines.size(); ++run)
    EXPECT_TRUE(lines[run].starts_with("{\"seed\":" + std::to_string(run + 1) + ",")) << lines[run];
  EXPECT_TRUE(lines.back().starts_with("{\"summary\":true,\"runs\":" + std::to_string(lines.size() - 1) + ","))
      << lines.back();
  EXPECT_TRUE(lines.back().ends_with(",\"interrupted\":true}")) << lines.back();
}

INSTANTIATE_TEST_SUITE_P(Signals, AutoplaySignalTest, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const auto& signal) { return std::string(sigabbrev_np(signal.param)); });

TEST(AutoplayFoldersTest, TheFoldersOfAKilledBotGoAtTheNextStartAndNothingElse) {
  const TestFolder elsewhere("dreamward-autoplay-link");
  TestFolder::Put(elsewhere.Path(), "kept.txt", "the link's folder");
  const fs::path root = BotFoldersRoot();
  const pid_t ended = EndedProcess(), running = ::getpid();
  const std::string endedName = BotFolder({}, ended, 0).string();
  enum class Kind { Folder, File, Link };
  const struct {
    std::string name;
    Kind kind;
    bool stays;
    const char* why;
  } cases[] = {
      {endedName, Kind::Folder, false, "a killed bot's player"},
      {BotFolder({}, ended, 12).string(), Kind::Folder, false, "a killed bot's twelfth player"},
      {BotFolder({}, running, 0).string(), Kind::Folder, true, "a running process's player"},
      {endedName + "x", Kind::Folder, true, "not a name the bot gives"},
      {endedName.substr(0, endedName.size() - 2), Kind::Folder, true, "no player's number"},
      {"dreamward-" + std::to_string(ended) + "-0", Kind::Folder, true, "another program's folder"},
      {BotFolder({}, ended, 1).string(), Kind::File, true, "the bot names folders only"},
      {BotFolder({}, ended, 2).string(), Kind::Link, true, "a link is nothing the bot made"},
  };
  for (const auto& entry : cases) {
    const fs::path path = root / entry.name;
    if (entry.kind == Kind::Folder) TestFolder::Put(path, "SaveDate.json", "{}");
    if (entry.kind == Kind::File) TestFolder::Put(root, entry.name, "{}");
    if (entry.kind == Kind::Link) fs::create_directory_symlink(elsewhere.Path(), path);
  }

  const pid_t bot = Launch({"--autoplay", "1", "--mode", "训练", "--seed", "1"});
  ASSERT_GT(bot, 0);
  int status = 0;
  ::waitpid(bot, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;

  for (const auto& entry : cases) {
    const fs::path path = root / entry.name;
    EXPECT_EQ(fs::exists(fs::symlink_status(path)), entry.stays) << entry.name << ": " << entry.why;
    fs::remove_all(path);
  }
  EXPECT_TRUE(fs::exists(elsewhere.Path() / "kept.txt")) << "the link's folder was emptied";
}

}  // namespace
}  // namespace dw
