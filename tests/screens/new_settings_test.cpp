// The settings the panel offers beside the volumes and the text speed: the text size, the battle
// speed, full screen and the window's size. Each is in effect at once, written to the settings file
// and read back at the next launch; the window's are handed to a stand-in window here.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/state/settings_file.hpp"
#include "tests/support/game_fixture.hpp"
#include "tests/support/kept_settings.hpp"

namespace dw {
namespace {

// What the window would do, without one.
struct FakeWindow {
  // The window's own state, kept apart from the Fullscreen setting; this is what the control
  // reports.
  bool full = false;
  WindowSize size{1280, 720};
  // The callbacks hold this object and the settings by reference, so both must outlive the
  // returned control.
  WindowControl Control(KeptSettings& settings) {
    WindowControl control;
    control.toggleFullscreen = [this, &settings] {
      settings.values.Fullscreen = full = !full;
      // Comes after the values are set, so that whatever listens for the change finds the new
      // ones.
      settings.Changed();
    };
    control.fullscreen = [this] { return full; };
    control.size = [this] { return size; };
    control.resize = [this, &settings](WindowSize to) {
      full = false;
      size = to;
      settings.values.Width = to.w;
      settings.values.Height = to.h;
      settings.Changed();
    };
    // In ascending order, with the starting 1280×720 second: one step up gives 1600×900, one step
    // down 1024×768.
    control.sizes = {{1024, 768}, {1280, 720}, {1600, 900}, {1920, 1080}};
    return control;
  }
};

class NewSettingsTest : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Ties the settings to the save files; Relaunched reads its values back from there, so a
    // change that stayed in memory would fail the tests.
    testing_support::StartKeeping(game_.services.settings, game_.services.saves);
    game_.services.window = window_.Control(game_.services.settings);
  }
  std::string Shown(const std::string& row) { return At("Canvas/Settings/Box/" + row + "/Value").text; }
  // As the next launch reads the file.
  SettingsDate Relaunched() { return testing_support::WrittenSettings(game_.services.saves); }

  FakeWindow window_;
};

TEST_F(NewSettingsTest, EachNewSettingIsShownAtOnceAndSurvivesARestart) {
  struct Case {
    const char* what;
    const char* click;  // under the panel's box
    int times;
    const char* row;    // the row whose value shows it, or nullptr
    const char* shown;
    std::function<bool(const SettingsDate&)> kept;
  };
  // The cases build on each other and must keep their order. Two presses bring the text to 150%,
  // nine more stop at 175%, and nine down return to 100%. The window likewise goes from 1600×900
  // to 1920×1080 and then down to 1024×768. The large press counts go well past the last step to
  // show that the value stops there.
  const Case cases[] = {
      {"larger texts", "TextScale/Up", 2, "TextScale", "150%", [](const SettingsDate& s) { return s.TextScale == 150; }},
      {"the largest texts and no further", "TextScale/Up", 9, "TextScale", "175%",
       [](const SettingsDate& s) { return s.TextScale == 175; }},
      {"back to the smallest", "TextScale/Down", 9, "TextScale", "100%", [](const SettingsDate& s) { return s.TextScale == 100; }},
      {"a faster battle", "GameSpeed/Up", 1, "GameSpeed", "×2", [](const SettingsDate& s) { return s.GameSpeed == 2; }},
      {"the fastest battle and no further", "GameSpeed/Up", 5, "GameSpeed", "×3",
       [](const SettingsDate& s) { return s.GameSpeed == 3; }},
      {"a larger window", "WindowSize/Up", 1, "WindowSize", "1600×900",
       [](const SettingsDate& s) { return s.Width == 1600 && s.Height == 900; }},
      {"the largest window the display has room for", "WindowSize/Up", 5, "WindowSize", "1920×1080",
       [](const SettingsDate& s) { return s.Width == 1920 && s.Height == 1080; }},
      {"the smallest", "WindowSize/Down", 9, "WindowSize", "1024×768",
       [](const SettingsDate& s) { return s.Width == 1024 && s.Height == 768; }},
      {"full screen", "Fullscreen", 1, nullptr, nullptr, [](const SettingsDate& s) { return s.Fullscreen; }},
  };
  for (const char* screen : {"the title", "the run"}) {
    SCOPED_TRACE(screen);
    // Assigned in place, because the window callbacks still point at this object. Together with
    // the settings reset below, it lets the second screen start from the defaults and not from the
    // 1024×768 the first one ended with.
    window_ = FakeWindow{};
    game_.services.settings.values = SettingsDate{};
    if (std::string(screen) == "the title") {
      game_.Open(ScreenId::Title);
      Click("Canvas/OpenSettings");
    } else {
      OpenGame();
      Call("RunMenu.Open");
      Click("Canvas/RunMenu/Box/OpenSettings");
    }
    for (const Case& test : cases) {
      SCOPED_TRACE(test.what);
      // Starts each case windowed, so the single click on Fullscreen turns it on and not off.
      window_.full = false;
      for (int i = 0; i < test.times; ++i) Click("Canvas/Settings/Box/" + std::string(test.click));
      if (test.row) {
        EXPECT_EQ(Shown(test.row), test.shown);
      }
      EXPECT_TRUE(test.kept(Relaunched()));
    }
    // Full screen has no value row; its state is in the button's own text. It is the last case, so
    // it is still on here.
    EXPECT_EQ(At("Canvas/Settings/Box/Fullscreen/Text").text, "全屏：开");
  }
}

TEST_F(NewSettingsTest, TheBattleSpeedSetInTheMenuIsTheOneTheBattleShowsAndRuns) {
  OpenGame();
  Call("Control.EnterFight 1/失控的护工/1");
  // The speed applies only while the battle is the panel on top, so the dialogue over it has to
  // go.
  Call("UI.Hide Canvas/DiaPanel");
  Call("RunMenu.Open");
  Click("Canvas/RunMenu/Box/OpenSettings");
  Click("Canvas/Settings/Box/GameSpeed/Up");
  Click("Canvas/Settings/Box/GameSpeed/Up");
  EXPECT_EQ(At("Canvas/FightPanel/Speed/Text").text, "速度 ×3");
  // The settings and the run menu both lie over the battle. Only when they are hidden and a frame
  // has passed does the clock take up the chosen speed.
  Call("UI.Hide Canvas/Settings");
  Call("UI.Hide Canvas/RunMenu");
  Frame(0.02);
  EXPECT_FLOAT_EQ(Screen().clock.timeScale, 3.0f);
}

TEST(StepWindowSizeTest, AStepGoesToTheNextOfferedSizeEvenFromOneThatIsNotOffered) {
  const std::vector<WindowSize> sizes = {{1024, 768}, {1280, 720}, {1920, 1080}};
  struct Case {
    WindowSize now;
    int how;
    WindowSize next;
  };
  // 1500×800 lies between two offered sizes, so a step up gives 1920×1080 and a step down
  // 1280×720. With nothing further in the direction asked for, the size stays as it is, even
  // 640×360, which is not on the list. A step of 0 also changes nothing.
  const Case cases[] = {
      {{1280, 720}, 1, {1920, 1080}}, {{1280, 720}, -1, {1024, 768}}, {{1920, 1080}, 1, {1920, 1080}},
      {{1024, 768}, -1, {1024, 768}}, {{1500, 800}, 1, {1920, 1080}}, {{1500, 800}, -1, {1280, 720}},
      {{640, 360}, -1, {640, 360}},   {{640, 360}, 1, {1024, 768}},   {{1280, 720}, 0, {1280, 720}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::to_string(test.now.w) + "x" + std::to_string(test.now.h) + " " + std::to_string(test.how));
    EXPECT_EQ(StepWindowSize(sizes, test.now, test.how), test.next);
  }
}

}  // namespace
}  // namespace dw
