// A lost battle: the killer recorded and the game reloaded onto the death screen, the prologue's
// scripted loss that goes on in the ward, and the battle's control that settles the run.
#include <gtest/gtest.h>

#include "engine/record.hpp"
#include "game/state/save_and_load.hpp"
#include "tests/fight/end_fixture.hpp"

namespace dw {
namespace {

class EndDefeatTest : public testing_support::EndFixture {
 protected:
  GlobalDate WrittenGlobal() {
    GlobalDate written;
    std::string error;
    auto text = game_.services.saves.Read(kGlobalFile);
    EXPECT_TRUE(text && RecordFromJson(*text, written, error)) << error;
    return written;
  }
  void Fall() {
    Fight().Arm = 0;
    Fight().PTakeDam(Fight().Blood + 50);
  }
};

TEST_F(EndDefeatTest, AFallRecordsTheKillerAndReloadsOntoTheDeathScreen) {
  Start("猎杀者");
  Con().links.persist.Save();
  const int runBlood = Res().SaveDate.playerDate.Blood;
  Canvas().Add("OldScreen");
  Fall();
  EXPECT_TRUE(Res().GlobalDate.isDeadRe);
  EXPECT_EQ(Res().GlobalDate.WhoKill, "猎杀者");
  const GlobalDate written = WrittenGlobal();
  EXPECT_TRUE(written.isDeadRe);
  EXPECT_EQ(written.WhoKill, "猎杀者");

  Frame(0.02);
  ASSERT_FALSE(Canvas().Find("OldScreen"));  // the game screen was built afresh from the files
  EXPECT_TRUE(Con().DeadPanel->shown);
  EXPECT_EQ(Con().DeadSpeak->text, "我还挺怕蜘蛛的...机械蜘蛛也是蜘蛛哦。");
  EXPECT_EQ(Res().SaveDate.playerDate.Blood, runBlood);  // the run file kept its last save
  EXPECT_TRUE(game_.services.saves.Exists(kRunFile));
}

TEST_F(EndDefeatTest, TheProloguesLossGoesOnInTheWard) {
  Dialogues({"序幕死亡"});
  Node& noDeath = *Canvas().Find("NoDeadPanel");
  noDeath.shown = false;
  Start("受污染的女孩");
  Canvas().Add("OldScreen");
  Fall();
  Frame(0.02);
  ASSERT_TRUE(Canvas().Find("OldScreen"));  // no restart
  EXPECT_FALSE(Res().GlobalDate.isDeadRe);
  EXPECT_EQ(HubOnShow(), "SickHouse");
  EXPECT_TRUE(Res().SaveDate.isHouseRest);
  EXPECT_EQ(DialogueOnShow(), "序幕死亡");
  EXPECT_EQ(Fight().Blood, Fight().MaxBlood);
  EXPECT_TRUE(Shown("Relic"));
  EXPECT_TRUE(noDeath.shown);
}

TEST_F(EndDefeatTest, TheProloguesLossWithoutItsPanelStillGoesOn) {
  Start("受污染的女孩");
  Fall();
  EXPECT_TRUE(Shown("Relic"));
  EXPECT_EQ(Fight().Blood, Fight().MaxBlood);
}

TEST_F(EndDefeatTest, TheBattlesSettlementPaysTheRunOnTheDeathScreen) {
  SaveDate& run = Res().SaveDate;
  run.FightCount = 7;
  run.RelicHave.resize(3);
  GlobalDate& global = Res().GlobalDate;
  global.FatePoint = 10;
  global.isDeadRe = true;
  global.WhoKill = "梦魇";
  global.GodBlood = 2000;
  global.TimelyGodBlood = 100;
  Con().links.persist.Save();
  Fight().Settlement();
  EXPECT_TRUE(Con().DeadSettlement->shown);
  EXPECT_EQ(Con().DeadSettlement->Find("Des")->text,
            "本轮游戏中\n你共进行了[7]场战斗\n收集了[3]件遗物\n\n共计获得[78]命运点数");
  EXPECT_EQ(global.FatePoint, 88);
  EXPECT_EQ(WrittenGlobal().FatePoint, 88);
  EXPECT_FALSE(game_.services.saves.Exists(kRunFile));
  // It is the death screen's own settlement: the death is forgotten and the god's wound carried.
  EXPECT_FALSE(global.isDeadRe);
  EXPECT_EQ(global.WhoKill, "");
  EXPECT_EQ(global.GodBlood, 100);
}

}  // namespace
}  // namespace dw
