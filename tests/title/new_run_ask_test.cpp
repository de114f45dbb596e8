// A new run never replaces the run on file without asking: the title's "开始新的梦境" asks first,
// says what settling the old run pays, and either settles it as its death screen would (the history
// keeps it, the god's life is left as it was) or keeps it.
#include <gtest/gtest.h>

#include "engine/record.hpp"
#include "game/state/run_history.hpp"
#include "tests/support/game_fixture.hpp"

namespace dw {
namespace {

class NewRunAskTest : public testing_support::GameFixture {
 protected:
  // A run of 3 battles won and 2 relics (3 × 6 + 2 × 12 = 42 fate points) on file.
  void SaveARun() {
    SaveDate run;
    run.RunId = "run-1";
    run.FightCount = 3;
    run.RelicHave.resize(2);
    run.isHouseRest = true;
    WriteSave(kRunFile, run);
    GlobalDate global;
    global.FatePoint = 8;
    global.TimelyGodBlood = 100;
    WriteSave(kGlobalFile, global);
  }
  void OpenTitle() { game_.Open(ScreenId::Title); }
  GlobalDate WrittenGlobal() {
    GlobalDate written;
    std::string error;
    const auto text = game_.services.saves.Read(kGlobalFile);
    EXPECT_TRUE(text && RecordFromJson(*text, written, error)) << error;
    return written;
  }
  bool RunOnFile() { return game_.services.saves.Exists(kRunFile); }
};

TEST_F(NewRunAskTest, WithoutARunOnFileTheSelectionOpensAtOnce) {
  OpenTitle();
  Click("Canvas/NewRun");
  EXPECT_TRUE(At("Canvas/CharChose").shown);
  EXPECT_FALSE(At("Canvas/NewRunAsk").shown);
}

TEST_F(NewRunAskTest, ARunOnFileIsKeptUnlessThePlayerSettlesIt) {
  SaveARun();
  OpenTitle();
  Click("Canvas/NewRun");
  EXPECT_FALSE(At("Canvas/CharChose").shown);
  ASSERT_TRUE(At("Canvas/NewRunAsk").shown);
  EXPECT_EQ(At("Canvas/NewRunAsk/Box/Text").text,
            "当前的梦境尚未结束…\n开始新的梦境，会先结算它：\n你共进行了[3]场战斗，收集了[2]件遗物\n可获得[42]命运点数");

  Click("Canvas/NewRunAsk/Box/Close");  // "取消", also the Esc key's
  EXPECT_FALSE(At("Canvas/NewRunAsk").shown);
  EXPECT_FALSE(At("Canvas/CharChose").shown);
  EXPECT_TRUE(RunOnFile());
  EXPECT_EQ(WrittenGlobal().FatePoint, 8);
}

TEST_F(NewRunAskTest, SettlingTheRunOnFilePaysItsDeathScreensWorthAndRecordsIt) {
  SaveARun();
  OpenTitle();
  Click("Canvas/NewRun");
  Click("Canvas/NewRunAsk/Box/Settle");
  EXPECT_FALSE(At("Canvas/NewRunAsk").shown);
  EXPECT_TRUE(At("Canvas/CharChose").shown);
  EXPECT_FALSE(RunOnFile());
  const GlobalDate written = WrittenGlobal();
  EXPECT_EQ(written.FatePoint, 50);
  EXPECT_EQ(written.GodBlood, 2000) << "an abandoned run does not carry the god's wound";
  const RunHistory history = game_.Current()->Persist.History.Read();
  ASSERT_EQ(history.Runs.size(), 1u);
  EXPECT_EQ(history.Runs[0].Ended, "abandoned");
  EXPECT_EQ(history.Runs[0].FatePoint, 42);
  EXPECT_EQ(history.Runs[0].RunId, "run-1");

  // The new run is started over no run: the mode menu writes it without asking again.
  Click("Canvas/CharChose/GoOn");
  Click("Canvas/SpeGift/Story");
  Click("Canvas/StoryChose/Panel/SickHouse");
  EXPECT_TRUE(RunOnFile());
  EXPECT_EQ(WrittenGlobal().FatePoint, 50);
}

}  // namespace
}  // namespace dw
