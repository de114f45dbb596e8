// The closing choices of a dialogue, their after-texts, and the endings that opening a dialogue
// reaches.
#include "game/dialogue/dia_btn.hpp"
#include "tests/dialogue/dialogue_fixture.hpp"

namespace dw::testing_support {
namespace {

class DialogueChoicesTest : public DialogueFixture {};

// Counts matches that do not overlap, because each search resumes just past the last one. `part`
// must not be empty, or the position would never move on.
size_t Occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

TEST_F(DialogueChoicesTest, AChoiceCarriesItsOwnEntryOfEachList) {
  // The reference points into the registry, so the lists are filled before anything else is added
  // there.
  XDiaDate& dialogue = AddDia("岔路", {}, {"向左", "向右"});
  // The four lists run parallel to the choices: entry 0 belongs to 向左, entry 1 to 向右. Each has a
  // different pattern of empty and filled entries, so a mixed-up index shows.
  dialogue.JumpDia = {"", "右边"};
  dialogue.Value = {"增加金币10", ""};
  dialogue.JumpScene = {"左景", "右景"};
  dialogue.DiaBack = {"1", "走吧。"};
  Con().SwitchToDia("岔路");
  const DiaBtn* left = ChoseButton(0).Get<DiaBtn>();
  const DiaBtn* right = ChoseButton(1).Get<DiaBtn>();
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(left->ChoseName, "向左");
  EXPECT_EQ(left->LastJump, "");
  EXPECT_EQ(left->Value, "增加金币10");
  EXPECT_EQ(left->JumpScence, "左景");
  EXPECT_EQ(left->DiaBack, "1");
  EXPECT_EQ(right->LastJump, "右边");
  EXPECT_EQ(right->Value, "");
  EXPECT_EQ(right->AddThing, "");  // an unused list leaves the command out
  EXPECT_EQ(right->DiaBack, "走吧。");
}

TEST_F(DialogueChoicesTest, AChoiceOpensTheNextDialogueBeforeItAddsItsFlag) {
  // The next dialogue's sun line is filtered when it opens, before the choice adds the flag.
  AddDia("日出", {Line("天亮了。"), Line("阳光很暖。", "", "1")});
  XDiaDate& dialogue = AddDia("等待", {}, {"等到天亮"});
  dialogue.JumpDia = {"日出"};
  dialogue.Value = {"增加金币10"};
  dialogue.AddThing = {"太阳;"};
  // Without the flag the line that needs "1" is dropped on opening. The empty start also lets the
  // check at the end compare the whole flag string.
  Screen().Res.SaveDate.Things.clear();
  const int gold = Screen().Res.SaveDate.playerDate.Gold;
  Con().SwitchToDia("等待");
  Click(ChoseButton(0));

  EXPECT_TRUE(PanelShown());
  EXPECT_FALSE(Dia().Choses->shown);
  ASSERT_NE(Dia().DiaDate, nullptr);
  EXPECT_EQ(Dia().DiaDate->DiaName, "日出");
  // Two lines were added and one is left. Had the flag been added first, the sun line would have
  // stayed and the count would be 2.
  EXPECT_EQ(Dia().DiaDate->Dias.size(), 1u);
  EXPECT_EQ(Dia().Choses->ChildCount(), 0u);
  EXPECT_EQ(Screen().Res.SaveDate.playerDate.Gold, gold + 10);
  EXPECT_EQ(Screen().Res.SaveDate.Things, "太阳;");
}

TEST_F(DialogueChoicesTest, AChoiceWithoutFurtherDialogueClosesThePanel) {
  XDiaDate& dialogue = AddDia("告别", {Line("再见。")}, {"再见"});
  dialogue.DiaBack = {"1"};  // "1" is no after-text
  Con().SwitchToDia("告别");
  // The only line is already on show, so going on runs past the end and brings up the choices.
  Call("Control.DiaNext");
  Click(ChoseButton(0));
  EXPECT_FALSE(PanelShown());
  EXPECT_FALSE(Dia().Choses->shown);
}

TEST_F(DialogueChoicesTest, AnAfterTextStaysWholeUntilThePlayerClosesIt) {
  XDiaDate& dialogue = AddDia("回应", {Line("这是一句很长很长的话。")}, {"点头"});
  dialogue.DiaBack = {"她笑了。"};
  // The slow speed keeps the typewriter busy when the choice is clicked, so it could still
  // overwrite the after-text.
  Con().TextSpeed = 10;
  Con().SwitchToDia("回应");
  Call("Control.DiaNext");  // the line is still being typed
  Click(ChoseButton(0));

  EXPECT_TRUE(PanelShown());
  EXPECT_FALSE(Dia().Choses->shown);
  EXPECT_TRUE(Dia().DiaEnd->shown);
  EXPECT_EQ(Dia().DiaText->text, "她笑了。");
  EXPECT_TRUE(Dia().DiaText->Active());
  // Half a second at speed 10 is about five typewriter steps. If the typewriter still ran, the
  // start of the old line would replace the after-text here.
  Frame(0.5);
  EXPECT_EQ(Dia().DiaText->text, "她笑了。");

  Click(*Dia().DiaEnd);
  EXPECT_FALSE(PanelShown());
}

TEST_F(DialogueChoicesTest, OpeningADialogueHidesTheAfterTextMark) {
  XDiaDate& dialogue = AddDia("回应", {}, {"点头"});
  dialogue.DiaBack = {"她笑了。"};
  // Added only after the last use of `dialogue`, since inserting at the front moves the records.
  AddDia("再会", {Line("又见面了。")});
  Con().SwitchToDia("回应");
  Click(ChoseButton(0));
  // The after-text has not been closed by a click, so its mark is still up and only this opening
  // can take it down.
  Con().SwitchToDia("再会");
  EXPECT_FALSE(Dia().DiaEnd->shown);
}

TEST_F(DialogueChoicesTest, ADialogueOpenedOverStandingChoicesCanBeClickedOn) {
  AddDia("抉择", {}, {"留下", "离开"});
  AddDia("插话", {Line("等一下！"), Line("听我说。")});
  Con().SwitchToDia("抉择");
  // No choice was taken, so the opening itself has to hide the list and empty it of the two old
  // buttons.
  Con().SwitchToDia("插话");
  EXPECT_FALSE(Dia().Choses->shown);
  EXPECT_EQ(Dia().Choses->ChildCount(), 0u);
  Click(*Dia().Panel->Find("Next"));
  EXPECT_EQ(Typing(), "听我说。");
}

TEST_F(DialogueChoicesTest, EveryOpeningOfAnEndingDialogueRecordsTheEnding) {
  GlobalDate& global = Screen().Res.GlobalDate;
  global.EndUnLock.clear();
  // This dialogue is not added by the test; it is found among the shipped ones. Each opening
  // appends to the record again, with no check for an ending already there, hence two occurrences.
  Con().SwitchToDia("她的决心");
  Con().SwitchToDia("她的决心");
  EXPECT_EQ(Occurrences(global.EndUnLock, "回归"), 2u);
  EXPECT_TRUE(Con().EndPanel->shown);
  ASSERT_NE(Con().EndPanel->Find("End4"), nullptr);
  EXPECT_TRUE(Con().EndPanel->Find("End4")->shown);
}

TEST_F(DialogueChoicesTest, TheTrainingEndShowsItsPanelWithoutAnEnding) {
  GlobalDate& global = Screen().Res.GlobalDate;
  // Starting from a filled record catches both an entry appended by mistake and a record wiped by
  // mistake.
  global.EndUnLock = "回归";
  Con().SwitchToDia("结束训练");
  EXPECT_EQ(global.EndUnLock, "回归");
  ASSERT_NE(Con().EndPanel->Find("End9"), nullptr);
  EXPECT_TRUE(Con().EndPanel->Find("End9")->shown);
}

TEST_F(DialogueChoicesTest, AnOrdinaryDialogueReachesNoEnding) {
  GlobalDate& global = Screen().Res.GlobalDate;
  global.EndUnLock.clear();
  // Hidden by hand, so that the check below tells only what this opening did.
  Con().EndPanel->shown = false;
  AddDia("闲聊", {Line("今天天气不错。")});
  Con().SwitchToDia("闲聊");
  EXPECT_EQ(global.EndUnLock, "");
  EXPECT_FALSE(Con().EndPanel->shown);
  EXPECT_TRUE(Dia().DiaJump->interactable);
}

}  // namespace
}  // namespace dw::testing_support
