// The fly-by shows its time left and its score while it runs, from its own clock and score.
#include <string>

#include "tests/small_game/small_game_fixture.hpp"

namespace dw::testing_support {
namespace {

// Each test scripts or loads a fly-by through the shared fixture, then compares the texts and the
// bar on screen with the game clock or with the points made by tapping. The helpers look the nodes
// up afresh on each call, so they read what is shown at that moment.
class FlyByHudTest : public SmallGameFixture {
 protected:
  std::string Time() { return At("@PointGame.TimeShow").text; }
  std::string Score() { return At("@PointGame.ScoreShow").text; }
  float Bar() { return At("Canvas/SmallGame/Point/Hud/TimeBar").value; }
  void Tap() { Click("Canvas/SmallGame/Point/CheckBtn"); }
};

TEST_F(FlyByHudTest, TheTimeLeftRunsDownWithTheGamesClock) {
  Rng().Script({0.05, 0.05, 0.05, 0.05, 0.05});
  Load("飞掠力量00");
  struct Step {
    double at;
    const char* time;
    float bar;
  };
  // The text rounds the remaining time up while the bar keeps the fraction: at 7.25 of 11 seconds,
  // 3.75 are left and the text says 4. Times must ascend, as RunTo only moves forward from the
  // last Load.
  for (const Step& step : {Step{0, "剩余11秒", 11}, Step{0.5, "剩余11秒", 10.5f}, Step{1, "剩余10秒", 10},
                           Step{7.25, "剩余4秒", 3.75f}, Step{10.5, "剩余1秒", 0.5f}, Step{11, "剩余0秒", 0}}) {
    RunTo(step.at);
    EXPECT_EQ(Time(), step.time) << "at " << step.at;
    EXPECT_NEAR(Bar(), step.bar, 0.02f) << "at " << step.at;
  }
}

TEST_F(FlyByHudTest, TheScoreShowsFromTheStartAndFollowsTapsAndCatches) {
  Rng().Script({0.05, 0.05, 0.05, 0.05, 0.05});
  Load("飞掠力量00");
  EXPECT_EQ(Score(), "得分 0 · 力量+0");
  Tap();
  EXPECT_EQ(Score(), "得分 -1 · 力量-2");
  ASSERT_TRUE(FirstStarInCheckZone());
  Tap();
  Frame(kFrame);
  // The catch lifts the score from -1 to 2, and the strength shown is twice the score: +4.
  EXPECT_EQ(Score(), "得分 2 · 力量+4");
  EXPECT_EQ(Fly().Point, 2);
}

TEST_F(FlyByHudTest, AValueNoGamePaysInShowsTheScoreAlone) {
  Load("飞掠运气00");
  EXPECT_EQ(Score(), "得分 0");
}

}  // namespace
}  // namespace dw::testing_support
