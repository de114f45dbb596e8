// The stop bar's painted needle stands over the bar's knob as it runs and wraps, so what the player
// aims with is where the value really is.
#include "tests/small_game/small_game_fixture.hpp"

namespace dw::testing_support {
namespace {

class StopNeedle : public SmallGameFixture {};

TEST_F(StopNeedle, StandsWhereTheBarsValueIs) {
  const struct {
    int start, frames;
    float x;  // from the bar's middle, on a bar 1400 wide running to 200
  } cases[] = {{0, 0, -700}, {50, 50, 0}, {70, 100, 490}, {99, 101, -700}, {30, 0, -490}};
  for (const auto& c : cases) {
    Rng().Script({static_cast<double>(c.start)});
    Load("停下力量05");
    Frames(c.frames);
    const Node& needle = At("Canvas/SmallGame/Stop/Bar/Slide/Needle");
    EXPECT_FLOAT_EQ(needle.rect.x, c.x) << c.start << "+" << c.frames;
    EXPECT_EQ(needle.picture, "stop_needle");
  }
}

}  // namespace
}  // namespace dw::testing_support
