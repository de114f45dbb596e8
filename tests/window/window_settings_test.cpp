// The window's settings between launches: what a kept file gives, what the command line puts
// over it, and when the player's changes are written.
#include "app/window/window_settings.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/record.hpp"

namespace dw {
namespace {

namespace fs = std::filesystem;

// SetUp removes the folder without making it again, so the tests start with none and the first
// write has to create it. The process id in the path keeps test processes running at the same time
// apart.
class WindowSettingsTest : public testing::Test {
 protected:
  void SetUp() override { fs::remove_all(root_); }
  void TearDown() override { fs::remove_all(root_); }
  // A failed ASSERT leaves only this helper, not the test that called it.
  void Keep(const std::string& text) { ASSERT_TRUE(saves_.Write(kWindowSettingsFile, text)); }
  // Every read through here must also be free of complaints, so a missing file has to give no
  // settings and no problem text. Damaged files are therefore read directly in their own test.
  std::optional<WindowSettings> Kept() {
    std::string problem;
    auto kept = ReadWindowSettings(saves_, problem);
    EXPECT_EQ(problem, "");
    return kept;
  }

  fs::path root_ = fs::temp_directory_path() / ("dreamward-window-" + std::to_string(::getpid()));
  DataDir saves_{root_};
};

// A flag left out counts as false, as the second file shows.
TEST_F(WindowSettingsTest, AKeptFileGivesItsSettingsAndNoFileNone) {
  EXPECT_FALSE(Kept());
  Keep(R"({"Fullscreen":true,"Width":1280,"Height":720})");
  EXPECT_EQ(Kept(), (WindowSettings{true, 1280, 720}));
  Keep(R"({"Width":320,"Height":180,"Volume":3})");  // the smallest window; what it does not know is passed over
  EXPECT_EQ(Kept(), (WindowSettings{false, 320, 180}));
}

struct BadFileCase {
  const char* what;
  const char* text;
  const char* named;  // in the problem
};

// Each file must be refused with a message that names the cause and mentions the default size. A
// size left out reads as zero, which is why a file with only the flag is reported as 0x0.
TEST_F(WindowSettingsTest, ADamagedOrAbsurdFileIsIgnoredWithOneLineSayingWhy) {
  const BadFileCase cases[] = {
      {"not JSON", R"({"Fullscreen":tr)", "Window.json cannot be read"},
      {"not an object", "[1280,720]", "Window.json cannot be read"},
      {"a text for a flag", R"({"Fullscreen":"yes","Width":1280,"Height":720})", "Fullscreen"},
      {"a fraction", R"({"Width":1280.5,"Height":720})", "Width"},
      {"beyond any integer", R"({"Width":1e12,"Height":720})", "Width"},
      {"negative", R"({"Width":-1280,"Height":720})", "-1280x720"},
      {"nothing", R"({"Width":0,"Height":0})", "0x0"},
      {"no size", R"({"Fullscreen":true})", "0x0"},
      {"enormous", R"({"Width":1280,"Height":100000})", "1280x100000"},
      {"too small to use", R"({"Width":100,"Height":50})", "100x50"},
  };
  for (const BadFileCase& test : cases) {
    SCOPED_TRACE(test.what);
    Keep(test.text);
    std::string problem;
    EXPECT_FALSE(ReadWindowSettings(saves_, problem));
    EXPECT_NE(problem.find(test.named), std::string::npos) << problem;
    EXPECT_NE(problem.find("default size"), std::string::npos) << problem;
    EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;
  }
}

struct OpeningCase {
  const char* what;
  WindowRequest asked;
  std::optional<WindowSettings> kept;
  WindowSettings opens;
};

// A kept size is scaled by the tighter of the two ratios and rounded down: 3840x2160 in 1920x1040
// is bound by its height, and 3840 * 1040 / 2160 = 1848.9 gives 1848. For 3840x1000 the width
// binds, and half of both gives 1920x500. Asking for a size without full screen also overrides a
// kept full screen.
TEST_F(WindowSettingsTest, TheCommandLineGoesOverTheKeptSettingsAndAKeptSizeFitsTheDisplay) {
  constexpr WindowSize kFallback{1600, 900}, kRoom{1920, 1040};
  const OpeningCase cases[] = {
      {"nothing kept", {}, std::nullopt, {false, 1600, 900}},
      {"full screen asked, nothing kept", {true, {}}, std::nullopt, {true, 1600, 900}},
      {"kept", {}, WindowSettings{true, 1280, 720}, {true, 1280, 720}},
      {"a size asked opens a window", {false, {800, 600}}, WindowSettings{true, 1280, 720}, {false, 800, 600}},
      {"a size and full screen asked", {true, {800, 600}}, WindowSettings{false, 1280, 720}, {true, 800, 600}},
      {"full screen asked keeps the kept size", {true, {}}, WindowSettings{false, 1280, 720}, {true, 1280, 720}},
      {"a kept size larger than the display keeps its shape", {}, WindowSettings{false, 3840, 2160}, {false, 1848, 1040}},
      {"too wide", {}, WindowSettings{false, 3840, 1000}, {false, 1920, 500}},
  };
  for (const OpeningCase& test : cases) {
    SCOPED_TRACE(test.what);
    EXPECT_EQ(OpeningSettings(test.asked, test.kept, kFallback, kRoom), test.opens);
  }
}

// The inner block matters: the last resize is followed by no Pass, so only the keeper's destructor
// can write it before the final check.
TEST_F(WindowSettingsTest, FullScreenIsWrittenAtOnceAResizeOnceItRestsAndTheRestOnClosing) {
  {
    WindowSettingsKeeper keeper(&saves_, {false, 1280, 720});
    // A resize to the size it already has is no change, so even ten seconds later there is nothing
    // to write.
    keeper.Resized({1280, 720});
    keeper.Pass(10);
    EXPECT_FALSE(saves_.Exists(kWindowSettingsFile));  // how it opened is not the player's choice yet

    keeper.SetFullscreen(true);
    EXPECT_EQ(Kept(), (WindowSettings{true, 1280, 720}));
    // Were this size taken over while in full screen, leaving full screen would write 1920x1080 as
    // the window's own.
    keeper.Resized({1920, 1080});  // the display's size, not the window's
    keeper.SetFullscreen(false);
    EXPECT_EQ(Kept(), (WindowSettings{false, 1280, 720}));

    // Of two resizes in a row only the last is written. After 0.3 s the file still holds the old
    // size, after 0.6 s the new one.
    keeper.Resized({1000, 600});
    keeper.Resized({1100, 650});
    keeper.Pass(0.3);
    EXPECT_EQ(Kept(), (WindowSettings{false, 1280, 720}));
    keeper.Pass(0.3);
    EXPECT_EQ(Kept(), (WindowSettings{false, 1100, 650}));

    keeper.Resized({900, 500});
  }
  EXPECT_EQ(Kept(), (WindowSettings{false, 900, 500}));
}

// Without a folder the keeper still tracks changes in memory, and the resize is passed over
// because full screen is on. The later comparison of the whole text pins the names and order of
// the keys as well as the values.
TEST_F(WindowSettingsTest, WhatIsWrittenIsReadBackAndAKeeperWithoutAFolderWritesNothing) {
  {
    WindowSettingsKeeper keeper(nullptr, {false, 1280, 720});
    keeper.SetFullscreen(true);
    keeper.Resized({1000, 600});
    EXPECT_EQ(keeper.Settings(), (WindowSettings{true, 1280, 720}));
  }
  EXPECT_FALSE(fs::exists(root_));
  Keep(RecordToJson(WindowSettings{true, 1366, 768}));
  EXPECT_EQ(*saves_.Read(kWindowSettingsFile), R"({"Fullscreen":true,"Width":1366,"Height":768})");
  EXPECT_EQ(Kept(), (WindowSettings{true, 1366, 768}));
}

}  // namespace
}  // namespace dw
