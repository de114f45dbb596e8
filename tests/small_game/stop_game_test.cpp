// The stop game: the bar's start, its run and wrap, and what stopping it pays.
#include <string>

#include "tests/small_game/small_game_fixture.hpp"

namespace dw::testing_support {
namespace {

// Plays the stop game with a scripted starting bar and a counted number of frames, so the bar's
// value at the stop is known exactly. The bar gains one a frame and returns to 0 at 200; from 160
// up, a stop pays double. Run must script the start before it loads the order, because the load
// draws it. Each stop is then judged by the player record and the result text.
class StopGameTest : public SmallGameFixture {
 protected:
  // Starts "停下" for `order`'s value and amount with the bar at `start`, then lets `frames` pass.
  void Run(const std::string& order, int start, int frames) {
    Rng().Script({static_cast<double>(start)});
    Load(order);
    // An ASSERT needs a function returning void, which is why Run hands nothing back.
    ASSERT_EQ(Stop().slide->value, start);
    Frames(frames);
  }
  std::string Result() { return At("@StopGame.MuchGet").text; }
};

TEST_F(StopGameTest, StoppingInTheTopFifthPaysTwice) {
  struct Case {
    int start, frames, bar, gain;
  };
  // 59 + 100 stops at 159 and pays the plain 5, while 60 + 100 reaches 160 and pays 10.
  for (const Case& c : {Case{70, 100, 170, 10}, Case{59, 100, 159, 5}, Case{60, 100, 160, 10}, Case{99, 100, 199, 10},
                        Case{0, 0, 0, 5}}) {
    // Strength adds up over the cases, so each one measures its own gain.
    const int before = Player().Str;
    Run("停下力量05", c.start, c.frames);
    EXPECT_EQ(Stop().slide->value, c.bar) << c.start << "+" << c.frames;
    EXPECT_FALSE(At("@StopGame.Reward").shown);
    Click("Canvas/SmallGame/Stop/StopBtn");
    EXPECT_EQ(Player().Str - before, c.gain) << c.start << "+" << c.frames;
    EXPECT_EQ(Result(), "你获得了[力量]" + std::to_string(c.gain) + "点的奖励");
    EXPECT_TRUE(At("@StopGame.Reward").shown);
  }
}

TEST_F(StopGameTest, TheBarStartsOverFromZeroAtTwoHundred) {
  // 99 + 101 is 200, which the bar shows as 0.
  Run("停下力量05", 99, 101);
  EXPECT_EQ(Stop().slide->value, 0);
  Frames(160);
  EXPECT_EQ(Stop().slide->value, 160) << "round again into the top fifth";
  Call("StopGame.StopNow");
  EXPECT_EQ(Player().Str, 10);
}

TEST_F(StopGameTest, AStoppedBarStandsStillAndPaysOnce) {
  Run("停下敏捷07", 10, 5);
  Call("StopGame.StopNow");
  Frames(30);
  EXPECT_EQ(Stop().slide->value, 15);
  // This second stop goes past the button, and the 7 is still paid only once.
  Call("StopGame.StopNow");
  EXPECT_EQ(Player().Agi, 7);
  std::string error;
  EXPECT_FALSE(Screen().Click(At("Canvas/SmallGame/Stop/StopBtn"), error)) << "the button is spent";
}

TEST_F(StopGameTest, EachValueGoesToItsOwnField) {
  struct Case {
    const char* value;
    int PlayerDate::*field;
  };
  for (const Case& c : {Case{"力量", &PlayerDate::Str}, Case{"敏捷", &PlayerDate::Agi}, Case{"智力", &PlayerDate::Int},
                        Case{"生命", &PlayerDate::Blood}}) {
    const PlayerDate before = Player();
    // 99 + 66 stops at 165, in the top fifth, so the 3 is doubled to 6.
    Run(std::string("停下") + c.value + "03", 99, 66);
    Call("StopGame.StopNow");
    EXPECT_EQ(Player().*c.field - before.*c.field, 6) << c.value;
    EXPECT_EQ(Result(), std::string("你获得了[") + c.value + "]6点的奖励");
  }
  EXPECT_EQ(Player().Blood, 106) << "the life change has no cap";
  EXPECT_EQ(At("Canvas/SickHouse/Train/Message/Blood/Text").text, "106/100") << "the hub shows the new life";
}

TEST_F(StopGameTest, AnUnknownValueGivesNothingButStillShowsTheResult) {
  // Leaves a result text of 2 points behind for the unknown value's game to keep.
  Run("停下力量02", 0, 0);
  Call("StopGame.StopNow");
  const PlayerDate before = Player();
  // The bar stops at 170, where a known value would be paid 18, so a stray payment could not be
  // missed.
  Run("停下魅力09", 99, 71);
  EXPECT_FALSE(At("@StopGame.Reward").shown);
  Call("StopGame.StopNow");
  EXPECT_TRUE(At("@StopGame.Reward").shown);
  EXPECT_EQ(Result(), "你获得了[力量]2点的奖励") << "the previous text stays";
  EXPECT_EQ(Player().Str, before.Str);
  EXPECT_EQ(Player().Blood, before.Blood);
  EXPECT_EQ(Player().Cha, before.Cha);
}

}  // namespace
}  // namespace dw::testing_support
