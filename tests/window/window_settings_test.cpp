// The window and the player's settings: how the kept settings and the command line open it, and
// when the player's changes to it are written.
#include "app/window/window_settings.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/data_dir.hpp"
#include "tests/support/kept_settings.hpp"
#include "tests/support/test_folder.hpp"

namespace dw {
namespace {

namespace fs = std::filesystem;

// Settings whose window part is given and whose other fields keep their defaults. A width and
// height of 0 stand for no size kept, as when the player has gone full screen but never resized
// the window.
SettingsDate Kept(bool fullscreen, int width, int height) {
  SettingsDate kept;
  kept.Fullscreen = fullscreen;
  kept.Width = width;
  kept.Height = height;
  return kept;
}

// One opening: what the command line asks for, what the settings file holds, and the window that
// must come of the two.
struct OpeningCase {
  const char* what;
  WindowRequest asked;
  SettingsDate kept;
  WindowSettings opens;
};

TEST(WindowOpeningTest, TheCommandLineGoesOverTheKeptSettingsAndAKeptSizeFitsTheDisplay) {
  constexpr WindowSize kFallback{1600, 900}, kRoom{1920, 1040};
  // An asked size wins over the kept one and also turns kept full screen off unless full screen is
  // asked too. A kept size too large is scaled by the tighter side: 3840x2160 in 1920x1040 is held
  // by its height, 1040/2160, giving 1848 whole pixels of width; 3840x1000 is held by its width
  // and halves to 1920x500.
  const OpeningCase cases[] = {
      {"nothing kept", {}, {}, {false, 1600, 900}},
      {"full screen asked, nothing kept", {true, {}}, {}, {true, 1600, 900}},
      {"full screen kept without a size", {}, Kept(true, 0, 0), {true, 1600, 900}},
      {"kept", {}, Kept(true, 1280, 720), {true, 1280, 720}},
      {"a size asked opens a window", {false, {800, 600}}, Kept(true, 1280, 720), {false, 800, 600}},
      {"a size and full screen asked", {true, {800, 600}}, Kept(false, 1280, 720), {true, 800, 600}},
      {"full screen asked keeps the kept size", {true, {}}, Kept(false, 1280, 720), {true, 1280, 720}},
      {"a kept size larger than the display keeps its shape", {}, Kept(false, 3840, 2160), {false, 1848, 1040}},
      {"too wide", {}, Kept(false, 3840, 1000), {false, 1920, 500}},
      {"a size no display has", {}, Kept(false, -5, 600), {false, 1600, 900}},
  };
  for (const OpeningCase& test : cases) {
    SCOPED_TRACE(test.what);
    EXPECT_EQ(OpeningSettings(test.asked, test.kept, kFallback, kRoom), test.opens);
  }
}

class WindowKeeperTest : public testing::Test {
 protected:
  // The window part of what the settings file holds now.
  WindowSettings Written() {
    // Read back from the save folder and not from settings_, so a change that is still waiting to
    // be written does not show here.
    const SettingsDate written = testing_support::WrittenSettings(saves_);
    return {written.Fullscreen, written.Width, written.Height};
  }

  testing_support::TestFolder folder_{"dreamward-window"};
  // Built from folder_'s path, so it must stay declared after folder_.
  DataDir saves_{folder_.Path()};
  KeptSettings settings_;
};

TEST_F(WindowKeeperTest, FullScreenIsWrittenAtOnceAResizeOnceItRestsAndTheRestWhenKeepingStops) {
  testing_support::StartKeeping(settings_, saves_);
  WindowKeeper window(settings_, {false, 1280, 720});
  // A resize to the size the window already has is no change, so even a long wait writes nothing.
  window.Resized({1280, 720});
  settings_.Pass(10);
  EXPECT_FALSE(saves_.Exists(kSettingsFile));  // how it opened is not the player's choice

  window.SetFullscreen(true);
  // Full screen is written without any Pass, and the size stays 0x0 because the player has not
  // resized the window yet.
  EXPECT_EQ(Written(), (WindowSettings{true, 0, 0}));
  window.Resized({1920, 1080});  // the display's size, not the window's
  window.SetFullscreen(false);
  EXPECT_EQ(Written(), (WindowSettings{false, 0, 0}));
  EXPECT_EQ(window.Windowed(), (WindowSize{1280, 720}));

  window.Resized({1000, 600});
  window.Resized({1100, 650});
  window.Resized({100, 50});  // smaller than a window lets itself be made: not kept
  // The clock is moved by hand: after 0.3 the resize is still waiting, after 0.6 in all it is
  // written. Of the three sizes the last usable one counts, 1100x650.
  settings_.Pass(0.3);
  EXPECT_EQ(Written(), (WindowSettings{false, 0, 0}));
  settings_.Pass(0.3);
  EXPECT_EQ(Written(), (WindowSettings{false, 1100, 650}));
  EXPECT_EQ(window.Windowed(), (WindowSize{1100, 650}));

  window.Resized({900, 500});
  // Stopping writes the waiting 900x500 at once, with no Pass in between.
  settings_.StopKeeping();
  EXPECT_EQ(Written(), (WindowSettings{false, 900, 500}));
  window.Resized({800, 450});
  settings_.StopKeeping();
  EXPECT_EQ(Written(), (WindowSettings{false, 900, 500})) << "nothing is written once keeping stopped";
}

TEST_F(WindowKeeperTest, SettingsThatAreNotKeptAreWrittenNowhere) {
  // StartKeeping is not called here, so changes reach settings_.values, as the width of 1000
  // shows, but neither the wait nor StopKeeping makes a file.
  WindowKeeper window(settings_, {false, 1280, 720});
  window.SetFullscreen(true);
  window.SetFullscreen(false);
  window.Resized({1000, 600});
  settings_.Pass(10);
  settings_.StopKeeping();
  EXPECT_EQ(settings_.values.Width, 1000);
  EXPECT_FALSE(fs::exists(folder_.Path() / kSettingsFile));
}

}  // namespace
}  // namespace dw
