// The run's value commands, the direct value operations and the gifts at the moments of a run.
#include <gtest/gtest.h>

#include "tests/support/game_fixture.hpp"

namespace dw {
namespace {

// Applies value changes to a run and checks the player's numbers and the notice shown for them.
// Each test starts from a default PlayerDate, so the expected results follow from the few values
// it sets itself. The changes arrive by direct calls on Con() or as text through Call, and both
// end up in the same SaveDate.
class ValueCommandsTest : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    OpenGame();
    Player() = PlayerDate{};  // away from what the fresh run started with
  }
  PlayerDate& Player() { return Screen().Res.SaveDate.playerDate; }
  std::string Notice() { return Con().ValueTipAnim->Child(0)->text; }
};

TEST_F(ValueCommandsTest, ACommandChangesItsValueAndShowsItsNotice) {
  struct Case {
    const char* command;
    int blood, maxBlood;  // before
    // A pointer to member lets each case name the one field it checks.
    int PlayerDate::*field;
    int expected;
    const char* notice;
  };
  // A full command here is two characters of direction, two for the value and two digits of
  // amount; 增加智力12后面不读 therefore adds 12 and the rest is ignored.
  const Case cases[] = {
      {"增加生命08", 95, 100, &PlayerDate::Blood, 100, "生命+8"},  // capped at the maximum
      {"减少生命08", 5, 100, &PlayerDate::Blood, -3, "生命-8"},    // no floor
      {"减少生限05", 100, 100, &PlayerDate::MaxBlood, 95, "生命上限-5"},
      {"减少生限05", 100, 100, &PlayerDate::Blood, 100, "生命上限-5"},  // life is not capped by it
      {"增加力量01", 50, 100, &PlayerDate::Str, 1, "力量+1"},
      {"增加金币10", 50, 100, &PlayerDate::Gold, 10, "金币+10"},
      {"增加智力12后面不读", 50, 100, &PlayerDate::Int, 12, "智力+12"},
      {"增加魅力05", 50, 100, &PlayerDate::Cha, 0, "魅力+5"},  // not a value: only the notice
      {"提高力量05", 50, 100, &PlayerDate::Str, 0, "提高力量5"},  // not a direction
      {"增加力量", 50, 100, &PlayerDate::Str, 0, "力量+0"},    // no amount: nothing changes
      {"增加力量x1", 50, 100, &PlayerDate::Str, 0, "力量+0"},
      {"", 50, 100, &PlayerDate::Str, 0, "0"},
  };
  for (const Case& c : cases) {
    Player() = PlayerDate{};
    Player().Blood = c.blood;
    Player().MaxBlood = c.maxBlood;
    // Drops the triggers of the case before, so that exactly one Show is expected from this
    // command.
    Con().ValueTipAnim->TakeTriggers();
    Con().ValueCon(c.command);
    EXPECT_EQ(Player().*c.field, c.expected) << c.command;
    EXPECT_EQ(Notice(), c.notice) << c.command;
    EXPECT_EQ(Con().ValueTipAnim->Triggers(), std::vector<std::string>{"Show"}) << c.command;
  }
  // Checked apart from the table because this count lives in SaveDate, where a PlayerDate field
  // pointer cannot reach.
  Con().ValueCon("增加骰子02");
  EXPECT_EQ(Screen().Res.SaveDate.SpecDiceCount, 2);
}

TEST_F(ValueCommandsTest, HealingByPercentTruncatesAndStopsAtTheMaximum) {
  Player().MaxBlood = 95;
  Player().Blood = 50;
  // 10% of 95 is 9.5, cut to 9, so 50 becomes 59. A further 100% would make 154 and stops at 95.
  Con().BloodProCon(10);
  EXPECT_EQ(Player().Blood, 59);
  Con().BloodProCon(100);
  EXPECT_EQ(Player().Blood, 95);
}

TEST_F(ValueCommandsTest, GiftsActAtTheirMomentsInOrder) {
  Screen().Res.SaveDate.Gift = {"聪慧", "健壮", "交际往来"};
  Player().MaxBlood = 80;
  Player().Blood = 20;
  Con().GiftCon("游戏开始");
  EXPECT_EQ(Player().Str, 3);
  EXPECT_EQ(Player().Int, 2);
  EXPECT_EQ(Player().Gold, 0) << "交际往来 acts when an event opens";
  EXPECT_EQ(Player().Blood, 80) << "a fresh run starts at full life";
  Con().GiftCon("触发事件");
  EXPECT_EQ(Player().Gold, 10);
  EXPECT_EQ(Notice(), "金币+10");
  // A moment that no gift answers to must leave the 10 gold from the event untouched.
  Con().GiftCon("没有的时刻");
  EXPECT_EQ(Player().Gold, 10);
}

TEST_F(ValueCommandsTest, BindingsReadTheirNumbers) {
  Call("Control.GoldAdd 25");
  Call("Control.GoldUse 5");
  Call("Control.StrUp 2");
  EXPECT_EQ(Player().Gold, 20);
  EXPECT_EQ(Player().Str, 2);
}

}  // namespace
}  // namespace dw
