// The in-run menu: Esc opens it only where no other panel is open (and closes what is open, the menu
// too), each place's menu button opens it, and its return to title leaves the run on file for the
// title to continue.
#include "game/screens/run_menu.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "app/window/escape.hpp"
#include "tests/support/game_fixture.hpp"

namespace dw {
namespace {

class RunMenuTest : public testing_support::GameFixture {
 protected:
  // A new run of the story, its opening dialogue read: its first map.
  void StartRun() {
    // Starting from the title each time lets a test call this in a loop and get a new run for
    // every case.
    game_.Open(ScreenId::Title);
    Call("UI.Show Canvas/StoryChose");
    Click("Canvas/StoryChose/Panel/SickHouse");
    Frame(3.6);
    // A failed ASSERT in a helper leaves only the helper, so the calling test records the failure
    // and still runs on.
    ASSERT_EQ(game_.Current()->Id(), ScreenId::Game);
    Call("UI.Hide Canvas/DiaPanel");
  }
  // A battle, its tutorial closed.
  void Battle() {
    // The dialogue and the tutorial are hidden because Esc would otherwise meet an open panel, and
    // the battle case expects it to open the menu.
    Call("Control.EnterFight 1/失控的护工/1");
    Call("UI.Hide Canvas/DiaPanel");
    Call("UI.Hide Canvas/FightPanel/TeachPanel");
  }
  bool MenuShown() { return At("Canvas/RunMenu").shown; }
};

TEST_F(RunMenuTest, EscOpensTheMenuOnlyWhenNoOtherPanelIsOpenAndClosesWhatIs) {
  struct Case {
    const char* what;
    std::function<void()> before;
    bool opens;        // the menu is open after one Esc
    const char* shut;  // a panel the Esc closed instead, or nullptr
  };
  // The dialogue row has neither an opened menu nor a shut panel: it checks only that Esc does not
  // bring up the menu, and says nothing of whether the dialogue stays. In the last row the menu is
  // itself the panel to be shut, so both checks look at the same node.
  const Case cases[] = {
      {"the map", [] {}, true, nullptr},
      {"the hub", [this] { Call("Control.EnterSickHouse 病栋"); }, true, nullptr},
      {"a battle", [this] { Battle(); }, true, nullptr},
      {"a dialogue over the map", [this] { Call("UI.Show Canvas/DiaPanel"); }, false, nullptr},
      {"the deck viewer over a battle", [this] { Battle(); Call("UI.Show Canvas/CardFightCheck;CardFightCheck.Check 抽牌库"); }, false, "Canvas/CardFightCheck"},
      {"the tutorial over a battle", [this] { Battle(); Call("UI.Show Canvas/FightPanel/TeachPanel"); }, false,
       "Canvas/FightPanel/TeachPanel"},
      {"the menu itself", [this] { Call("RunMenu.Open"); }, false, "Canvas/RunMenu"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    StartRun();
    test.before();
    // Checked before Esc, so that finding the panel closed afterwards shows that Esc closed it and
    // not that it never opened.
    if (test.shut) {
      ASSERT_TRUE(At(test.shut).shown);
    }
    BackOut(Screen());
    EXPECT_EQ(MenuShown(), test.opens);
    if (test.shut) {
      EXPECT_FALSE(At(test.shut).shown);
    }
  }
}

TEST_F(RunMenuTest, OnTheTitleEscClosesTheSettingsAndOtherwiseLeavesTheScreenAsItIs) {
  game_.Open(ScreenId::Title);
  DateScreen& title = *game_.Current();
  Click("Canvas/OpenSettings");
  BackOut(title);
  // The first Esc has the settings to close; the second finds nothing open and must change
  // nothing.
  EXPECT_FALSE(At("Canvas/Settings").shown);
  BackOut(title);
  EXPECT_EQ(title.Canvas.Find("RunMenu"), nullptr) << "the title has no run menu";
  EXPECT_FALSE(At("Canvas/Settings").shown);
  // Compares addresses, so replacing the title with another title screen would fail too.
  EXPECT_EQ(game_.Current(), &title);
}

TEST_F(RunMenuTest, TheSettingsOpenOverTheMenuAndEscGoesBackToIt) {
  StartRun();
  BackOut(Screen());
  Click("Canvas/RunMenu/Box/OpenSettings");
  EXPECT_TRUE(At("Canvas/Settings").shown);
  // One Esc takes away one layer: the settings go, and the menu under them must still be shown.
  BackOut(Screen());
  EXPECT_FALSE(At("Canvas/Settings").shown);
  EXPECT_TRUE(MenuShown());
  Click("Canvas/RunMenu/Box/Close");
  EXPECT_FALSE(MenuShown()) << "continue closes it";
}

TEST_F(RunMenuTest, TheHubsTheMapAndTheBattleEachCarryAButtonThatOpensIt) {
  struct Case {
    const char* what;
    std::function<void()> before;
    const char* button;
  };
  const Case cases[] = {
      {"the map", [] {}, "Canvas/TowerPanel/MenuButton"},
      {"the hub", [this] { Call("Control.EnterSickHouse 病栋"); }, "Canvas/SickHouse/SickHouse/MenuButton"},
      {"a battle", [this] { Battle(); }, "Canvas/FightPanel/MenuButton"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    StartRun();
    test.before();
    Click(test.button);
    EXPECT_TRUE(MenuShown());
  }
}

TEST_F(RunMenuTest, ReturnToTitleKeepsTheRunOnFileSaysSoAndTheTitleOffersToContinueIt) {
  StartRun();
  // Read before the menu opens and compared after the return to title, so any change to the run's
  // file on the way fails the test.
  const auto before = game_.services.saves.Read(kRunFile);
  ASSERT_TRUE(before);
  Call("RunMenu.Open");
  Click("Canvas/RunMenu/Box/ToTitle");
  game_.Settle();
  ASSERT_EQ(game_.Current()->Id(), ScreenId::Title);
  EXPECT_EQ(game_.services.saves.Read(kRunFile), before);
  EXPECT_NE(game_.services.notice.find("已保存"), std::string::npos) << game_.services.notice;
  EXPECT_TRUE(At("Canvas/LoadGame").interactable);
  Click("Canvas/Notice/Close");
  Click("Canvas/LoadGame");
  game_.Settle();
  EXPECT_EQ(game_.Current()->Id(), ScreenId::Game);
  // The screen id alone would also match a battle or the hub, since they belong to the same
  // screen; the map panel tells them apart.
  EXPECT_TRUE(At("Canvas/TowerPanel").shown) << "back on the map it was left on";
}

}  // namespace
}  // namespace dw
