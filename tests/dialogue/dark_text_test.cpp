// The dark-text panel types its lines one character every 0.1 s and ends in a dialogue; the scene
// panel opens the current dice board's dossier.
#include "tests/dialogue/dialogue_fixture.hpp"

namespace dw::testing_support {
namespace {

// Tests two panels of the game screen on top of the dialogue fixture. The dark-text tests swap in
// short lines, start the typing with StartShow and move time on with Frame, until going past the
// last line closes the panel and opens the dialogue named in TarDia. The scene tests put dice
// boards into the run record and check whether the dossier or only its check button is on show.
class DarkTextTest : public DialogueFixture {
 protected:
  void SetUp() override {
    DialogueFixture::SetUp();
    if (HasFatalFailure()) return;
    AddDia("黑暗之后", {Line("醒醒。")});
    Dark().Dia = {"不会显示", "一二", "三"};
    Dark().TarDia = "黑暗之后";
    // StartShow moves on from this index before typing, so with 0 the first text shown is Dia[1],
    // "一二".
    Dark().NowInt = 0;
  }
  dw::DarkText& Dark() { return Screen().DarkText; }
};

TEST_F(DarkTextTest, ShipsItsLinesAndDialogueWithTheScreen) {
  OpenGame();
  EXPECT_GE(Dark().Dia.size(), 2u);
  EXPECT_FALSE(Dark().TarDia.empty());
  EXPECT_NE(Screen().Res.FindDia(Dark().TarDia), nullptr);
}

TEST_F(DarkTextTest, TypesFromTheSecondLineAndLetsThePlayerOnAfterTheLastWait) {
  Call("DarkText.StartShow");
  EXPECT_TRUE(Dark().Panel->shown);
  EXPECT_EQ(Dark().TarText->text, "一");
  EXPECT_FALSE(Dark().NextBtn->interactable);
  Frame(0.1);
  EXPECT_EQ(Dark().TarText->text, "一二");
  Frame(0.05);
  EXPECT_FALSE(Dark().NextBtn->interactable);
  // The characters come at 0 and 0.1 s and the button after one more wait, at 0.2 s: still locked
  // at 0.15 s, free at 0.21 s.
  Frame(0.06);
  EXPECT_TRUE(Dark().NextBtn->interactable);
  EXPECT_EQ(Dark().TarText->text, "一二");

  Click(*Dark().NextBtn);
  EXPECT_EQ(Dark().TarText->text, "三");
  EXPECT_FALSE(Dark().NextBtn->interactable);
  Frame(0.11);
  Click(*Dark().NextBtn);
  EXPECT_FALSE(Dark().Panel->shown);
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(Typing(), "醒醒。");
}

TEST_F(DarkTextTest, GoingOnWhileTypingStopsTheLineBefore) {
  Dark().Dia = {"", "一二三四", "五六"};
  Call("DarkText.StartShow");
  Frame(0.1);
  Call("DarkText.Next");
  // One second is long enough for both lines to finish, so typing left over from the first would
  // overwrite "五六".
  for (int i = 0; i < 10; ++i) Frame(0.1);
  EXPECT_EQ(Dark().TarText->text, "五六");
  EXPECT_TRUE(Dark().NextBtn->interactable);
}

class ScenePanelTest : public DialogueFixture {
 protected:
  ScenePanelCon& Scene() { return Screen().ScenePanelCon; }
};

TEST_F(ScenePanelTest, TheDossierOfTheCurrentBoardOpensOnCheck) {
  SaveDate& run = Screen().Res.SaveDate;
  JumpConDate other, board;
  other.Name = "别处";
  other.File = "不是这份。";
  board.Name = "旧宅";
  board.File = "旧宅的档案。";
  // The current board is second, so taking the first entry instead of matching NowJump would show
  // the wrong file.
  run.MyJumpDate = {other, board};
  run.NowJump = "旧宅";

  Call("ScenePanelCon.LoadScene 旧宅");
  EXPECT_TRUE(Scene().Panel->shown);
  EXPECT_TRUE(Scene().File->shown);
  EXPECT_TRUE(Scene().FileCheck->shown);
  EXPECT_FALSE(Scene().FileDes->shown);
  EXPECT_EQ(Scene().FileName, "旧宅");

  Click(*Scene().FileCheck);
  EXPECT_TRUE(Scene().FileDes->shown);
  EXPECT_FALSE(Scene().FileCheck->shown);
  EXPECT_EQ(Scene().FileDes->Find("Des")->text, "旧宅的档案。");
}

TEST_F(ScenePanelTest, WithoutACurrentBoardTheDossierStaysClosed) {
  Screen().Res.SaveDate.NowJump = "无处";
  Scene().LoadScene("无处");
  // Called directly with no board of that name in the run: the check button must stay.
  Scene().DiaEnter(0);
  EXPECT_TRUE(Scene().FileCheck->shown);
  EXPECT_FALSE(Scene().FileDes->shown);
}

}  // namespace
}  // namespace dw::testing_support
