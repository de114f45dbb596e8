// The settings the player changes through the game's controls: the title's panel, the dialogue's
// text speed and the battle's speed each write the settings file at once while the window keeps
// them, and nothing while it does not (the headless driver, the bot).
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/data_dir.hpp"
#include "game/state/settings_file.hpp"
#include "tests/support/game_fixture.hpp"
#include "tests/support/kept_settings.hpp"

namespace dw {
namespace {

class SettingsPanelTest : public testing_support::GameFixture {
 protected:
  void OpenTitle() {
    game_.Open(ScreenId::Title);
    Click("Canvas/OpenSettings");
  }
  // The window starts keeping the settings, with `kept` in the save folder.
  void StartKeeping(const SettingsDate& kept = {}) {
    // Default settings are not written, so a plain StartKeeping() adds no settings file of its
    // own. Anything else goes to the save folder first, for the keeping to start from.
    if (kept != SettingsDate{}) WriteSave(kSettingsFile, kept);
    // The qualification is needed: inside the class the bare name finds this member, which hides
    // the two-argument helper.
    testing_support::StartKeeping(game_.services.settings, game_.services.saves);
  }
  SettingsDate Written() { return testing_support::WrittenSettings(game_.services.saves); }
  std::string Shown(const char* row) { return At(std::string("Canvas/Settings/Box/") + row + "/Value").text; }
};

TEST_F(SettingsPanelTest, EachControlWritesItsSettingAtOnce) {
  StartKeeping();
  // One change made through a control, and a check on the settings as read back from the file.
  struct Change {
    const char* what;
    std::function<void()> make;
    std::function<bool(const SettingsDate&)> written;
  };
  // The changes run in order on one title screen and add up. The music step must leave slot 2
  // below 0.61, while the battle step brings slots 2 and 4 down together. The bounds sit slightly
  // off the round tenths because the volumes are floats.
  const Change changes[] = {
      {"the music volume",
       [this] { Click("Canvas/Settings/Box/Music/Up"); },
       [](const SettingsDate& s) { return s.Volumes.size() == 8 && s.Volumes[0] > 0.79f && s.Volumes[2] < 0.61f; }},
      {"the battle-music volume",
       [this] { Click("Canvas/Settings/Box/Battle/Down"); },
       [](const SettingsDate& s) { return s.Volumes.size() == 8 && s.Volumes[2] < 0.41f && s.Volumes[4] < 0.41f; }},
      {"the panel's text speed",
       [this] { Click("Canvas/Settings/Box/Speed/Down"); },
       [](const SettingsDate& s) { return s.TextSpeed == 20; }},
  };
  OpenTitle();
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.make();
    // The file is read back after every single change, so a write put off until the panel closes
    // would fail here.
    EXPECT_TRUE(change.written(Written()));
  }

  OpenGame();
  Call("Control.DiaSpeedCon 2");
  // The panel left 20 on file, so 40 shows that the dialogue's control wrote as well.
  EXPECT_EQ(Written().TextSpeed, 40) << "the dialogue's text speed";
  At("Canvas/DiaPanel").shown = false;
  Call("Control.EnterFight 1/失控的护工/1");
  Click("Canvas/FightPanel/Speed");
  EXPECT_EQ(Written().GameSpeed, 2) << "the battle's speed";
}

TEST_F(SettingsPanelTest, WhatIsKeptIsInEffectOnTheScreensAndAStepBeyondAnyBoundStopsAtIt) {
  SettingsDate kept;
  // A full volume shows as step 5 and a silent one as 0. Slots 2 and 4 are both 0 here, the two
  // that the battle control moves. A text speed of 20 shows as 2, ten to a step.
  kept.Volumes = {1.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f};
  kept.TextSpeed = 20;
  StartKeeping(kept);
  OpenTitle();
  EXPECT_EQ(Shown("Music"), "5");
  EXPECT_EQ(Shown("Battle"), "0");
  EXPECT_EQ(Shown("Speed"), "2");

  // Added to the current speed in a plain int, this step would overflow; the speed must still stop
  // at 5, and the opposite extreme at 1, which is 10 in the file.
  Call("Settings.TextSpeed 2147483647");
  EXPECT_EQ(Shown("Speed"), "5");
  Call("Settings.TextSpeed -2147483648");
  EXPECT_EQ(Shown("Speed"), "1");
  EXPECT_EQ(Written().TextSpeed, 10);
}

TEST_F(SettingsPanelTest, AStartRemovesWhatAKilledSessionWasWritingOfTheSettings) {
  // A child that exits at once and is waited for yields the id of a process that is no longer
  // running. It leaves through _exit so that it runs none of the test program's exit handlers.
  const pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  ASSERT_GT(ended, 0);
  ::waitpid(ended, nullptr, 0);
  // The temporary name carries the id of the process that was writing, here the ended child.
  const std::string temp = std::string(kSettingsFile) + DataDir::kTempMark + std::to_string(ended);
  ASSERT_TRUE(game_.services.saves.Write(temp, "{\"TextSp"));
  std::vector<std::string> problems;
  ASSERT_TRUE(game_.Load(problems));
  // Looks at the folder itself rather than asking the save store.
  EXPECT_FALSE(std::filesystem::exists(saves_ / temp));
}

// Without StartKeeping the clicks still change the values in memory, where one step up gives 40,
// but no file may appear.
TEST_F(SettingsPanelTest, SettingsThatAreNotKeptAreWrittenNowhere) {
  OpenTitle();
  Click("Canvas/Settings/Box/Music/Up");
  Click("Canvas/Settings/Box/Speed/Up");
  EXPECT_EQ(game_.services.settings.values.TextSpeed, 40);
  EXPECT_FALSE(game_.services.saves.Exists(kSettingsFile));
}

}  // namespace
}  // namespace dw
