// The mode menu as a player meets it: the locked modes carry their mark and say what unlocks them,
// and the story mode's wait shows the dream's title over a dark screen before the game screen.
#include <string>
#include <vector>

#include "app/window/escape.hpp"
#include "engine/placement.hpp"
#include "game/screens/title_screen.hpp"
#include "game/title/dream_entry.hpp"
#include "game/title/mode_locks.hpp"
#include "tests/support/game_fixture.hpp"

namespace dw {
namespace {

class ModeMenuTest : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    game_.Open(ScreenId::Title);
    ASSERT_TRUE(Title().Problems().empty()) << Title().Problems().front();
    Call("UI.Show Canvas/StoryChose");
  }
  TitleScreen& Title() { return *static_cast<TitleScreen*>(game_.Current()); }
  bool OnTitle() { return game_.Current()->Id() == ScreenId::Title; }
  // What a press at the middle of the node reaches.
  Node* PressedAt(Node& node) {
    const Box box = PlaceNode(node);
    return PointerTarget(Title().Root(), {box.x, box.y});
  }
};

struct LockCase {
  const char* mode;
  const char* button;
  const char* panel;
  const char* canPlay;  // the unlocks on record
};

TEST_F(ModeMenuTest, ALockedModeIsMarkedAndAClickOnItChangesNothingButSaysWhy) {
  const LockCase cases[] = {
      {"梦魇", "Dream", "UnlockPanelDream", ""},           {"恶意", "Malice", "UnlockPanelMalic", ""},
      {"训练", "Train", "UnlockPanelTrain", ""},           {"梦魇", "Dream", "UnlockPanelDream", "恶意训练"},
      {"恶意", "Malice", "UnlockPanelMalic", "梦魇训练"}, {"训练", "Train", "UnlockPanelTrain", "梦魇恶意"},
  };
  for (const LockCase& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " with \"" + c.canPlay + "\" unlocked");
    GlobalDate& global = Title().Res.GlobalDate;
    global.canPlay = c.canPlay;
    global.isPlayWhat = "病栋";
    Frame(0.02);
    const std::string button = std::string("Canvas/StoryChose/Panel/") + c.button;
    EXPECT_TRUE(At(button + "/Lock").Active());
    EXPECT_EQ(At(button + "/Note").text, ModeUnlockNote());
    // The other modes on record are open: no mark, their dream's line instead.
    for (const char* other : {"Dream", "Malice", "Train"}) {
      if (std::string(other) == c.button) continue;
      EXPECT_EQ(At(std::string("Canvas/StoryChose/Panel/") + other + "/Lock").shown, std::string(c.canPlay).empty())
          << other;
    }

    Click(button);
    Frame(0.02);
    EXPECT_TRUE(OnTitle());
    EXPECT_EQ(global.canPlay, c.canPlay);
    EXPECT_EQ(global.isPlayWhat, "病栋");
    EXPECT_FALSE(game_.services.saves.Read(kRunFile));  // no run was begun
    const std::string panel = std::string("Canvas/StoryChose/Panel/") + c.panel;
    EXPECT_TRUE(At(panel).Active());
    EXPECT_NE(At(panel + "/Why").text.find("尚未解锁"), std::string::npos);
    EXPECT_NE(At(panel + "/CostTip").text.find("需要[" + std::to_string(kModeUnlockPrice) + "]"), std::string::npos);
    At(panel).shown = false;
  }
}

TEST_F(ModeMenuTest, AnUnlockShowsOnTheMenuAtOnce) {
  GlobalDate& global = Title().Res.GlobalDate;
  global.FatePoint = kModeUnlockPrice;
  Frame(0.02);
  ASSERT_TRUE(At("Canvas/StoryChose/Panel/Train/Lock").shown);
  Call("SaveAndLoad.PointUnLockTrain");
  Frame(0.02);
  EXPECT_FALSE(At("Canvas/StoryChose/Panel/Train/Lock").shown);
  EXPECT_EQ(At("Canvas/StoryChose/Panel/Train/Note").text, DreamTitleOf("训练").subtitle);
  EXPECT_FALSE(At("Canvas/StoryChose/Panel/SickHouse").Find("Lock"));  // the story mode is never locked
}

TEST_F(ModeMenuTest, TheStoryModesWaitShowsItsTitleOverTheDarkAndThenTheFirstScreen) {
  Node& sickHouse = At("Canvas/StoryChose/Panel/SickHouse");
  Node& entry = At("Canvas/StoryChose/DreamEntry");
  Node& title = At("Canvas/StoryChose/DreamEntry/Title");
  EXPECT_FALSE(entry.shown);
  EXPECT_EQ(PressedAt(sickHouse), &sickHouse);
  Click("Canvas/StoryChose/Panel/SickHouse");

  struct Moment {
    double at;          // seconds since the click
    bool dark;          // the screen is fully black
    bool titleClear;    // the title reads at full strength
  };
  const Moment moments[] = {{0.3, false, false}, {1.0, true, false}, {1.5, true, true},
                            {2.5, true, true},   {3.4, true, false}};
  double now = 0;
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.at);
    while (now < m.at - 1e-9) {
      Frame(0.05);
      now += 0.05;
    }
    ASSERT_TRUE(OnTitle());
    EXPECT_TRUE(entry.Active());
    EXPECT_EQ(title.text, "病栋");
    EXPECT_FALSE(At("Canvas/StoryChose/DreamEntry/Subtitle").text.empty());
    EXPECT_EQ(entry.color.a == 255, m.dark);
    EXPECT_EQ(title.textColor.a == 255, m.titleClear);
    // The picker is frozen under the black: a press meant for a mode stops there, and Esc finds
    // no way back.
    EXPECT_EQ(PressedAt(sickHouse), nullptr);
    BackOut(Title());
    EXPECT_TRUE(At("Canvas/StoryChose").shown);
  }
  EXPECT_EQ(entry.color.a, 255);
  EXPECT_EQ(title.textColor.a, 0);  // gone before the end: the game screen fades in from plain black
  Frame(0.05);
  Frame(0.05);
  Frame(0.05);
  ASSERT_FALSE(OnTitle());
  EXPECT_TRUE(At("Canvas/DiaPanel").shown);
  EXPECT_EQ(Screen().Res.GlobalDate.isPlayWhat, "病栋");
}

TEST_F(ModeMenuTest, EachModeHasItsOwnDreamLine) {
  std::vector<std::string> lines;
  for (const char* mode : {"病栋", "梦魇", "恶意", "训练"}) {
    const DreamTitle dream = DreamTitleOf(mode);
    EXPECT_EQ(dream.title, mode);
    EXPECT_FALSE(dream.subtitle.empty()) << mode;
    for (const std::string& line : lines) EXPECT_NE(line, dream.subtitle) << mode;
    lines.push_back(dream.subtitle);
  }
  EXPECT_EQ(DreamTitleOf("别的").subtitle, "");
}

}  // namespace
}  // namespace dw
