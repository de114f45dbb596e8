// A settlement is one step: the cross-run write that pays a run also names it the last settled one,
// so a run file of that id is finished at the next start, never continued nor paid again, and the
// history holds it once; the death screen's two controls settle the same way; a settlement that
// cannot be written pays nothing and keeps the run; every run has an id of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/record.hpp"
#include "game/state/run_history.hpp"
#include "tests/support/game_fixture.hpp"

namespace dw {
namespace {

class OneStepSettlementTest : public testing_support::GameFixture {
 protected:
  // A run worth 2 × 6 + 1 × 12 = 24 fate points, on file.
  static SaveDate PlayedRun(const std::string& id) {
    SaveDate run;
    run.RunId = id;
    run.FightCount = 2;
    run.RelicHave.resize(1);
    run.isHouseRest = true;
    return run;
  }
  template <class Record> Record Written(const char* file) {
    Record written;
    std::string error;
    const auto text = game_.services.saves.Read(file);
    EXPECT_TRUE(text && RecordFromJson(*text, written, error)) << file << ": " << error;
    return written;
  }
  std::vector<RunRecord> History() { return game_.Current()->Persist.History.Read().Runs; }
  bool RunOnFile() { return game_.services.saves.Exists(kRunFile); }
};

TEST_F(OneStepSettlementTest, ARunPaidBeforeAKillIsFinishedAtTheNextStartNeverContinued) {
  // Killed right after the cross-run write: the points are in, the run file and the history not yet.
  GlobalDate global;
  global.FatePoint = 24;
  global.LastSettled.RunId = "run-1";
  global.LastSettled.FatePoint = 24;
  WriteSave(kGlobalFile, global);
  WriteSave(kRunFile, PlayedRun("run-1"));
  game_.Open(ScreenId::Title);
  EXPECT_FALSE(RunOnFile());
  EXPECT_FALSE(At("Canvas/LoadGame").interactable) << "the settled run could be continued";
  EXPECT_EQ(game_.Current()->Res.GlobalDate.FatePoint, 24);
  ASSERT_EQ(History().size(), 1u);
  EXPECT_EQ(History()[0].RunId, "run-1");

  // Killed after the history too, and the game screen opened straight away: the run begins anew,
  // and nothing is recorded twice.
  WriteSave(kRunFile, PlayedRun("run-1"));
  OpenGame();
  EXPECT_EQ(Con().links.res.SaveDate.FightCount, 0) << "the settled run was continued";
  EXPECT_NE(Con().links.res.SaveDate.RunId, "run-1");
  EXPECT_EQ(History().size(), 1u);

  // Another run on file is the player's: it stays and goes on.
  WriteSave(kRunFile, PlayedRun("run-2"));
  OpenGame();
  EXPECT_TRUE(RunOnFile());
  EXPECT_EQ(Con().links.res.SaveDate.FightCount, 2);
}

TEST_F(OneStepSettlementTest, BothControlsOfTheDeathScreenSettleAsOne) {
  for (const bool byTheBattle : {false, true}) {
    SCOPED_TRACE(byTheBattle ? "the battle's control" : "the death screen's control");
    std::filesystem::remove(saves_ / kHistoryFile);
    GlobalDate global;
    global.FatePoint = 10;
    global.isDeadRe = true;
    global.WhoKill = "梦魇";
    global.TimelyGodBlood = 100;
    WriteSave(kGlobalFile, global);
    WriteSave(kRunFile, PlayedRun("run-" + std::to_string(byTheBattle)));
    OpenGame();
    if (byTheBattle) Screen().FightCon.Settlement();
    else Call("Control.Settlement");
    Call("Control.Settlement");  // a second press pays nothing more

    const GlobalDate written = Written<GlobalDate>(kGlobalFile);
    EXPECT_EQ(written.FatePoint, 34);
    EXPECT_FALSE(written.isDeadRe);
    EXPECT_EQ(written.WhoKill, "");
    EXPECT_EQ(written.GodBlood, 100);
    EXPECT_EQ(Con().DoubleFateTimely, 24);
    EXPECT_FALSE(RunOnFile());
    ASSERT_EQ(History().size(), 1u);
    EXPECT_EQ(History()[0].FatePoint, 24);
  }
}

TEST_F(OneStepSettlementTest, ASettlementThatCannotBeWrittenPaysNothingAndKeepsTheRun) {
  WriteSave(kRunFile, PlayedRun("run-1"));
  OpenGame();
  // A folder where the cross-run file belongs: it cannot be replaced.
  std::filesystem::create_directories(saves_ / kGlobalFile / "in-the-way");
  Call("Control.Settlement");
  EXPECT_EQ(Con().links.res.GlobalDate.FatePoint, 0);
  EXPECT_FALSE(Con().DeadSettlement->shown);
  EXPECT_TRUE(RunOnFile());
  EXPECT_TRUE(History().empty());
  EXPECT_TRUE(At("Canvas/Notice").shown);

  // Once the folder takes it, the same control settles the run once.
  std::filesystem::remove_all(saves_ / kGlobalFile);
  Call("Control.Settlement");
  EXPECT_EQ(Written<GlobalDate>(kGlobalFile).FatePoint, 24);
  EXPECT_FALSE(RunOnFile());
}

TEST_F(OneStepSettlementTest, EveryRunHasAnIdOfItsOwnAndAnOlderFileGetsOne) {
  std::set<std::string> ids;
  for (int run = 0; run < 3; ++run) {
    game_.Open(ScreenId::Title);
    Call("SaveAndLoad.StartSenSave");
    ids.insert(Written<SaveDate>(kRunFile).RunId);
    // The cross-run record is reset each time, and the three start within a second or so: the ids
    // still differ.
    std::filesystem::remove(saves_ / kGlobalFile);
  }
  EXPECT_EQ(ids.size(), 3u);
  EXPECT_EQ(ids.count(""), 0u);

  // A run file of an older version, without an id: loaded, it gets one, and its settlement marks
  // the file with it before paying, so a kill after the payment cannot let it be continued.
  SaveDate older = PlayedRun("");
  WriteSave(kRunFile, older);
  OpenGame();
  EXPECT_FALSE(Con().links.res.SaveDate.RunId.empty());
  Call("Control.Settlement");
  EXPECT_FALSE(RunOnFile());
  EXPECT_EQ(Written<GlobalDate>(kGlobalFile).LastSettled.RunId, Con().links.res.SaveDate.RunId);
}

}  // namespace
}  // namespace dw
