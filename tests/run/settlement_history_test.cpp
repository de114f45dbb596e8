// Every way a run is settled writes one record into the run history: the game screen's three
// settlements, the battle's own, and a death settled after the screen reloaded onto the death screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/record.hpp"
#include "game/state/run_history.hpp"
#include "game/state/save_and_load.hpp"
#include "tests/fight/end_fixture.hpp"
#include "tests/rewards/reward_fixture.hpp"

namespace dw::testing_support {
namespace {

// Settles runs by several routes and checks the record that each leaves in the history file. The
// checks go through this function, which parses the file afresh, so they see what was written and
// not what the screen holds in memory. One fixture prepares a finished run and calls the game
// screen's settlement commands; the other goes through a battle, where the run ends by a lethal
// hit and a reload or by the battle's own Settlement.
RunHistory WrittenHistory(DataDir& saves) {
  RunHistory written;
  const auto text = saves.Read(kHistoryFile);
  std::string error;
  // EXPECT and not ASSERT, which cannot be used in a function that returns a value. A missing file
  // fails here too, with an empty message, and the caller gets a history without runs.
  EXPECT_TRUE(text && RecordFromJson(*text, written, error)) << error;
  return written;
}

// "2026-12-23 20:15"
bool LooksLikeADate(const std::string& date) {
  if (date.size() != 16) return false;
  for (size_t i = 0; i < date.size(); ++i) {
    // '0' stands for any digit; the other characters must match exactly. Only the shape counts, so
    // 9999-99-99 99:99 would pass.
    const char expected = i == 4 || i == 7 ? '-' : i == 10 ? ' ' : i == 13 ? ':' : '0';
    if (expected == '0' ? date[i] < '0' || date[i] > '9' : date[i] != expected) return false;
  }
  return true;
}

class SettlementHistoryTest : public RewardFixture {
 protected:
  void SetUp() override {
    RewardFixture::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so without this check the
    // lines below would work on a half-built fixture.
    if (HasFatalFailure()) return;
    Global().isPlayWhat = "梦魇";
    Global().WhoKill = "梦魇";
    Run().playerDate.Day = 7;
    Run().FightCount = 10;
    Run().RelicHave = {Relic("铜铃"), Relic("怀表")};
  }
  RunHistory Written() { return WrittenHistory(game_.services.saves); }
};

TEST_F(SettlementHistoryTest, EachSettlementAppendsOneRecordOfTheRun) {
  struct Case {
    const char* operation;
    const char* endingShown;  // the end panel's child on show, if any
    const char* ended;
    const char* cause;
    int points;
  };
  // A death takes its cause from the killer set in SetUp, an ending from the child on show (End3
  // gives 就此逝去), and a training run has none even with End9 on show.
  const Case cases[] = {
      {"Control.Settlement", nullptr, "death", "梦魇", 84},
      {"Control.EndSettlement", "End3", "ending", "就此逝去", 84},
      {"Control.TrainSettlement", "End9", "training", "", 100},
  };
  size_t settled = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    Run().RunId.clear();  // each case settles a run of its own
    if (c.endingShown) {
      At("Canvas/EndPanel").shown = true;
      At(std::string("Canvas/EndPanel/") + c.endingShown).shown = true;
    }
    Call(c.operation);
    const RunHistory history = Written();
    // The file is kept from case to case, so it must hold 1, 2 and then 3 runs, the newest at the
    // back. The assert also keeps back() from being called on an empty list.
    ASSERT_EQ(history.Runs.size(), ++settled);
    const RunRecord& record = history.Runs.back();
    EXPECT_TRUE(LooksLikeADate(record.Date)) << record.Date;
    EXPECT_EQ(record.Mode, "梦魇");
    EXPECT_EQ(record.Left, "太阳");
    EXPECT_EQ(record.Right, "青蛇");
    EXPECT_EQ(record.Day, 7);
    EXPECT_EQ(record.FightCount, 10);
    EXPECT_EQ(record.Relics, (std::vector<std::string>{"铜铃", "怀表"}));
    EXPECT_EQ(record.Ended, c.ended);
    EXPECT_EQ(record.Cause, c.cause);
    EXPECT_EQ(record.FatePoint, c.points);
    if (c.endingShown) At(std::string("Canvas/EndPanel/") + c.endingShown).shown = false;
    At("Canvas/EndPanel/Settlement").shown = false;  // the next run's settlement starts hidden
  }
}

TEST_F(SettlementHistoryTest, ASecondPressOfASettlementPaysAndRecordsNothingMore) {
  for (const char* operation : {"Control.Settlement", "Control.EndSettlement", "Control.TrainSettlement"}) {
    SCOPED_TRACE(operation);
    Run().RunId.clear();  // each case settles a run of its own
    // WrittenHistory reports a missing file as a failure, so it is asked only once there is one.
    const size_t before = game_.services.saves.Exists(kHistoryFile) ? Written().Runs.size() : 0;
    Call(operation);
    // Taken after the first press, so the comparison holds whatever the earlier cases paid.
    const int paid = Global().FatePoint;
    Call(operation);
    EXPECT_EQ(Global().FatePoint, paid);
    EXPECT_EQ(Written().Runs.size(), before + 1);
    At("Canvas/EndPanel/Settlement").shown = At("Canvas/DeadPanel/Settlement").shown = false;
  }
}

TEST_F(SettlementHistoryTest, ADamagedHistoryNeitherStopsTheSettlementNorSurvivesIt) {
  // Gives the settlement a run file to delete; without it the check below that none exists would
  // prove nothing.
  game_.services.saves.Write(kRunFile, "{}");
  // The text breaks off inside a record and cannot be parsed. The new record then becomes the only
  // one in the file.
  game_.services.saves.Write(kHistoryFile, "{\"Runs\":[{\"Day\":");
  Call("Control.Settlement");
  EXPECT_TRUE(At("Canvas/DeadPanel/Settlement").shown);
  EXPECT_EQ(Global().FatePoint, 84);
  EXPECT_FALSE(game_.services.saves.Exists(kRunFile));
  EXPECT_TRUE(At("Canvas/Notice").shown);
  EXPECT_NE(At("Canvas/Notice/Text").text.find(kHistoryFile), std::string::npos) << At("Canvas/Notice/Text").text;
  ASSERT_EQ(Written().Runs.size(), 1u);
  EXPECT_EQ(Written().Runs[0].Cause, "梦魇");
}

class FallHistoryTest : public EndFixture {
 protected:
  // The hit is 50 above the life left, for example 130 against 80, so the fall does not depend on
  // the life the battle starts with.
  void Fall() {
    Fight().Arm = 0;
    Fight().PTakeDam(Fight().Blood + 50);
  }
  RunHistory Written() { return WrittenHistory(game_.services.saves); }
};

TEST_F(FallHistoryTest, ADeathSettledOnTheReloadedDeathScreenNamesItsKiller) {
  Start("猎杀者");
  Res().SaveDate.FightCount = 3;
  // The count of 3 is so far only in memory; it has to be saved before the fall to survive the
  // rebuilt screen and reach the record.
  Con().links.persist.Save();
  Fall();
  Frame(0.02);  // the game screen is built afresh onto the death screen, which forgets the killer
  ASSERT_TRUE(Con().DeadPanel->shown);
  // With WhoKill already empty, the Cause expected below cannot have been read from it.
  ASSERT_EQ(Res().GlobalDate.WhoKill, "");

  Call("Control.Settlement");
  const RunHistory history = Written();
  ASSERT_EQ(history.Runs.size(), 1u);
  EXPECT_EQ(history.Runs[0].Ended, "death");
  EXPECT_EQ(history.Runs[0].Cause, "猎杀者");
  EXPECT_EQ(history.Runs[0].FightCount, 3);
  EXPECT_EQ(history.Runs[0].Left, "狂想");
  EXPECT_EQ(history.Runs[0].Right, "太阳");
  // Empty again once the run is settled, so nothing of this death is left over for the next one.
  EXPECT_EQ(history.Fall, "");
}

TEST_F(FallHistoryTest, TheBattlesOwnSettlementAppendsOneRecordToo) {
  SaveDate& run = Res().SaveDate;
  run.FightCount = 7;
  run.RelicHave = {RelicDate{"碎镜", "", "", ""}};
  run.playerDate.Day = 4;
  Res().GlobalDate.isPlayWhat = "恶意";
  Res().GlobalDate.WhoKill = "异构体";
  Fight().Settlement();
  const RunHistory history = Written();
  ASSERT_EQ(history.Runs.size(), 1u);
  const RunRecord& record = history.Runs[0];
  EXPECT_TRUE(LooksLikeADate(record.Date)) << record.Date;
  EXPECT_EQ(record.Mode, "恶意");
  EXPECT_EQ(record.Day, 4);
  EXPECT_EQ(record.FightCount, 7);
  EXPECT_EQ(record.Relics, std::vector<std::string>{"碎镜"});
  EXPECT_EQ(record.Ended, "death");
  EXPECT_EQ(record.Cause, "异构体");
  EXPECT_EQ(record.FatePoint, 7 * 6 + 12);
  Fight().Settlement();  // pressed again while its panel shows
  EXPECT_EQ(Written().Runs.size(), 1u);
  // Still the 54 points of the one record (7 * 6 + 12), so the second press added nothing.
  EXPECT_EQ(Res().GlobalDate.FatePoint, 7 * 6 + 12);
}

}  // namespace
}  // namespace dw::testing_support
