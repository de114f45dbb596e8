// Skipping a dialogue: the line it lands on shows as that line would have shown when read (its
// speaker, portrait and scene), a prompt keeps the line under it with its speaker, and a skip from
// the last lines never goes back.
#include "tests/dialogue/dialogue_fixture.hpp"

namespace dw::testing_support {
namespace {

class DialogueSkipTest : public DialogueFixture {
 protected:
  // An empty `portrait` gives a line without one, and an empty `back`, the default, keeps the
  // scene that earlier lines set.
  static DiaDate Said(std::string text, std::string speaker, std::string portrait, std::string back = "") {
    DiaDate line = Line(std::move(text), std::move(speaker));
    line.CharPic = std::move(portrait);
    line.BackPic = std::move(back);
    return line;
  }
  static DiaDate Prompt(std::string text) {
    DiaDate line = Line(std::move(text));
    line.isChose = true;
    return line;
  }
};

// A skip lands on the last line but one: of four lines the third shows, and one Next then reaches
// the fourth. The first case jumps over the line that sets 梦境 and still expects that scene, so the
// scenes of passed lines must take effect while their speakers and portraits must not stick.
TEST_F(DialogueSkipTest, TheLineShownAfterASkipHasItsOwnSpeakerPortraitAndScene) {
  struct Case {
    const char* what;
    std::vector<DiaDate> lines;
    int nextsAfterSkip;
    std::string text;     // in the text box
    std::string speaker;  // "" for no name plate
    std::string portrait; // "" for no portrait
    std::string back;
  };
  const std::vector<Case> cases = {
      {"a narrator line",
       {Said("起", "喰莺", "喰莺", "病房"), Said("转", "护士长", "护长", "梦境"), Line("风停了。"), Said("合", "医生", "")},
       0, "风停了。", "", "", "梦境"},
      {"a line with a portrait",
       {Line("起"), Line("承"), Said("要出发了。", "喰莺", "喰莺", "间隙"), Line("合")},
       0, "要出发了。", "喰莺", "喰莺", "间隙"},
      {"the last line",
       {Said("起", "喰莺", "喰莺", "病房"), Line("承"), Line("转"), Said("合", "护士长", "护长")},
       1, "合", "护士长", "护长", "病房"},
      {"a last line that is a prompt",
       {Line("起"), Line("承"), Said("别回头。", "喰莺", "喰莺"), Prompt("要出发了吗？")},
       1, "别回头。", "喰莺", "喰莺", ""},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    // The cases share one screen and one dialogue name. Without this reset the last case, which
    // sets no scene, could show 病房 left over from the case before it.
    Screen().Res.DiaDate.AllDiaDate.clear();
    Dia().DiaBack->picture.clear();
    AddDia("长谈", test.lines, {"好"});
    Con().SwitchToDia("长谈");
    Click(*Dia().DiaJump);
    for (int i = 0; i < test.nextsAfterSkip; ++i) Call("Control.DiaNext");
    for (int i = 0; i < 30; ++i) Frame(0.1);  // typed whole
    // The line may stand in either of two text boxes, so the shown one is read.
    const Node& text = Dia().DiaText->shown ? *Dia().DiaText : *Dia().DesText;
    EXPECT_EQ(text.text, test.text);
    EXPECT_EQ(Con().NameObj->shown, !test.speaker.empty());
    if (!test.speaker.empty()) {
      EXPECT_EQ(Con().DiaName->text, test.speaker);
    }
    EXPECT_EQ(Dia().DiaChar->shown, !test.portrait.empty());
    if (!test.portrait.empty()) {
      EXPECT_EQ(Dia().DiaChar->picture, test.portrait);
    }
    EXPECT_EQ(Dia().DiaBack->picture, test.back);
  }
}

TEST_F(DialogueSkipTest, ASkipFromTheLastLinesNeverGoesBack) {
  // Four Nexts reach "5", already past the usual landing place "4", so the skip has to stay put.
  // The Next after it opens the choices, just as at the end of a dialogue that was read.
  AddDia("五句", {Line("1"), Line("2"), Line("3"), Line("4"), Line("5")}, {"好"});
  Con().SwitchToDia("五句");
  for (int i = 0; i < 4; ++i) Call("Control.DiaNext");
  ASSERT_EQ(Typing(), "5");
  Click(*Dia().DiaJump);
  EXPECT_EQ(Typing(), "5");
  Call("Control.DiaNext");
  EXPECT_TRUE(Dia().Choses->shown);
}

TEST_F(DialogueSkipTest, ASkipPastAPromptTakesThePromptAway) {
  // One Next stops at the prompt, the second of five lines; the skip from there lands on "4".
  AddDia("中途", {Line("1"), Prompt("走哪边？"), Line("3"), Line("4"), Line("5")}, {"好"});
  Con().SwitchToDia("中途");
  Call("Control.DiaNext");
  ASSERT_TRUE(Dia().Chose->shown);
  Click(*Dia().DiaJump);
  EXPECT_FALSE(Dia().Chose->shown);
  EXPECT_EQ(Typing(), "4");
}

TEST_F(DialogueSkipTest, AnAfterTextIsNobodysLine) {
  XDiaDate& dialogue = AddDia("咖啡", {Said("喝吗？", "护士长", "护长")}, {"喝"});
  // The reference from AddDia reaches the stored dialogue, so this must be set before the choice
  // is taken. This DiaBack holds after-texts, while the one in Dia() is the scene picture.
  dialogue.DiaBack = {"咖啡是凉的。"};
  Con().SwitchToDia("咖啡");
  Call("Control.DiaNext");
  Click(ChoseButton(0));
  EXPECT_EQ(Dia().DiaText->text, "咖啡是凉的。");
  EXPECT_FALSE(Con().NameObj->shown);
  EXPECT_FALSE(Dia().DiaChar->shown);
}

}  // namespace
}  // namespace dw::testing_support
