// The fly-by game: the stars' timetable and drift, taps, catches, the end zone, and the pay at 11 s.
#include <string>
#include <vector>

#include "game/small_game/point_move_star.hpp"
#include "tests/small_game/small_game_fixture.hpp"

namespace dw::testing_support {
namespace {

// Plays the fly-by game in steps of a sixtieth of a second, with the stars' speeds scripted so
// that each flight can be repeated. Start scripts the speeds before it loads the order, and RunTo
// counts its seconds from that load. Taps go through the button, their cost and the catches show
// in the score, and the pay at 11 s is read from the player record and the result text.
class PointGameTest : public SmallGameFixture {
 protected:
  // Starts "飞掠" for `value` with the five stars' speeds.
  void Start(const std::string& value, std::vector<double> speeds = {0.05, 0.05, 0.05, 0.05, 0.05}) {
    Rng().Script(speeds);
    Load("飞掠" + value + "00");
  }
  std::string Score() { return At("@PointGame.PointShow").text; }
  std::string Result() { return At("@PointGame.MuchGet").text; }
  bool ResultShown() { return At("@PointGame.Reward").shown; }
  void Tap() { Click("Canvas/SmallGame/Point/CheckBtn"); }
};

TEST_F(PointGameTest, FiveStarsAppearOneASecondFromTwoSecondsOnAtTheBirthPoint) {
  Start("力量", {0.02, 0.02, 0.02, 0.02, 0.05});
  EXPECT_EQ(Score(), "准备！！");
  RunTo(1.98);
  EXPECT_EQ(Stars().ChildCount(), 0u);
  RunTo(2);
  ASSERT_EQ(Stars().ChildCount(), 1u);
  const Node& first = *Stars().Child(0);
  EXPECT_FLOAT_EQ(Placed(first).x, Placed(At("@PointGame.BornPos")).x);
  EXPECT_FLOAT_EQ(Placed(first).y, Placed(At("@PointGame.BornPos")).y);
  EXPECT_FLOAT_EQ(first.Get<PointMoveStar>()->MoveSpeed, 0.02f);
  // Copied, because first refers to the live node, whose position changes with the frames below.
  const float x = first.rect.x;
  Frames(10);
  EXPECT_FLOAT_EQ(x - first.rect.x, 10 * 0.02f * kLayoutUnitsPerSpeed) << "left by its speed every frame";
  // Births fall at 2, 3, 4, 5 and 6 s, and at speed 0.02 the early stars are still in flight here.
  RunTo(5.98);
  EXPECT_EQ(Stars().ChildCount(), 4u);
  RunTo(6);
  ASSERT_EQ(Stars().ChildCount(), 5u);
  EXPECT_FLOAT_EQ(Stars().Child(4)->Get<PointMoveStar>()->MoveSpeed, 0.05f) << "each star draws its own speed";
  // The last star at speed 0.02 is born at 5 s, so it has under six seconds to cross.
  RunTo(10.9);
  EXPECT_EQ(Stars().ChildCount(), 0u) << "even the slowest is through before the end";
}

TEST_F(PointGameTest, NoTapPaysNothingAndStarsThroughTheEndZoneScoreNothing) {
  Start("力量");
  RunTo(8.5);
  EXPECT_EQ(Stars().ChildCount(), 0u) << "every star went through the end zone";
  EXPECT_EQ(Score(), "准备！！");
  EXPECT_FALSE(ResultShown());
  RunTo(11);
  EXPECT_TRUE(ResultShown());
  EXPECT_EQ(Result(), "你获得了[力量]0点的奖励");
  EXPECT_EQ(Player().Str, 0);
}

TEST_F(PointGameTest, MissedTapsEndAtMinusOneAndCostTwo) {
  Start("力量");
  // Both taps come before the first star appears at 2 s, so neither can catch anything.
  Tap();
  EXPECT_EQ(Score(), "得分-1");
  Frames(30);
  Tap();
  EXPECT_EQ(Score(), "得分-1") << "a negative score stays at -1";
  RunTo(11);
  EXPECT_EQ(Fly().Point, -1);
  // The pay is twice the score, for a negative score too: -1 takes 2 away.
  EXPECT_EQ(Player().Str, -2);
  EXPECT_EQ(Result(), "你获得了[力量]-2点的奖励");
}

TEST_F(PointGameTest, ACaughtStarScoresAfterTheTapsCost) {
  struct Case {
    int before, after;
  };
  // From 3 the tap leaves 2 and the catch makes 4. From 0 the tap leaves -1, and the catch makes
  // 2, as if counted from 0.
  for (const Case& c : {Case{0, 2}, Case{3, 4}}) {
    Start("敏捷");
    if (c.before != 0) Call("PointGame.PointAdd " + std::to_string(c.before));
    ASSERT_TRUE(FirstStarInCheckZone());
    // Kept for its address alone: the star may be gone after the catch, so the pointer is compared
    // and not read.
    const Node* star = Stars().Child(0);
    Tap();
    // The tap's cost shows at once, while the catch is settled in the next frame.
    EXPECT_EQ(Fly().Point, c.before - 1) << c.before;
    Frame(kFrame);
    EXPECT_EQ(Fly().Point, c.after) << c.before;
    EXPECT_EQ(Score(), "得分" + std::to_string(c.after));
    EXPECT_TRUE(Stars().ChildCount() == 0 || Stars().Child(0) != star) << "a caught star goes";
  }
  RunTo(11);
  EXPECT_EQ(Player().Agi, 8) << "twice the score of 4; the first game, loaded over, paid nothing";
  EXPECT_EQ(Result(), "你获得了[敏捷]8点的奖励");
}

TEST_F(PointGameTest, ATapOpensTheCheckZoneForATenthOfASecond) {
  Start("力量", {0.02, 0.02, 0.02, 0.02, 0.02});
  RunTo(2.1);
  ASSERT_EQ(Stars().ChildCount(), 1u);
  Tap();
  EXPECT_TRUE(Fly().Coll.enabled);
  EXPECT_EQ(At("@PointGame.Coll").Triggers().back(), "isCheck");
  // Five frames are about 0.083 s, so the zone is still open; the sixth reaches 0.1 s and closes
  // it.
  Frames(5);
  EXPECT_TRUE(Fly().Coll.enabled);
  Frames(1);
  EXPECT_FALSE(Fly().Coll.enabled);
  // The star arrives at the closed zone and passes through it.
  const Node* star = Stars().Child(0);
  ASSERT_TRUE(FirstStarInCheckZone());
  Frames(3);
  EXPECT_EQ(Stars().Child(0), star);
  EXPECT_TRUE(InCheckZone(*star));
  RunTo(11);
  EXPECT_EQ(Fly().Point, -1);
}

TEST_F(PointGameTest, AnUnknownValueGivesNothingButStillShowsTheResult) {
  // A known value is played to its end first, so that a result text exists for the second game to
  // leave in place.
  Start("力量");
  RunTo(11);
  const PlayerDate before = Player();
  Start("运气");
  // With a score of 3, a payment to the wrong field would show in the checks below.
  Call("PointGame.PointAdd 3");
  RunTo(10.9);
  EXPECT_FALSE(ResultShown());
  RunTo(11);
  EXPECT_TRUE(ResultShown());
  EXPECT_EQ(Result(), "你获得了[力量]0点的奖励") << "the previous text stays";
  EXPECT_EQ(Player().Str, before.Str);
  EXPECT_EQ(Player().Agi, before.Agi);
}

TEST_F(PointGameTest, AfterTheEndTapsCountForNothing) {
  Start("力量");
  RunTo(11);
  std::string error;
  EXPECT_FALSE(Screen().Click(At("Canvas/SmallGame/Point/CheckBtn"), error));
  // Calls the check past the spent button: the score stays 0 where a tap during play would make it
  // -1.
  Call("PointGame.Check");
  EXPECT_EQ(Fly().Point, 0);
  RunTo(25);
  EXPECT_EQ(Player().Str, 0);
  EXPECT_EQ(Stars().ChildCount(), 0u) << "no more stars";
}

}  // namespace
}  // namespace dw::testing_support
