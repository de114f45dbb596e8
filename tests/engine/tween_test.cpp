/*
 * Triggers, state changes and cues choose an animation by name, first from the node's own table
 * and then from the defaults passed in. AdvanceTweens starts what was asked for and ages what is
 * playing across the tree, and PoseOf turns a tween's kind and age into opacity and zoom. Time
 * moves only through the seconds given to AdvanceTweens or an age set by hand.
 */
#include "engine/tween.hpp"

#include <gtest/gtest.h>

#include "engine/layouts.hpp"
#include "engine/node.hpp"

namespace dw {
namespace {

TEST(TweenTest, TriggersAndStatesPlayTheNodesOwnAnimationElseTheDefault) {
  Node root("Root");
  Node& tip = root.Add("ValueTip");
  Node& card = root.Add("Card");
  tip.anims["Show"] = "shake:0.5";
  // A trigger is looked up by its name, a state by name and value together, as in "isShow=true".
  const AnimTable defaults = {{"Show", "pop"}, {"isShow=true", "slide-up"}, {"Broken", "wobble"}};

  tip.SetTrigger("Show");
  card.SetState("isShow", true);
  root.SetTrigger("Broken");  // not a kind: nothing plays
  // One call both starts an animation and ages it, so after this frame the age is already 0.1 and
  // not 0.
  AdvanceTweens(root, 0.1f, defaults);
  EXPECT_EQ(tip.tween.kind, "shake");
  EXPECT_FLOAT_EQ(tip.tween.duration, 0.5f);
  EXPECT_FLOAT_EQ(tip.tween.age, 0.1f);
  EXPECT_EQ(card.tween.kind, "slide-up");
  EXPECT_TRUE(card.states["isShow"]);
  EXPECT_EQ(root.tween.kind, "");
  // The driver still reads what was fired.
  EXPECT_EQ(tip.TakeTriggers(), std::vector<std::string>{"Show"});
}

TEST(TweenTest, PosesMoveFromTheirStartToRestAndOutKindsHoldTheirEnd) {
  const struct {
    const char* kind;
    float opacityAtStart, opacityAtEnd;
  } cases[] = {{"fade-in", 0, 1}, {"pop", 0, 1}, {"pulse", 1, 1}, {"fade-out", 1, 0}, {"shake", 1, 1}};
  for (const auto& c : cases) {
    // The fields are kind, age and duration. An age of 1.0 is past the 0.4 s, where the pose must
    // stay at its end: a fade-out remains at opacity 0 and does not spring back to 1.
    Tween tween{c.kind, 0, 0.4f};
    EXPECT_NEAR(PoseOf(tween).opacity, c.opacityAtStart, 1e-5) << c.kind;
    tween.age = 1.0f;  // long over
    EXPECT_NEAR(PoseOf(tween).opacity, c.opacityAtEnd, 1e-5) << c.kind;
    EXPECT_FLOAT_EQ(PoseOf(tween).zoom, 1.0f) << c.kind;
  }
  Tween pulse{"pulse", 0.175f, 0.35f};
  EXPECT_NEAR(PoseOf(pulse).zoom, 1.12f, 1e-4);  // the peak halfway
  Tween burst{"burst", 0.25f, 0.5f};
  // Progress is age over duration, 0.25 / 0.5, and is held at 1 once the age passes the duration.
  EXPECT_FLOAT_EQ(Progress(burst), 0.5f);
  burst.age = 3;
  EXPECT_FLOAT_EQ(Progress(burst), 1.0f);
}

TEST(TweenTest, ACopyMadeFromATemplatePlaysItsCreateAnimation) {
  std::vector<std::string> problems;
  auto hit = Layouts::ParseNode(R"({"name":"Hit","anims":{"Create":"pop"}})", "t.json", problems);
  ASSERT_TRUE(hit);
  Node list("List");
  list.Add(hit->Clone()).Cue("Create");
  // The defaults are empty, so "pop" can only come from the table that the clone took from its
  // template.
  AdvanceTweens(list, 0.05f, {});
  EXPECT_EQ(list.Child(0)->tween.kind, "pop");
  EXPECT_LT(PoseOf(list.Child(0)->tween).zoom, 1.0f);
  EXPECT_TRUE(list.Child(0)->TakeTriggers().empty());  // a cue is not a trigger the game fired
}

TEST(TweenTest, AnAnimationDeepInTheTreeAgesWhereverItsNodeGoesUntilItEnds) {
  Node root("Root");
  Node& left = root.Add("Left");
  Node& right = root.Add("Right");
  Node& card = left.Add("Hand").Add("Card");
  auto loose = std::make_unique<Node>("Made");
  loose->Cue("Create");  // cued before it is in the tree
  Node& made = right.Add(std::move(loose));
  const AnimTable defaults = {{"Show", "pulse:0.4"}, {"Create", "pop:0.4"}};
  card.SetTrigger("Show");
  AdvanceTweens(root, 0.1f, defaults);
  EXPECT_FLOAT_EQ(card.tween.age, 0.1f);
  EXPECT_EQ(made.tween.kind, "pop");
  card.MoveTo(right, 0);  // mid-animation, into a branch with nothing else playing
  // This stops the only other animation under "Right", so the moved card has to be found there on
  // its own account.
  made.tween = {};
  AdvanceTweens(root, 0.1f, defaults);
  EXPECT_FLOAT_EQ(card.tween.age, 0.2f);
  // The age goes from 0.2 to 0.5, past the 0.4 s of "pulse:0.4", so the card comes to rest in this
  // frame.
  AdvanceTweens(root, 0.3f, defaults);
  EXPECT_TRUE(Resting(card));
  // Once everything rests, a frame visits nothing; a new trigger is found again.
  EXPECT_FALSE(root.AnimatingBelow());
  card.SetTrigger("Show");
  AdvanceTweens(root, 0.1f, defaults);
  EXPECT_FLOAT_EQ(card.tween.age, 0.1f);
}

TEST(TweenTest, ATemplatesAnimationsCopyWithItAndBadKindsAreReported) {
  std::vector<std::string> problems;
  auto node = Layouts::ParseNode(R"({"name":"Hit","anims":{"Show":"flash:0.2"}})", "t.json", problems);
  ASSERT_TRUE(node) << problems.front();
  EXPECT_EQ(node->Clone()->anims.at("Show"), "flash:0.2");
  EXPECT_FALSE(Layouts::ParseNode(R"({"name":"Hit","anims":{"Show":"wobble"}})", "t.json", problems));
  // The valid node before it added nothing to the same list, so the single entry belongs to the
  // unknown kind.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("Hit"), std::string::npos);
}

}  // namespace
}  // namespace dw
