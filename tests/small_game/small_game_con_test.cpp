// The mini-game panel: the order's parts, which game shows, and how a running game ends unpaid
// when the player leaves, another game loads or the panel is hidden.
#include <algorithm>
#include <string>

#include "tests/small_game/small_game_fixture.hpp"

namespace dw::testing_support {
namespace {

// Loads orders into the mini-game panel and checks which child shows and what becomes of a game
// that is cut short. A load has to end the game before it, so the tests reload or leave midway and
// then run past the old game's pay time. A leftover timetable would show as extra stars, a faster
// bar or a second payment.
class SmallGameConTest : public SmallGameFixture {
 protected:
  // An empty child name addresses the panel itself.
  bool Shown(const std::string& child) { return At("Canvas/SmallGame/" + child).shown; }
};

TEST_F(SmallGameConTest, TheOrderNamesTheGameTheValueAndTheAmount) {
  struct Case {
    const char* order;
    const char* which;
    const char* value;
    int how;
    const char* shown;
  };
  // The first two characters name the game, the next two the value, and the rest is the amount,
  // with x read as 0. An unknown game still has its parts split.
  for (const Case& c : {Case{"停下力量05", "停下", "力量", 5, "Stop"}, Case{"飞掠敏捷00", "飞掠", "敏捷", 0, "Point"},
                        Case{"停下智力12", "停下", "智力", 12, "Stop"}, Case{"停下生命x", "停下", "生命", 0, "Stop"},
                        Case{"跳绳力量05", "跳绳", "力量", 5, "Unknown"}}) {
    Load(c.order);
    EXPECT_EQ(Games().which, c.which) << c.order;
    EXPECT_EQ(Games().value, c.value) << c.order;
    EXPECT_EQ(Games().how, c.how) << c.order;
    EXPECT_TRUE(Shown("")) << c.order;
    for (const char* child : {"Stop", "Point", "Unknown"})
      EXPECT_EQ(Shown(child), std::string(child) == c.shown) << c.order << " " << child;
  }
  EXPECT_EQ(At("Canvas/SmallGame/Unknown/Box/Text").text, "没有名为“跳绳”的小游戏。");
  Click("Canvas/SmallGame/Unknown/Box/Back");
  EXPECT_FALSE(Shown(""));
}

TEST_F(SmallGameConTest, ASecondLoadStartsTheFlyByAfreshWithoutDoublingIt) {
  Rng().Script({0.02, 0.02, 0.02, 0.02, 0.02});
  Load("飞掠力量00");
  Call("PointGame.PointAdd 3");
  RunTo(3.5);
  ASSERT_EQ(Stars().ChildCount(), 2u);
  Rng().Script({0.02, 0.02, 0.02, 0.02, 0.02});
  Load("飞掠力量00");
  EXPECT_EQ(Stars().ChildCount(), 0u);
  EXPECT_EQ(At("@PointGame.PointShow").text, "准备！！");
  size_t most = 0;
  // Speed 0.02 keeps all five stars in flight together, so a doubled timetable would lift the peak
  // above 5. The clock limit ends the loop if the result never shows.
  while (!At("@PointGame.Reward").shown && Con().links.clock.Now() < 100) {
    most = std::max(most, Stars().ChildCount());
    Frame(kFrame);
  }
  EXPECT_EQ(most, 5u);
  RunTo(11);
  EXPECT_EQ(Player().Str, 0) << "the first game's score of 3 is gone";
  RunTo(20);
  EXPECT_EQ(Player().Str, 0);
}

TEST_F(SmallGameConTest, ASecondLoadOfTheStopGameRedrawsTheBarAndPaysOnce) {
  Rng().Script({10});
  Load("停下力量05");
  Frames(20);
  Rng().Script({40});
  Load("停下力量05");
  Frames(1);
  EXPECT_EQ(Stop().slide->value, 41) << "one step a frame, not two";
  Call("StopGame.StopNow");
  // At 41 the bar is below the top fifth, so the order's 5 is paid undoubled, and once.
  EXPECT_EQ(Player().Str, 5);
}

TEST_F(SmallGameConTest, LeavingOrSwitchingGamesPaysNothing) {
  // The order of the list matters: the switch to the stop game comes last, and the checks after
  // the loop need that game running.
  for (const char* leave : {"SmallGameCon.Close", "UI.Hide Canvas/SmallGame", "Control.GameLoad 停下敏捷05"}) {
    Load("飞掠力量00");
    Call("PointGame.PointAdd 4");
    RunTo(5);
    Call(leave);
    EXPECT_FALSE(At("@PointGame.Reward").shown) << leave;
    Frames(1);
    EXPECT_EQ(Stars().ChildCount(), 0u) << leave;
    // The switch went through Call and not Load, so time still counts from the fly-by's start, and
    // 12 s lies past its pay at 11 s.
    RunTo(12);
    EXPECT_EQ(Player().Str, 0) << leave;
    EXPECT_FALSE(At("@PointGame.Reward").shown) << leave;
  }
  EXPECT_TRUE(Shown("Stop")) << "the last order started the stop game";
  const float bar = Stop().slide->value;
  Call("SmallGameCon.Close");
  Frames(10);
  EXPECT_EQ(Stop().slide->value, bar) << "a closed panel stops the bar";
  EXPECT_EQ(Player().Agi, 0);
}

TEST_F(SmallGameConTest, TheLeaveButtonsCloseThePanelMidGame) {
  for (const char* order : {"停下力量05", "飞掠力量00"}) {
    Load(order);
    Frames(30);
    // rfind from position 0 is a starts-with test.
    const std::string game = std::string(order).rfind("停下", 0) == 0 ? "Stop" : "Point";
    Click("Canvas/SmallGame/" + game + "/Leave");
    EXPECT_FALSE(Shown("")) << order;
  }
}

}  // namespace
}  // namespace dw::testing_support
