// Reading the board's layouts: the shipped file, and the broken files that must be refused (a board
// built from them would send the walker to a cell that does not exist).
#include "game/jump/jump_lists.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/data_files.hpp"

namespace dw {
namespace {

namespace fs = std::filesystem;

// ASSERT rather than EXPECT on the read and on the size: the loop below is only worth running on a
// file that was accepted and holds more than the fixed layout.
TEST(JumpListsTest, TheShippedLayoutsLinkEveryCell) {
  JumpListsDate lists;
  std::string error;
  ASSERT_TRUE(ReadJumpLists(DataFiles(DREAMWARD_DATA_DIR), lists, error)) << error;
  ASSERT_GE(lists.Lists.size(), 3u);  // the fixed layout and at least two others
  // Entry 0 is the fixed layout, which is not held to the start, end and fork checks made here, so
  // the loop begins at 1.
  for (size_t index = 1; index < lists.Lists.size(); ++index) {
    const JumpListDate& list = lists.Lists[index];
    // front() needs at least one cell. The reader refuses a layout with an empty cell list, so an
    // accepted file has one here.
    EXPECT_TRUE(list.Cells.front().Start) << list.Name << ": the walker starts on the first cell";
    EXPECT_EQ(std::count_if(list.Cells.begin(), list.Cells.end(), [](const JumpCellDate& cell) { return cell.End; }), 1)
        << list.Name;
    for (const JumpCellDate& cell : list.Cells) {
      // A fork offers two ways, Up and Down, so its cell needs exactly two successors.
      if (cell.Chose) {
        EXPECT_EQ(cell.Next.size(), 2u) << list.Name << "/" << cell.Name;
      }
    }
  }
}

class JumpListsFiles : public ::testing::Test {
 protected:
  // The process id in the name keeps test processes running at the same time out of each other's
  // files. An ofstream creates no directories, so the folders are made before Read writes.
  JumpListsFiles() : root_(fs::temp_directory_path() / ("dreamward-jump-lists-" + std::to_string(::getpid()))) {
    fs::create_directories(root_ / "layouts");
  }
  ~JumpListsFiles() override { fs::remove_all(root_); }
  std::string Read(const std::string& text) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before ReadJumpLists opens it.
    std::ofstream(root_ / kJumpListsFile) << text;
    JumpListsDate lists;
    std::string error;
    EXPECT_FALSE(ReadJumpLists(DataFiles(root_), lists, error)) << text;
    return error;
  }
  fs::path root_;
};

TEST_F(JumpListsFiles, RefusesLayoutsThatCannotBeWalked) {
  struct Case {
    const char* text;
    // A fragment that the message must contain, not the whole message.
    const char* error;
  };
  const Case cases[] = {
      {R"({"Lists": [{"Name": "Ring", "Cells": [{"Name": "A"}]}]})", "the fixed layout \"One\" comes first"},
      {R"({"Lists": [{"Name": "One", "Cells": [{"Name": "S"}]}, {"Name": "Ring", "Cells": []}]})",
       "the layout \"Ring\" has no cells"},
      {R"({"Lists": [{"Name": "One", "Cells": [{"Name": "S"}]}, {"Name": "Ring", "Cells": [{"Name": "A", "Next": ["B"]}]}]})",
       "Ring/A leads to \"B\""},
      {R"({"Lists": [{"Name": "One", "Cells": [{"Name": "S"}]}, {"Name": "Ring", "Cells": [{"Name": "A", "Next": ["One/T"]}]}]})",
       "Ring/A leads to \"One/T\""},
      // A way out of the fixed layout must exist in every other layout.
      {R"({"Lists": [{"Name": "One", "Cells": [{"Name": "S", "Next": ["Back"]}]},
                     {"Name": "Ring", "Cells": [{"Name": "Back"}]}, {"Name": "Fold", "Cells": [{"Name": "A"}]}]})",
       "One/S leads to \"Back\""},
      {R"({"Lists": "none"})", "Lists: expected a list"},
  };
  for (const Case& c : cases) EXPECT_NE(Read(c.text).find(c.error), std::string::npos) << c.text;
}

// The fixture creates the folders but no file, and this test does not go through Read, so there is
// nothing to open.
TEST_F(JumpListsFiles, ReportsAMissingFile) {
  JumpListsDate lists;
  std::string error;
  EXPECT_FALSE(ReadJumpLists(DataFiles(root_), lists, error));
  EXPECT_EQ(error, "the file is missing");
}

}  // namespace
}  // namespace dw
