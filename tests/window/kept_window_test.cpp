// The real executable (SDL's dummy video driver, no display needed) keeps the player's settings in
// the save folder: what one launch changes through the player's controls is in effect at the next;
// the command line goes over the kept window for its launch, and a screenshot leaves them alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "app/window/window_settings.hpp"
#include "tests/support/png_size.hpp"
#include "tests/support/test_folder.hpp"

namespace dw {
namespace {

namespace fs = std::filesystem;

// Each test gets a folder of its own, and the launches of that test all run inside it, so what one
// leaves under saves is what the next one finds. A test puts files in with Script and Keep, calls
// Launch, then judges by the picture's size, the kept file and the messages. The shot.txt laid
// down by SetUp only takes a picture, whose size tells how large the window opened.
class KeptWindowTest : public testing::Test {
 protected:
  void SetUp() override { Script("shot.txt", "screenshot shot\n"); }
  void Script(const char* name, const std::string& commands) { testing_support::TestFolder::Put(dir(), name, commands); }
  void Keep(const char* file, const std::string& text) { testing_support::TestFolder::Put(dir() / "saves", file, text); }
  static std::string Text(const fs::path& file) {
    // A file that does not exist reads as empty text, since the stream then yields no characters.
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::string Kept() { return Text(dir() / "saves" / kSettingsFile); }
  std::string Errors() { return Text(dir() / "errors.txt"); }
  // Launches the window for two frames; the driver's replies go to errors.txt with the messages.
  void Launch(const std::string& arguments) {
    // The cd lets scripts, saves and pictures go by bare names. The shell empties errors.txt at
    // every launch, so Errors() speaks of the latest launch alone.
    const std::string command = "cd '" + dir().string() + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" +
                                DREAMWARD_EXE + "' --save-dir saves --frames 2 " + arguments + " >/dev/null 2>errors.txt";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    // This is how the expect lines of a script count: one that does not hold is answered with
    // "ok":false, and the launch fails the test here.
    EXPECT_EQ(Errors().find("\"ok\":false"), std::string::npos) << Errors();
  }
  WindowSize ShotSize(const char* file) { return testing_support::PngSize(dir() / file); }
  const fs::path& dir() const { return folder_.Path(); }

  testing_support::TestFolder folder_{"dreamward-keptwindow"};
};

TEST_F(KeptWindowTest, TheWindowOpensAsKeptTheCommandLineGoesOverItAndAScreenshotLeavesItAlone) {
  Launch("--script shot.txt");
  // The size with nothing kept is measured, not written down here, and serves below as the size an
  // unusable record must fall back to.
  const WindowSize fallback = ShotSize("shot.png");
  EXPECT_FALSE(fs::exists(dir() / "saves" / kSettingsFile));  // how it opened is not the player's choice

  // Compared byte for byte further down, so any rewrite by the launches in between would show,
  // even one that changed only another field.
  const std::string kept = R"({"Volumes":[],"TextSpeed":30,"GameSpeed":1,"Fullscreen":false,"Width":800,"Height":600,"Version":1})";
  Keep(kSettingsFile, kept);
  Launch("--script shot.txt");
  EXPECT_EQ(ShotSize("shot.png"), (WindowSize{800, 600}));
  Launch("--script shot.txt --window 640x360");
  EXPECT_EQ(ShotSize("shot.png"), (WindowSize{640, 360}));
  // With --screenshot the picture is 1920x1080, neither the kept 800x600 nor the 640x360 of the
  // launch before.
  Launch("--screenshot last.png");
  EXPECT_EQ(ShotSize("last.png"), (WindowSize{1920, 1080}));
  EXPECT_EQ(Kept(), kept);
  EXPECT_EQ(Errors().find(kSettingsFile), std::string::npos) << Errors();

  // One bad side spoils the pair: with a width of -5 the good height of 600 is not used either,
  // and the message names both.
  Keep(kSettingsFile, R"({"Fullscreen":false,"Width":-5,"Height":600})");
  Launch("--script shot.txt");
  EXPECT_EQ(ShotSize("shot.png"), fallback);
  EXPECT_NE(Errors().find("dreamward: 设置文件 Settings.json 中有不可用的值，本次已改正：\n窗口大小 -5x600"), std::string::npos)
      << Errors();
}

TEST_F(KeptWindowTest, WhatTheOldWindowFileKeptOpensTheWindowOnce) {
  const std::string old = R"({"Fullscreen":false,"Width":800,"Height":600})";
  Keep(kOldWindowFile, old);
  Launch("--script shot.txt");
  EXPECT_EQ(ShotSize("shot.png"), (WindowSize{800, 600}));
  // The old size must now stand in the settings file, while the old file itself stays as it was.
  EXPECT_NE(Kept().find(R"("Width":800,"Height":600)"), std::string::npos) << Kept();
  EXPECT_EQ(Text(dir() / "saves" / kOldWindowFile), old);
}

TEST_F(KeptWindowTest, SettingsChangedInOneLaunchAreInEffectInTheNext) {
  Launch("--fullscreen --script shot.txt");
  const WindowSize display = ShotSize("shot.png");
  Launch("--script shot.txt");
  // Were both sizes equal, the full-screen check at the end would pass even if nothing had been
  // kept.
  ASSERT_NE(ShotSize("shot.png"), display) << "a window smaller than the display shows that full screen was kept";

  // Music goes up once and Battle down twice, so the next launch must read 4 and 1; unlike numbers
  // show that the two volumes are not mixed up.
  Script("change.txt",
         "click Canvas/OpenSettings\n"
         "click Canvas/Settings/Box/Music/Up\n"
         "click Canvas/Settings/Box/Battle/Down\n"
         "click Canvas/Settings/Box/Battle/Down\n"
         "click Canvas/Settings/Box/Speed/Up\n"
         "click Canvas/Settings/Box/Fullscreen\n"
         "open game\n"
         "call UI.Hide Canvas/DiaPanel\n"
         "call Control.EnterFight 1/失控的护工/1\n"
         "click Canvas/FightPanel/Speed\n"
         "expect Canvas/FightPanel/Speed/Text text \"速度 ×2\"\n");
  Launch("--script change.txt");

  Script("look.txt",
         "expect Canvas/Settings/Box/Music/Value text \"4\"\n"
         "expect Canvas/Settings/Box/Battle/Value text \"1\"\n"
         "expect Canvas/Settings/Box/Speed/Value text \"4\"\n"
         "screenshot shot\n"
         "open game\n"
         "expect Canvas/FightPanel/Speed/Text text \"速度 ×2\"\n"
         "expect Canvas/DiaPanel/DiaSetting/TextSpeed/Show text \"4\"\n");
  Launch("--script look.txt");
  EXPECT_EQ(ShotSize("shot.png"), display) << "full screen";
  // Launch only looks for failed replies, and a script that never ran would have none; one good
  // reply shows that the driver answered.
  EXPECT_NE(Errors().find(R"("ok":true)"), std::string::npos) << Errors();
}

}  // namespace
}  // namespace dw
