// The game speed: a control on the battle and on the dice board steps it ×1 → ×2 → ×3 → ×1; it runs
// only while one of them is the panel on top, and the speed chosen comes back with the next battle
// or board, also on a screen built afresh.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/game_fixture.hpp"

namespace dw {
namespace {

constexpr const char* kBoard = "病栋回廊";
constexpr const char* kBattle = "1/失控的护工/1";

class GameSpeedTest : public testing_support::GameFixture {
 protected:
  // The game screen on the run's first map, its opening dialogue closed.
  void OpenMap() {
    OpenGame();
    At("Canvas/DiaPanel").shown = false;
    Frame(1.0 / 60);
  }
  void EnterBattle() { Call(std::string("Control.EnterFight ") + kBattle); }
  void EnterBoard() { Call(std::string("Control.EnterJump ") + kBoard); }
  // The screen's virtual seconds over one frame of `real` seconds (from the next frame on, the
  // speed follows what is on show).
  double VirtualSeconds(double real) {
    Frame(1.0 / 60);
    const double before = Screen().clock.Now();
    Frame(real);
    return Screen().clock.Now() - before;
  }
  int& SessionSpeed() { return game_.services.settings.values.GameSpeed; }
};

TEST_F(GameSpeedTest, TheControlStepsThroughTheSpeedsAndBothPanelsShowIt) {
  OpenMap();
  EnterBattle();
  Frame(1.0 / 60);
  EXPECT_DOUBLE_EQ(VirtualSeconds(0.5), 0.5) << "a run starts at normal speed";
  for (int speed : {2, 3, 1, 2}) {
    SCOPED_TRACE(speed);
    Click("Canvas/FightPanel/Speed");
    EXPECT_EQ(SessionSpeed(), speed);
    EXPECT_FLOAT_EQ(Screen().clock.timeScale, static_cast<float>(speed)) << "at once, in the battle";
    const std::string shown = "速度 ×" + std::to_string(speed);
    EXPECT_EQ(At("Canvas/FightPanel/Speed/Text").text, shown);
    EXPECT_EQ(At("Canvas/JumpPanel/Speed/Text").text, shown);
    EXPECT_DOUBLE_EQ(VirtualSeconds(0.5), 0.5 * speed);
  }
}

TEST_F(GameSpeedTest, EveryWayOutOfTheBattleGoesBackToNormalSpeed) {
  struct Way {
    const char* what;
    std::function<void()> leave;
  };
  const Way ways[] = {
      {"a victory's reward over it", [this] { Call("FightCon.Victory"); }},
      {"its panel hidden", [this] { Call("UI.Hide Canvas/FightPanel"); }},
      {"a dialogue over it", [this] { Call("Control.SwitchToDia 序幕面谈"); }},
      {"the pile browser over it", [this] { Click("Canvas/FightPanel/DrawPile"); }},
      {"the screen built afresh, as a defeat does", [this] { OpenMap(); }},
  };
  SessionSpeed() = 3;
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    OpenMap();
    EXPECT_DOUBLE_EQ(VirtualSeconds(0.5), 0.5) << "the map";
    EnterBattle();
    EXPECT_DOUBLE_EQ(VirtualSeconds(0.5), 1.5) << "the speed chosen comes back with the battle";
    way.leave();
    EXPECT_DOUBLE_EQ(VirtualSeconds(0.5), 0.5);
    EXPECT_FLOAT_EQ(Screen().clock.timeScale, 1.0f);
    EXPECT_EQ(SessionSpeed(), 3) << "remembered for the next battle";
  }
}

TEST_F(GameSpeedTest, TheBoardRunsAtTheSpeedWhileNothingCoversItAndNormallyOnceLeft) {
  OpenMap();
  EnterBoard();
  Click("Canvas/JumpPanel/Speed");
  EXPECT_DOUBLE_EQ(VirtualSeconds(0.5), 1.0);
  // A chat on the board is a dialogue: it reads at normal speed, and the board's speed comes back.
  Click("Canvas/JumpPanel/Message/Socialize");
  EXPECT_DOUBLE_EQ(VirtualSeconds(0.5), 0.5);
  At("Canvas/DiaPanel").shown = false;
  EXPECT_DOUBLE_EQ(VirtualSeconds(0.5), 1.0);
  // A battle fought from the board runs at the speed too.
  EnterBattle();
  EXPECT_DOUBLE_EQ(VirtualSeconds(0.5), 1.0);
  Call("UI.Hide Canvas/FightPanel");
  Click("Canvas/JumpPanel/Message/Leave");
  EXPECT_DOUBLE_EQ(VirtualSeconds(0.5), 0.5);
  EnterBoard();
  EXPECT_DOUBLE_EQ(VirtualSeconds(0.5), 1.0);
}

TEST_F(GameSpeedTest, TheSpeedChosenLastsForTheSession) {
  OpenMap();
  EnterBoard();
  Click("Canvas/JumpPanel/Speed");
  Click("Canvas/JumpPanel/Speed");
  // The next screen shows the speed at once and applies it only in its battles and boards.
  OpenMap();
  EXPECT_EQ(At("Canvas/FightPanel/Speed/Text").text, "速度 ×3");
  EXPECT_EQ(At("Canvas/JumpPanel/Speed/Text").text, "速度 ×3");
  EXPECT_DOUBLE_EQ(VirtualSeconds(0.5), 0.5);
  EnterBattle();
  EXPECT_DOUBLE_EQ(VirtualSeconds(0.5), 1.5);
}

}  // namespace
}  // namespace dw
