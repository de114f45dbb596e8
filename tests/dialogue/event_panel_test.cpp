// The event panel: the effect summaries of its choices and the result of taking one.
#include <cmath>
#include <iterator>

#include "game/dialogue/choses.hpp"
#include "tests/dialogue/dialogue_fixture.hpp"

namespace dw::testing_support {
namespace {

class EventPanelTest : public DialogueFixture {
 protected:
  ChoseCon& Event() { return Screen().ChoseCon; }
  // `index` must be below ChildCount(), as the child is dereferenced unchecked. Taking a choice
  // empties the list and loading an event replaces it, so fetch an entry anew after either.
  Node& Entry(size_t index) { return *Event().ChoseList->Child(index); }
};

// `dateCon` is a command made of a verb, a resource and an amount: "增加金币10" adds 10 gold and is
// summarised as "金币+10". The flags add their own summary lines.
ThingChoseDate Choice(std::string des, std::string dateCon = "", bool cardUp = false, bool card = false,
                      bool relic = false, std::string answer = "") {
  ThingChoseDate chose;
  chose.Des = std::move(des);
  chose.DateCon = std::move(dateCon);
  chose.CardChoseUp = cardUp;
  chose.CardReward = card;
  chose.RelicReward = relic;
  chose.Answer = std::move(answer);
  return chose;
}

TEST_F(EventPanelTest, EachChoiceSummarisesWhatItDoes) {
  struct Case {
    ThingChoseDate chose;
    const char* summary;
  };
  // Each effect gives one line ending in a newline, the command's first and the relic's last. The
  // amount is read as a number, so "05" shows as 5, and a choice with no effect gets 无事发生 without
  // a newline.
  const Case cases[] = {
      {Choice("走开"), "无事发生"},
      {Choice("捡起", "增加金币10", false, true), "金币+10\n获得卡牌\n"},
      {Choice("磨砺", "减少生命05", true, false, true), "生命-5\n卡牌升级或删除\n获得遗物\n"},
      {Choice("祈祷", "", false, false, true), "获得遗物\n"},
  };
  ThingDate event;
  event.Name = "路边";
  event.Des = "路边有个钱包。";
  event.Pic = "钱包";
  for (const Case& test : cases) event.Choses.push_back(test.chose);
  Event().LoadChose(event);

  EXPECT_TRUE(Event().Panel->shown);
  EXPECT_EQ(Event().Des->text, "路边有个钱包。");
  EXPECT_EQ(Event().Pic->picture, "钱包");
  EXPECT_FALSE(Event().CloseBtn->shown);
  // The count is asserted first because the loop below indexes the entries by case.
  ASSERT_EQ(Event().ChoseList->ChildCount(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].chose.Des);
    EXPECT_EQ(Entry(i).Find("Des")->text, cases[i].chose.Des);
    EXPECT_EQ(Entry(i).Find("EffectDes")->text, cases[i].summary);
  }
}

// A choice's texts keep clear of its button's edges, as a window of any size scales them alike.
TEST_F(EventPanelTest, AChoicesTextsStandInsideItsButtonWithRoomOnEverySide) {
  ThingDate event;
  event.Choses = {Choice("吞下写你名字的那杯", "减少生命04", false, true)};
  Event().LoadChose(event);
  const Node& entry = Entry(0);
  constexpr float kSide = 40, kEnd = 12;  // layout units left and right, above and below
  for (const char* text : {"Des", "EffectDes"}) {
    SCOPED_TRACE(text);
    const Rect& box = entry.Find(text)->rect;
    // A rect's x and y are its centre measured from the parent's centre, so |x| + w/2 is the
    // text's farther edge. In a button 600 wide, a centred text may be at most 520 wide: 600/2 -
    // 40 = 260 on each side.
    EXPECT_LE(std::abs(box.x) + box.w / 2, entry.rect.w / 2 - kSide);
    EXPECT_LE(std::abs(box.y) + box.h / 2, entry.rect.h / 2 - kEnd);
  }
  const Rect& des = entry.Find("Des")->rect;
  const Rect& effect = entry.Find("EffectDes")->rect;
  // y grows upwards, so this compares the summary's top edge with the bottom edge of the choice's
  // text.
  EXPECT_LE(effect.y + effect.h / 2, des.y - des.h / 2);  // the summary stands below the choice
}

TEST_F(EventPanelTest, TakingAChoiceAppliesItAndClosesWithTheResult) {
  ThingDate event;
  event.Des = "路边有个钱包。";
  event.Choses = {Choice("走开"), Choice("捡起", "增加金币10", false, true, false, "你捡到了钱包。")};
  Screen().Res.SaveDate.Gift.clear();  // no gift acts on the event
  const int gold = Screen().Res.SaveDate.playerDate.Gold;
  Event().LoadChose(event);
  Click(Entry(1));

  // The result is the answer, a newline, then the summary with its last newline dropped.
  EXPECT_EQ(Event().Des->text, "你捡到了钱包。\n金币+10\n获得卡牌");
  EXPECT_EQ(Screen().Res.SaveDate.playerDate.Gold, gold + 10);
  EXPECT_EQ(Event().ChoseList->ChildCount(), 0u);
  EXPECT_TRUE(Event().CloseBtn->shown);
  Click(*Event().CloseBtn);
  EXPECT_FALSE(Event().Panel->shown);
}

TEST_F(EventPanelTest, AChoiceWithoutEffectsClosesWithItsAnswerAlone) {
  ThingDate event;
  event.Choses = {Choice("走开", "", false, false, false, "你离开了。")};
  Event().LoadChose(event);
  Click(Entry(0));
  // The 无事发生 of the list is not carried into the result, and no newline follows the answer.
  EXPECT_EQ(Event().Des->text, "你离开了。");
}

TEST_F(EventPanelTest, AMalformedCommandIsSummarisedWithoutHarm) {
  ThingDate event;
  event.Choses = {Choice("试试", "增加")};
  Event().LoadChose(event);
  // The command has a verb but no resource or amount, so the name comes out empty and the amount
  // as 0. With an empty answer the result below starts with the joining newline.
  EXPECT_EQ(Entry(0).Find("EffectDes")->text, "+0\n");
  Click(Entry(0));
  EXPECT_EQ(Event().Des->text, "\n+0");
}

TEST_F(EventPanelTest, ANewEventReplacesTheEntriesOfTheLast) {
  ThingDate event;
  event.Choses = {Choice("一"), Choice("二")};
  Event().LoadChose(event);
  event.Choses = {Choice("三")};
  Event().LoadChose(event);
  // One entry, not three: loading clears the old list before filling it.
  ASSERT_EQ(Event().ChoseList->ChildCount(), 1u);
  EXPECT_EQ(Entry(0).Find("Des")->text, "三");
}

}  // namespace
}  // namespace dw::testing_support
