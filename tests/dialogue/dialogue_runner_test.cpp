// The dialogue panel: which lines show, how they are shown, skipping, the typing speed and the
// typewriter.
#include <algorithm>

#include "tests/dialogue/dialogue_fixture.hpp"

namespace dw::testing_support {
namespace {

// Adds nothing to its base, whose SetUp has opened a game before the body of each test runs.
class DialogueRunnerTest : public DialogueFixture {};

// Reads the stored record rather than the panel, which shows what the line conditions have removed
// from it.
std::vector<std::string> LineTexts(const XDiaDate& dialogue) {
  std::vector<std::string> texts;
  for (const auto& line : dialogue.Dias) texts.push_back(line.DiaText);
  return texts;
}

// An empty condition and "0" keep a line in both cases, "1" keeps it when 太阳 is among the save's
// things, and "2" and "x" drop it in both.
TEST_F(DialogueRunnerTest, LineConditionsFollowTheSunFlag) {
  struct Case {
    std::string things;
    std::vector<std::string> shown;
  };
  for (const Case& test : {Case{"", {"always", "zero"}}, Case{"林间;太阳;", {"always", "zero", "sun"}}}) {
    SCOPED_TRACE(test.things);
    // Opening a dialogue edits its record, so the second case starts from an empty registry and a
    // fresh copy.
    Screen().Res.DiaDate.AllDiaDate.clear();
    AddDia("条件", {Line("always"), Line("zero", "", "0"), Line("sun", "", "1"), Line("never", "", "2"),
                    Line("odd", "", "x")});
    // Has to be set before SwitchToDia, which judges the conditions as it opens the dialogue.
    Screen().Res.SaveDate.Things = test.things;
    Con().SwitchToDia("条件");
    EXPECT_EQ(LineTexts(*Screen().Res.FindDia("条件")), test.shown);
    EXPECT_EQ(Typing(), "always");
  }
}

// The first opening deletes the "sun" line from the record itself. Gaining the sun afterwards
// can't bring it back, as the second opening filters what is left.
TEST_F(DialogueRunnerTest, FilteredLinesStayRemovedUntilTheScreenIsBuiltAgain) {
  AddDia("条件", {Line("always"), Line("sun", "", "1")});
  Con().SwitchToDia("条件");
  Screen().Res.SaveDate.Things = "太阳;";
  Con().SwitchToDia("条件");
  EXPECT_EQ(LineTexts(*Screen().Res.FindDia("条件")), std::vector<std::string>{"always"});
}

// With no line to show, opening goes straight to the end of the dialogue: without choices the
// panel closes, with choices they appear without a click.
TEST_F(DialogueRunnerTest, ADialogueWithoutLinesClosesOrShowsItsChoicesAtOnce) {
  AddDia("空", {});
  Con().SwitchToDia("空");
  EXPECT_FALSE(PanelShown());

  AddDia("抉择", {}, {"留下", "离开"});
  Con().SwitchToDia("抉择");
  EXPECT_TRUE(PanelShown());
  EXPECT_TRUE(Dia().Choses->shown);
  ASSERT_EQ(Dia().Choses->ChildCount(), 2u);
  EXPECT_EQ(ChoseButton(0).Child(0)->text, "留下");
  EXPECT_EQ(ChoseButton(1).Child(0)->text, "离开");
  // Going on while the choices stand does not stack a second set.
  Call("Control.DiaNext");
  EXPECT_EQ(Dia().Choses->ChildCount(), 2u);
}

TEST_F(DialogueRunnerTest, AnUnknownDialogueClosesThePanel) {
  Con().SwitchToDia("没有这段对话");
  EXPECT_FALSE(PanelShown());
  // With no dialogue found, going on and skipping have nothing to act on and must leave the panel
  // closed.
  Call("Control.DiaNext");
  Call("Control.DiaJump");
  EXPECT_FALSE(PanelShown());
}

TEST_F(DialogueRunnerTest, LinesShowInOrderThenTheDialogueCloses) {
  AddDia("三句", {Line("一"), Line("二"), Line("三")});
  Con().SwitchToDia("三句");
  for (const char* text : {"一", "二", "三"}) {
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Typing(), text);
    // The click on the third line finds no further line and no choices, so it closes the panel.
    Click(*Dia().Panel->Find("Next"));
  }
  EXPECT_FALSE(PanelShown());
}

// The speaker's name picks the layout: with one, DiaText and the name plate show; without one,
// DesText does. "00" hides the character or the inner picture. The narration isn't dark, so the
// tint must return to its default and not carry over from the speech.
TEST_F(DialogueRunnerTest, SpeechAndNarrationShowTheirTextPlateAndPictures) {
  DiaDate speech = Line("你好，医生。", "喰莺");
  speech.CharPic = "A1";
  speech.isDark = true;
  speech.BackPic = "B1";
  speech.InPic = "C1";
  DiaDate narration = Line("风停了。");
  narration.CharPic = "00";
  narration.InPic = "00";
  AddDia("相遇", {speech, narration});
  Con().SwitchToDia("相遇");

  EXPECT_TRUE(Dia().DiaText->shown);
  EXPECT_FALSE(Dia().DesText->shown);
  EXPECT_TRUE(Con().NameObj->shown);
  EXPECT_EQ(Con().DiaName->text, "喰莺");
  EXPECT_TRUE(Dia().DiaChar->shown);
  EXPECT_EQ(Dia().DiaChar->picture, "A1");
  EXPECT_EQ(Dia().DiaChar->tint, (Color{120, 120, 120, 255}));
  EXPECT_EQ(Dia().DiaBack->picture, "B1");
  EXPECT_TRUE(Dia().DiaIn->shown);
  EXPECT_EQ(Dia().DiaIn->picture, "C1");
  EXPECT_TRUE(Dia().TextBox->states["isShow"]);

  Call("Control.DiaNext");
  EXPECT_FALSE(Dia().DiaText->shown);
  EXPECT_TRUE(Dia().DesText->shown);
  EXPECT_FALSE(Con().NameObj->shown);
  EXPECT_FALSE(Dia().DiaChar->shown);
  EXPECT_EQ(Dia().DiaChar->tint, Color{});
  EXPECT_EQ(Dia().DiaBack->picture, "B1");  // an empty background keeps the last one
  EXPECT_FALSE(Dia().DiaIn->shown);
}

// isChose marks a line as a prompt and doesn't end the dialogue: here another line follows it and
// there are no choices at all.
TEST_F(DialogueRunnerTest, AChoicePromptLineGoesToThePromptElementAndTheNextClickHidesIt) {
  DiaDate prompt = Line("你要怎么做？");
  prompt.isChose = true;
  AddDia("提问", {Line("门开了。"), prompt, Line("……")});
  Con().SwitchToDia("提问");
  Call("Control.DiaNext");
  EXPECT_TRUE(Dia().Chose->shown);
  EXPECT_EQ(Dia().Chose->Child(0)->Child(0)->text, "你要怎么做？");
  EXPECT_EQ(Typing(), "门开了。");  // the typewriter keeps the line before

  Click(*Dia().Chose);
  EXPECT_FALSE(Dia().Chose->shown);
  EXPECT_EQ(Typing(), "……");
}

TEST_F(DialogueRunnerTest, SkipShowsTheLastTwoLinesOneByOne) {
  struct Case {
    int lines;
    std::vector<std::string> shown;
  };
  for (const Case& test : {Case{5, {"4", "5"}}, Case{1, {"1"}}, Case{2, {"1", "2"}}}) {
    SCOPED_TRACE(test.lines);
    std::vector<DiaDate> lines;
    for (int i = 1; i <= test.lines; ++i) lines.push_back(Line(std::to_string(i)));
    Screen().Res.DiaDate.AllDiaDate.clear();
    AddDia("长谈", lines, {"好"});
    Con().SwitchToDia("长谈");
    Click(*Dia().DiaJump);
    for (const auto& text : test.shown) {
      EXPECT_EQ(Typing(), text);
      EXPECT_FALSE(Dia().Choses->shown);
      Call("Control.DiaNext");
    }
    EXPECT_TRUE(Dia().Choses->shown);
  }
}

TEST_F(DialogueRunnerTest, SpeedStepsStayBetweenOneAndFive) {
  AddDia("慢慢说", {Line("嗯。")});
  Con().SwitchToDia("慢慢说");
  Con().TextSpeed = 50;
  // One to five is four steps, so six clicks down and seven up also press against the limits. The
  // number shown is a tenth of TextSpeed.
  for (int i = 0; i < 6; ++i) Click(*Dia().Panel->FindPath("DiaSetting/TextSpeed/Slower"));
  EXPECT_EQ(Con().TextSpeed, 10);
  EXPECT_EQ(Con().TextSpeedShow->text, "1");
  EXPECT_EQ(Screen().services.settings.values.TextSpeed, 10);  // the title's settings show the same speed

  for (int i = 0; i < 7; ++i) Click(*Dia().Panel->FindPath("DiaSetting/TextSpeed/Faster"));
  EXPECT_EQ(Con().TextSpeed, 50);
  EXPECT_EQ(Con().TextSpeedShow->text, "5");
  // A huge step must stop at 50; added unchecked, it would overflow the int.
  Call("Control.DiaSpeedCon 2147483647");
  EXPECT_EQ(Con().TextSpeed, 50);
  Call("Control.DiaSpeedCon 快");  // not a number: nothing
  EXPECT_EQ(Con().TextSpeed, 50);
}

// OpenGame is called a second time, so the speed has to outlive the screen it was set on.
TEST_F(DialogueRunnerTest, TheSpeedCarriesToTheNextGameScreen) {
  Call("Control.DiaSpeedCon 1");
  OpenGame();
  EXPECT_EQ(Con().TextSpeed, 40);
  EXPECT_EQ(Con().TextSpeedShow->text, "4");
}

// TextSpeed is characters per second, and SpeakSpeed adds up the characters due. The whole part
// plus one is shown, up to the line's length: 0.05 s at 10 gives 0.5 and one character, 1.5 gives
// two. Characters are counted, not bytes, as each of these takes three bytes in UTF-8.
TEST_F(DialogueRunnerTest, TheTypewriterShowsOneMoreCharacterPerStepAndNeverMore) {
  AddDia("三字", {Line("一二三", "喰莺")});
  Con().TextSpeed = 10;
  Con().SwitchToDia("三字");
  struct Step {
    double seconds;
    const char* typed;
  };
  // SpeakSpeed: 0.5, 1.5, 2.5, 3.5, 13.5.
  for (const Step& step : {Step{0.05, "一"}, Step{0.1, "一二"}, Step{0.1, "一二三"}, Step{0.1, "一二三"}, Step{1, "一二三"}}) {
    Frame(step.seconds);
    EXPECT_EQ(Dia().DiaText->text, step.typed) << "after " << Dia().SpeakSpeed;
    // Both text elements get the typed text, though a line with a speaker shows just DiaText.
    EXPECT_EQ(Dia().DesText->text, step.typed);
  }
}

TEST_F(DialogueRunnerTest, TheTypewriterStartsAgainAtEachLine) {
  AddDia("两句", {Line("很长的一句话"), Line("短句")});
  Con().TextSpeed = 10;
  Con().SwitchToDia("两句");
  Frame(0.15);
  EXPECT_EQ(Dia().DesText->text, "很长");
  Call("Control.DiaNext");
  // Without this reset the count would go on from 1.5 to 2.0, and the two characters of the next
  // line would appear at once.
  EXPECT_EQ(Dia().SpeakSpeed, 0);
  Frame(0.05);
  EXPECT_EQ(Dia().DesText->text, "短");
}

}  // namespace
}  // namespace dw::testing_support
