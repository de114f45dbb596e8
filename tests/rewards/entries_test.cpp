// The entries: the battle's three enemy names, the rest choices, and the prop panel.
#include <string>

#include "tests/rewards/reward_fixture.hpp"

namespace dw::testing_support {
namespace {

// Enters the rest, the battle and the prop panel by command and checks what appears and what the
// run keeps. Handing out a prop takes two steps: clicking a listed prop stores its name in
// ChosedProp, then choosing a side writes that name to the run. The setup supplies one usable and
// one locked prop, a cooling prop on the left and an empty right side, so both states of each can
// be seen.
class EntriesTest : public RewardFixture {
 protected:
  void SetUp() override {
    RewardFixture::SetUp();
    // A failed ASSERT in the base SetUp only returns from that function, so this one must stop by
    // itself before touching a game that may not be open.
    if (HasFatalFailure()) return;
    PropDate watch, lamp;
    watch.PropertyName = "怀表";
    watch.Lev = 2;
    watch.Des = "让时间慢下来";
    lamp.PropertyName = "油灯";
    // Level 0 is what makes this prop locked: it is listed, but a click on it is refused.
    lamp.Lev = 0;
    Global().AllPropDate = {watch, lamp};
    Run().LeftPropName = "旧伞";
    Run().LeftPropCD = 2;
    Run().RightPropName = "";
    Run().RightPropCD = 0;
  }
  Node& Props() { return At("Canvas/PropCon/PropList"); }
  std::string Side(const std::string& path) { return At("Canvas/PropCon/" + path + "/Text").text; }
  int ShownRestChoices() {
    int shown = 0;
    for (const auto& choice : At("Canvas/RestPanel/Choses").Children()) shown += choice->shown;
    return shown;
  }
};

TEST_F(EntriesTest, TheRestShowsTheChoicesItsFourDrawsHit) {
  // Four equal draws hit the same choice, so one is shown; the draws 0, 1, 2, 3 further down hit
  // four different ones.
  Rng().Script({2, 2, 2, 2});
  Call("Control.EnterRest");
  EXPECT_TRUE(At("Canvas/RestPanel").shown);
  EXPECT_EQ(ShownRestChoices(), 1);
  EXPECT_TRUE(At("Canvas/RestPanel/Choses/#2").shown);
  Rng().Script({0, 1, 2, 3});
  Call("Control.EnterRest");
  EXPECT_EQ(ShownRestChoices(), 4);
}

TEST_F(EntriesTest, ABattleNeedsExactlyThreeNames) {
  // One, two and four names, separated by slashes: too few and too many must both leave the battle
  // closed.
  for (const char* enemies : {"蠕行者", "蠕行者/梦魇", "a/b/c/d"}) {
    Call(std::string("Control.EnterFight ") + enemies);
    EXPECT_FALSE(Con().FightPanel->shown) << enemies;
  }
}

TEST_F(EntriesTest, ThePropPanelListsEveryPropAndBothSides) {
  Call("Control.EnterProp");
  ASSERT_EQ(Props().ChildCount(), 2u);
  EXPECT_EQ(Props().Child(0)->name, "怀表");
  EXPECT_EQ(Props().Child(0)->FindPath("Name/Text")->text, "怀表");
  EXPECT_EQ(Props().Child(0)->FindPath("Lev/Text")->text, "2");
  EXPECT_EQ(Side("ChoseLeft/LeftName"), "旧伞");
  // A cooldown of 2 is printed with its number, while 0 gives the ready text, even on the side
  // with no prop.
  EXPECT_EQ(Side("ChoseLeft/LeftCD"), "[冷却中](2)");
  EXPECT_EQ(Side("ChoseRight/RightCD"), "[可使用]");
  EXPECT_EQ(Con().ChosedProp, "");
}

TEST_F(EntriesTest, GivingAPropWithNothingPickedChangesNothing) {
  Call("Control.EnterProp");
  Call("Control.PropChose Left");
  EXPECT_EQ(Run().LeftPropName, "旧伞");
  EXPECT_EQ(Side("ChoseLeft/LeftName"), "旧伞");
}

TEST_F(EntriesTest, ALockedPropIsListedButCannotBePicked) {
  Call("Control.EnterProp");
  std::string error;
  EXPECT_FALSE(Screen().Click(*Props().Find("油灯"), error));
  EXPECT_EQ(Con().ChosedProp, "");
}

TEST_F(EntriesTest, APickedPropGoesToTheSideChosen) {
  Call("Control.EnterProp");
  Click(*Props().Find("怀表"));
  EXPECT_EQ(Con().ChosedProp, "怀表");
  EXPECT_NE(At("Canvas/PropCon/PropMessage/Text").text.find("让时间慢下来"), std::string::npos);
  Click(At("Canvas/PropCon/ChoseRight"));
  EXPECT_EQ(Run().RightPropName, "怀表");
  EXPECT_EQ(Run().LeftPropName, "旧伞");
  EXPECT_EQ(Side("ChoseRight/RightName"), "怀表");
  Call("Control.PropChose Middle");  // no such side
  EXPECT_EQ(Run().LeftPropName, "旧伞");
}

}  // namespace
}  // namespace dw::testing_support
