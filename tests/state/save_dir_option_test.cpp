// The real executable refuses an empty save folder as bad usage: an empty name would otherwise mean
// the default folder, where the player's own saves are.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/test_folder.hpp"

namespace dw {
namespace {

namespace fs = std::filesystem;

TEST(SaveDirOptionTest, AnEmptySaveFolderIsBadUsageAndTouchesNoSaves) {
  const testing_support::TestFolder folder("dreamward-save-dir-option");
  const fs::path home = folder.Path() / "home", errors = folder.Path() / "errors.txt";
  for (const char* option : {"--save-dir", "--data-dir"}) {
    // A home of its own, so that a fault could only reach this folder.
    const std::string command = "HOME='" + home.string() + "' XDG_DATA_HOME='" + (home / "share").string() + "' '" +
                                DREAMWARD_EXE + "' " + option + " '' --headless </dev/null >/dev/null 2>'" +
                                errors.string() + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << command;
    EXPECT_EQ(WEXITSTATUS(status), 2) << command;
    std::ifstream in(errors);
    const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(said.find(std::string(option) + " needs a folder, not an empty name"), std::string::npos) << said;
    EXPECT_FALSE(fs::exists(home)) << "nothing was saved anywhere";
  }
}

}  // namespace
}  // namespace dw
