// Where the executable finds its data: an installed one reads its own copy beside it before
// anything else, the source tree serves only the executable in its own build folder, and a copy
// with no data anywhere says every place it looked.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/data_location.hpp"
#include "tests/support/test_folder.hpp"

namespace dw {
namespace {

namespace fs = std::filesystem;

struct PlaceCase {
  const char* name;
  const char* executable;               // under the test's folder
  std::vector<const char*> dataFolders;  // folders there that hold content
  std::optional<const char*> found;      // which of them is read, or none
};

class DataLocationTest : public testing::TestWithParam<PlaceCase> {};

TEST_P(DataLocationTest, FindsTheRightFolder) {
  const PlaceCase& c = GetParam();
  const testing_support::TestFolder folder("data-location");
  const fs::path root = fs::canonical(folder.Path());
  for (const char* data : c.dataFolders) fs::create_directories(root / data / "content");
  fs::create_directories((root / c.executable).parent_path());
  const BuiltFrom built{root / "project/build", root / "project/data"};

  std::string error;
  const auto found = FindData(DataPlaces(root / c.executable, built), error);
  if (c.found) {
    ASSERT_TRUE(found) << c.name << ": " << error;
    EXPECT_EQ(*found, root / *c.found) << c.name;
  } else {
    EXPECT_FALSE(found) << c.name << " read " << found->string();
    EXPECT_NE(error.find((root / "elsewhere/share/dreamward").string()), std::string::npos) << error;
    EXPECT_NE(error.find((root / "elsewhere/bin/data").string()), std::string::npos) << error;
    EXPECT_EQ(error.find("project"), std::string::npos) << "a copy out of its build folder looked at the source tree: " << error;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Places, DataLocationTest,
    testing::Values(
        PlaceCase{"Installed", "usr/bin/dreamward", {"usr/share/dreamward", "project/data"}, "usr/share/dreamward"},
        PlaceCase{"InstalledInBuildFolder", "project/build/stage/bin/dreamward",
                  {"project/build/stage/share/dreamward", "project/data"}, "project/build/stage/share/dreamward"},
        PlaceCase{"UnpackedWithData", "game/dreamward", {"game/data", "project/data"}, "game/data"},
        PlaceCase{"InItsBuildFolder", "project/build/dreamward", {"project/data"}, "project/data"},
        PlaceCase{"CopiedOutOfItsBuildFolder", "elsewhere/bin/dreamward", {"project/data"}, std::nullopt}),
    [](const testing::TestParamInfo<PlaceCase>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace dw
