// The defeat moment: the death screen still opens at once after the fall, and a moment ("战斗失败")
// plays over its opening and lifts off it, covering nothing once it has played.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/state/save_and_load.hpp"
#include "tests/fight/end_fixture.hpp"

namespace dw {
namespace {

class DefeatMomentTest : public testing_support::EndFixture {
 protected:
  void Fall() {
    Fight().Arm = 0;
    Fight().PTakeDam(Fight().Blood + 50);
  }
  Node& Moment() { return *Con().DeadPanel->Find("DefeatMoment"); }
  bool Played() {
    const std::vector<std::string> triggers = Moment().TakeTriggers();
    return std::find(triggers.begin(), triggers.end(), "Show") != triggers.end();
  }
};

TEST_F(DefeatMomentTest, PlaysOverTheDeathScreensOpeningAndCoversNothingAfter) {
  Start("猎杀者");
  Con().links.persist.Save();
  ASSERT_FALSE(Played());
  Fall();
  Frame(0.02);  // no longer than the death screen always took
  ASSERT_TRUE(Con().DeadPanel->shown);
  EXPECT_TRUE(Played());
  EXPECT_EQ(Moment().Find("Title")->text, "战斗失败");
  // Seen only while it plays: at rest it lies over none of the death screen's controls.
  EXPECT_TRUE(Moment().hiddenAtRest);
  EXPECT_TRUE(Con().DeadPanel->Find("Continue")->interactable);
}

TEST_F(DefeatMomentTest, OnlyAFallPlaysIt) {
  // A game screen opened without a defeat behind it.
  OpenGame();
  EXPECT_FALSE(Played());
  // The prologue's scripted loss goes on in the ward, with no death screen.
  Dialogues({"序幕死亡"});
  Start("受污染的女孩");
  Fall();
  Frame(0.02);
  EXPECT_FALSE(Con().DeadPanel->shown);
  EXPECT_FALSE(Played());
}

}  // namespace
}  // namespace dw
