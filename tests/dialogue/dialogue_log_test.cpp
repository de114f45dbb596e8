// The dialogue's backlog and its continue mark: the backlog lists the lines shown so far with their
// speakers and never moves the dialogue on; the mark stands only while a click would go on.
#include "engine/placement.hpp"
#include "tests/dialogue/dialogue_fixture.hpp"

namespace dw::testing_support {
namespace {

class DialogueLogTest : public DialogueFixture {
 protected:
  DiaLog& Log() { return Dia().Log; }
  std::vector<DiaLogLine> Listed() {
    std::vector<DiaLogLine> listed;
    for (const auto& entry : At("@DiaLog.Lines").Children())
      listed.push_back({entry->Find("Speaker")->text, entry->Find("Text")->text});
    return listed;
  }
  bool MarkShown() { return Dia().More->shown; }
};

TEST_F(DialogueLogTest, ListsExactlyTheLinesShownInOrderWithTheirSpeakers) {
  DiaDate prompt = Line("要出发了吗？");
  prompt.isChose = true;
  AddDia("夜谈", {Line("凌晨三点。"), Line("醒着吗？", "护士长"), Line("嗯。", "医生"), Line("跳过的一句"),
                  Line("又一句"), Line("最后两句之一", "喰莺"), prompt},
         {"走"});
  Con().SwitchToDia("夜谈");
  Call("Control.DiaNext");
  Call("Control.DiaNext");
  Click(*Dia().DiaJump);  // lines 3 and 4 are never shown
  Call("Control.DiaNext");
  const std::vector<DiaLogLine> shown = {
      {"", "凌晨三点。"}, {"护士长", "醒着吗？"}, {"医生", "嗯。"}, {"喰莺", "最后两句之一"}, {"", "要出发了吗？"}};
  EXPECT_EQ(Log().Lines(), shown);
  Click(*Dia().Panel->FindPath("DiaSetting/DiaLog"));
  ASSERT_TRUE(Log().IsOpen());
  EXPECT_EQ(Listed(), shown);
}

TEST_F(DialogueLogTest, OpeningScrollingAndClosingLeaveTheDialogueOnItsLine) {
  std::vector<DiaDate> lines;
  for (int i = 1; i <= 12; ++i) lines.push_back(Line("第" + std::to_string(i) + "句", i % 2 ? "喰莺" : ""));
  AddDia("长夜", lines, {"好"});
  Con().SwitchToDia("长夜");
  for (int i = 0; i < 9; ++i) Call("Control.DiaNext");
  ASSERT_EQ(Typing(), "第10句");

  Log().Wheel(1);  // the wheel turned up opens it
  ASSERT_TRUE(Log().IsOpen());
  EXPECT_EQ(Listed().size(), 10u);
  // Over the open backlog a press at the middle of the screen reaches the backlog, not the panel's
  // "next" control beneath it.
  const Node* target = PointerTarget(Screen().Root(), {0, 0});
  EXPECT_NE(target, Dia().Panel->Find("Next"));
  for (float notches : {1.0f, 3.0f, -2.0f}) Log().Wheel(notches);
  Frame(1);
  Click(*Dia().Panel->FindPath("Log/Box/Close"));
  EXPECT_FALSE(Log().IsOpen());
  EXPECT_EQ(Typing(), "第10句");
  EXPECT_TRUE(PanelShown());
  Call("Control.DiaNext");
  EXPECT_EQ(Typing(), "第11句") << "the dialogue goes on from where it stood";
}

TEST_F(DialogueLogTest, ANewDialogueStartsAnEmptyBacklogAndAClosedPanelOpensNone) {
  AddDia("甲", {Line("甲一"), Line("甲二")});
  AddDia("乙", {Line("乙一")});
  Con().SwitchToDia("甲");
  Call("Control.DiaNext");
  Con().SwitchToDia("乙");
  EXPECT_EQ(Log().Lines(), (std::vector<DiaLogLine>{{"", "乙一"}}));
  Call("Control.DiaNext");  // the dialogue closes
  ASSERT_FALSE(PanelShown());
  Log().Wheel(1);
  Call("DiaLog.Toggle");
  EXPECT_FALSE(Log().IsOpen());
}

TEST_F(DialogueLogTest, AFrameThatJumpsPastTheEndOfTheLineShowsItWhole) {
  AddDia("慢帧", {Line("要出发了。")});
  Con().TextSpeed = 30;
  Con().SwitchToDia("慢帧");
  // 3 then 6 characters' worth: the second frame passes the end of the five.
  for (const char* typed : {"要出发了", "要出发了。"}) {
    Frame(0.1);
    EXPECT_EQ(Dia().DesText->text, typed);
  }
  EXPECT_TRUE(MarkShown());
}

TEST_F(DialogueLogTest, TheContinueMarkStandsOnlyWhenTheLineIsWholeAndAClickGoesOn) {
  DiaDate prompt = Line("走哪边？");
  prompt.isChose = true;
  AddDia("标记", {Line("一二三四"), prompt}, {"左"});
  Con().TextSpeed = 10;
  Con().SwitchToDia("标记");
  Frame(0.2);
  EXPECT_FALSE(MarkShown()) << "still typing";
  Frame(0.5);
  EXPECT_TRUE(MarkShown());
  const float rest = Dia().More->rect.y;
  Frame(0.25);
  EXPECT_NE(Dia().More->rect.y, rest) << "it bobs";
  Call("DiaLog.Open");
  Frame(0.1);
  EXPECT_FALSE(MarkShown()) << "under the backlog";
  Call("DiaLog.Close");
  Call("Control.DiaNext");
  Frame(0.1);
  EXPECT_FALSE(MarkShown()) << "the prompt has its own hint";
  Click(*Dia().Chose);
  Frame(0.1);
  EXPECT_FALSE(MarkShown()) << "the choices stand";
}

}  // namespace
}  // namespace dw::testing_support
