// One copy of the game on a save folder at a time: the lock is exclusive and lets go with its
// holder however the holder ends; the real executable's window and driver refuse a folder another
// copy holds, in words, while the tools, which write no saves, run beside it.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/folder_lock.hpp"
#include "tests/support/test_folder.hpp"

extern char** environ;

namespace dw {
namespace {

namespace fs = std::filesystem;
using testing_support::TestFolder;

TEST(FolderLockTest, OneLockHoldsTheFolderUntilItGoes) {
  TestFolder folder("dreamward-lock");
  const fs::path saves = folder.Path() / "saves";  // made by the lock
  {
    const FolderLock first(saves);
    EXPECT_EQ(first.state(), FolderLock::State::Held) << first.problem();
    const FolderLock second(saves);
    EXPECT_EQ(second.state(), FolderLock::State::Busy);
    EXPECT_NE(second.problem().find("already running on the save folder " + saves.string()), std::string::npos)
        << second.problem();
  }
  const FolderLock again(saves);
  EXPECT_EQ(again.state(), FolderLock::State::Held) << again.problem();
}

// The real executable on a save folder.
class SecondCopyTest : public ::testing::Test {
 protected:
  SecondCopyTest() : folder_("dreamward-second-copy"), saves_(folder_.Path() / "saves") {}

  // Launches the game with `args` after the program's name and `--save-dir`; standard input from
  // `input` (a descriptor) or nothing, standard error into the file "errors".
  pid_t Launch(const std::vector<std::string>& args, const std::vector<std::string>& env, int input = -1) {
    std::vector<std::string> words = {DREAMWARD_EXE, "--save-dir", saves_.string()};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<std::string> vars(env);
    for (char** var = environ; *var; ++var) vars.emplace_back(*var);
    std::vector<char*> envp;
    for (std::string& var : vars) envp.push_back(var.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (input >= 0) posix_spawn_file_actions_adddup2(&actions, input, 0);
    else posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const std::string errors = (folder_.Path() / "errors").string();
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    posix_spawn(&pid, DREAMWARD_EXE, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return pid;
  }
  // Runs the game to its end; its exit code.
  int Run(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
    const pid_t pid = Launch(args, env);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Errors() {
    std::ifstream in(folder_.Path() / "errors");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Waits (a bounded while) until `pid` holds a lock, as the kernel lists them: a probe that took the
  // lock itself could turn the copy away.
  static bool HoldsALock(pid_t pid) {
    const std::string holder = " " + std::to_string(pid) + " ";
    for (int poll = 0; poll < 5000; ++poll) {
      std::ifstream locks("/proc/locks");
      for (std::string line; std::getline(locks, line);)
        if (line.find("FLOCK") != std::string::npos && line.find(holder) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  TestFolder folder_;
  fs::path saves_;
};

TEST_F(SecondCopyTest, ASecondCopySaysTheGameIsRunningWhileTheToolsRunBeside) {
  // The first copy is the driver waiting for its next command.
  int commands[2];
  ASSERT_EQ(::pipe(commands), 0);
  const pid_t first = Launch({"--headless"}, {}, commands[0]);
  ::close(commands[0]);
  ASSERT_TRUE(HoldsALock(first)) << "the first copy never took the folder";

  struct Copy {
    const char* what;
    std::vector<std::string> args, env;
  };
  const Copy refused[] = {
      {"the driver", {"--headless", "/dev/null"}, {}},
      // Under the dummy driver no box can be seen: the words go to standard error, and nothing waits.
      {"the window", {"--frames", "1"}, {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"}},
  };
  for (const Copy& copy : refused) {
    EXPECT_EQ(Run(copy.args, copy.env), 1) << copy.what;
    EXPECT_NE(Errors().find("the game is already running on the save folder " + saves_.string()), std::string::npos)
        << copy.what << ": " << Errors();
  }
  EXPECT_EQ(Run({"--check-content"}), 0) << Errors();
  EXPECT_EQ(Run({"--autoplay", "1", "--seed", "3"}), 0) << Errors();

  // However the first copy ends, the folder is free again.
  ::kill(first, SIGKILL);
  ::waitpid(first, nullptr, 0);
  ::close(commands[1]);
  EXPECT_EQ(Run({"--headless", "/dev/null"}), 0) << Errors();
}

}  // namespace
}  // namespace dw
