// The window sizes the settings offer, and the real executable (SDL's dummy video driver, whose
// display is 1024×768) keeping the size and the text size chosen in its settings panel.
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

TEST(WindowSizesWithinTest, TheOfferedSizesAreThoseTheDisplayHasRoomForSmallestFirst) {
  struct Case {
    WindowSize room;
    std::vector<WindowSize> sizes;
  };
  // A size is offered when both its sides fit, and an exact fit counts. With room for 1366×728,
  // 1280×720 stays, while 1024×768, 1280×800 and 1366×768 drop out on height alone. The lists are
  // compared whole, so order matters as well.
  const Case cases[] = {
      {{1024, 768}, {{1024, 576}, {1024, 768}}},
      {{1366, 728}, {{1024, 576}, {1280, 720}}},  // a task bar takes some of the height
      {{1920, 1080}, {{1024, 576}, {1024, 768}, {1280, 720}, {1280, 800}, {1366, 768}, {1600, 900}, {1920, 1080}}},
      {{800, 600}, {{800, 600}}},  // a display smaller than any: its own size
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::to_string(test.room.w) + "x" + std::to_string(test.room.h));
    EXPECT_EQ(WindowSizesWithin(test.room), test.sizes);
  }
  EXPECT_EQ(WindowSizesWithin({3840, 2160}).back(), (WindowSize{3840, 2160}));
}

class ChosenWindowTest : public testing::Test {
 protected:
  void Script(const char* name, const std::string& commands) { testing_support::TestFolder::Put(dir(), name, commands); }
  static std::string Text(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::string Errors() { return Text(dir() / "errors.txt"); }
  void Launch(const char* script) {
    // The cd makes the saves, errors.txt and the screenshot land in the test's folder, and the
    // quotes keep paths with spaces in one piece. Each launch overwrites errors.txt, so Errors()
    // tells of the latest launch only.
    const std::string command = "cd '" + dir().string() + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + DREAMWARD_EXE +
                                "' --save-dir saves --frames 2 --script " + script + " >/dev/null 2>errors.txt";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_EQ(Errors().find("\"ok\":false"), std::string::npos) << Errors();
  }
  WindowSize ShotSize() { return testing_support::PngSize(dir() / "shot.png"); }
  const fs::path& dir() const { return folder_.Path(); }

  // Lives as long as one test, so the saves written by a first launch are there for the second.
  testing_support::TestFolder folder_{"dreamward-chosenwindow"};
};

TEST_F(ChosenWindowTest, TheSizeAndTheTextSizeChosenInOneLaunchAreThoseOfTheNext) {
  Script("choose.txt",
         "click Canvas/OpenSettings\n"
         "click Canvas/Settings/Box/WindowSize/Up\n"
         "click Canvas/Settings/Box/WindowSize/Up\n"
         "click Canvas/Settings/Box/WindowSize/Up\n"
         "expect Canvas/Settings/Box/WindowSize/Value text \"1024×768\"\n"
         "click Canvas/Settings/Box/TextScale/Up\n"
         "click Canvas/Settings/Box/TextScale/Up\n"
         "screenshot shot\n");
  Launch("choose.txt");
  EXPECT_EQ(ShotSize(), (WindowSize{1024, 768})) << "in effect at once";

  // The two expectations run before any click, so the values they see come from the saved settings
  // and not from this launch.
  Script("look.txt",
         "expect Canvas/Settings/Box/TextScale/Value text \"150%\"\n"
         "expect Canvas/Settings/Box/WindowSize/Value text \"1024×768\"\n"
         "click Canvas/OpenSettings\n"
         "click Canvas/Settings/Box/WindowSize/Down\n"
         "screenshot shot\n");
  Launch("look.txt");
  // Both launches use the same picture name. A shot left over from the first would be 1024×768 and
  // fail here.
  EXPECT_EQ(ShotSize(), (WindowSize{1024, 576}));
  // Launch only rejects failed commands; this also asks for a successful one, so an empty log does
  // not pass.
  EXPECT_NE(Errors().find(R"("ok":true)"), std::string::npos) << Errors();
  const std::string kept = Text(dir() / "saves" / kSettingsFile);
  // The height comes from this launch and the 150 from the one before: changing one setting must
  // keep the other.
  EXPECT_NE(kept.find(R"("Width":1024,"Height":576,"TextScale":150)"), std::string::npos) << kept;
}

}  // namespace
}  // namespace dw
