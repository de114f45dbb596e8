// The battle's tutorial opens over the first battle a profile ever fights, in whichever mode, and
// never again once it has been shown: the profile keeps it across restarts of the game.
#include <gtest/gtest.h>

#include <string>

#include "engine/record.hpp"
#include "tests/fight/fight_fixture.hpp"

namespace dw {
namespace {

constexpr const char* kGlobalFile = "GlobalDate.json";

class FirstBattleTutorialTest : public testing_support::FightFixture {
 protected:
  void SetUp() override {
    FightFixture::SetUp();
    Res().GlobalDate.BattleTaught = false;  // a new profile
    Prepare();
  }
  // The content of the test's battles, put again into the registry of a screen opened afresh.
  void Prepare() {
    Res().EnemyDate.AllEnemyDate.clear();
    Res().CardDate.AllCardDate = {CardType{"所有", {}}};
    AddCard(CardRecord("甲", "狂想"));
    AddCard(CardRecord("呆滞", "负面", 0));  // what an emptied draw pile deals
    Decks(CardList{"狂想", {"甲"}}, CardList{"太阳", {"甲"}});
    for (const char* name : {"护工", "扭曲之物"}) AddEnemy(EnemyRecord(name, 30));
  }
  // The game closed and started again: the screen reads the cross-run file anew.
  void Restart() {
    OpenGame();
    Prepare();
  }
  bool Shown() { return Fight().TeachPanel->shown; }
  GlobalDate OnFile() {
    GlobalDate written;
    std::string error;
    const auto text = game_.services.saves.Read(kGlobalFile);
    EXPECT_TRUE(text && RecordFromJson(*text, written, error)) << error;
    return written;
  }
};

TEST_F(FirstBattleTutorialTest, ShowsAtTheFirstBattleAndNotAfterARestart) {
  ASSERT_FALSE(Shown());
  Call("Control.EnterFight 1/护工/1");
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(OnFile().BattleTaught) << "a restart before the next battle would show it again";
  Click("Canvas/FightPanel/TeachPanel/One/Close");
  EXPECT_FALSE(Shown());

  Restart();
  Call("Control.EnterFight 1/护工/1");
  EXPECT_FALSE(Shown());
  // The battle that used to bring it, every run, brings it no more either.
  Call("Control.EnterFight 1/扭曲之物/1");
  EXPECT_FALSE(Shown());
}

TEST_F(FirstBattleTutorialTest, TheSecondBattleOfTheSameSessionHasNone) {
  Call("Control.EnterFight 1/护工/1");
  Fight().TeachPanel->shown = false;  // however it was closed
  Call("Control.EnterFight 1/护工/1");
  EXPECT_FALSE(Shown());
}

TEST_F(FirstBattleTutorialTest, FollowsTheProfileInEveryMode) {
  struct Case {
    const char* mode;
    bool taught;  // what the cross-run file says
    bool shown;
  };
  const Case cases[] = {
      {"病栋", false, true}, {"训练", false, true}, {"梦魇", false, true}, {"恶意", false, true},
      {"病栋", true, false}, {"训练", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + (c.taught ? ", taught" : ", new"));
    GlobalDate global;
    global.isPlayWhat = c.mode;
    global.BattleTaught = c.taught;
    WriteSave(kGlobalFile, global);
    Restart();
    if (std::string(c.mode) == "训练") Res().SpeEnemyDate.AllEnemyDate = Res().EnemyDate.AllEnemyDate;
    Call("Control.EnterFight 1/护工/1");
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_TRUE(OnFile().BattleTaught);
  }
}

TEST_F(FirstBattleTutorialTest, ACrossRunFileWrittenBeforeTheTutorialWasKeptTeachesOnce) {
  // A file of an earlier version lacks the member: its player has not seen this tutorial.
  std::string error;
  ASSERT_TRUE(game_.services.saves.Write(kGlobalFile, R"({"FatePoint":40,"Version":1})", &error)) << error;
  Restart();
  EXPECT_EQ(Res().GlobalDate.FatePoint, 40);
  Call("Control.EnterFight 1/护工/1");
  EXPECT_TRUE(Shown());
  EXPECT_EQ(OnFile().FatePoint, 40);
}

}  // namespace
}  // namespace dw
