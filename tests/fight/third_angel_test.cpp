// The third angel's battle always comes to an end, whatever the player's cards. Its wings return
// every fourth turn; each wing that falls wounds the angel, so a player who only ever reaches the
// wings still wins (before, a deck that blocked everything and struck only the wings fought it past
// 120 turns), and the angel's growing strength wears down a player who only blocks.
#include <gtest/gtest.h>

#include <functional>

#include "game/fight/fight_con.hpp"
#include "tests/support/game_fixture.hpp"

namespace dw {
namespace {

constexpr int kTurns = 120;

class ThirdAngelTest : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    OpenGame();
    Call("Control.EnterFight 天使左翼/第三天使/天使右翼");
    Fight().MaxBlood = Fight().Blood = 100;
  }
  FightCon& Fight() { return Screen().FightCon; }
  bool Won() { return Fight().Enemy[1].Name.empty(); }
  bool Lost() { return Fight().Blood <= 0; }
  // Plays whole turns of `turn` until the battle is over; the number of turns it took, or 0.
  int TurnsToTheEnd(const std::function<void(FightCon&)>& turn) {
    for (int n = 1; n <= kTurns; ++n) {
      turn(Fight());
      Call("FightCon.ActOver");
      Frame(2.5);  // the enemies' phase and the next turn's start
      if (Won() || Lost()) return n;
    }
    return 0;
  }
};

TEST_F(ThirdAngelTest, StrikingOnlyTheWingsWins) {
  const int turns = TurnsToTheEnd([](FightCon& fight) {
    fight.Arm = 10000;  // nothing the angel does gets through
    for (int wing : {0, 2}) {
      if (fight.Enemy[static_cast<size_t>(wing)].Name.empty()) continue;
      fight.ValueCon(wing, "减少生命1000");
    }
  });
  EXPECT_GT(turns, 0) << "the angel still had " << Fight().Enemy[1].Blood << " life";
  EXPECT_TRUE(Won());
}

TEST_F(ThirdAngelTest, AWallOfArmourAloneFallsInTheEnd) {
  const int turns = TurnsToTheEnd([](FightCon& fight) { fight.Arm = 60; });
  EXPECT_GT(turns, 0) << "the player still had " << Fight().Blood << " life";
  EXPECT_TRUE(Lost());
}

}  // namespace
}  // namespace dw
