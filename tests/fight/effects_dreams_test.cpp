// The dreams of "梦行": entering each, the markers of the dreaming side, and the upkeep that
// consumes the woven layers at every turn end until the dream ends.
#include <gtest/gtest.h>

#include "tests/fight/effects_fixture.hpp"

namespace dw {
namespace {

// Follows a dream from EnterDream, which sets its flag and shows the marker, to DreamUpkeep, which
// pays for it. Each upkeep takes DreamCost from PDream. If layers remain, the cost rises by one;
// if none do, both flags fall, the marker hides and the cost returns to 6.
class EffectsDreamTest : public testing_support::EffectsFixture {
 protected:
  // The dreamer sits on the right here, so the markers are expected on that side unless a test
  // swaps the characters.
  void SetUp() override {
    EffectsFixture::SetUp();
    StartBattle("狂想", "梦行");
  }
};

// Entering costs nothing: the 4 layers stay, and payment begins with the first upkeep.
TEST_F(EffectsDreamTest, EachDreamSetsItsOwnFlagAndBothMayBeActive) {
  Fight().PDream = 4;
  Fight().EnterDream("诅咒之梦");
  EXPECT_TRUE(Fight().Special.inCurseDream);
  EXPECT_FALSE(Fight().Special.inKillDream);
  Fight().EnterDream("杀戮之梦");
  EXPECT_TRUE(Fight().Special.inKillDream);
  EXPECT_TRUE(Fight().Special.inCurseDream);
  EXPECT_EQ(Fight().PDream, 4);
  EXPECT_EQ(Fight().Special.DreamCost, 6);
}

TEST_F(EffectsDreamTest, EnteringMarksOnlyTheDreamersSide) {
  Fight().EnterDream("杀戮之梦");
  EXPECT_TRUE(Marker("RightDream")->shown);
  EXPECT_FALSE(Marker("LeftDream")->shown);
  // The entrance effect is checked only if the scene has such a node.
  if (Node* effect = Marker("EnterDream")) {
    EXPECT_TRUE(effect->shown);
  }
}

// The side is found from the character names shown when the dream is entered, so changing them
// beforehand moves the marker.
TEST_F(EffectsDreamTest, ADreamerOnTheLeftIsMarkedOnTheLeft) {
  Character("Left", "梦行");
  Character("Right", "狂想");
  Fight().EnterDream("诅咒之梦");
  EXPECT_TRUE(Marker("LeftDream")->shown);
  EXPECT_FALSE(Marker("RightDream")->shown);
}

TEST_F(EffectsDreamTest, AnUnknownDreamIsNoDream) {
  Fight().EnterDream("白日梦");
  EXPECT_FALSE(Fight().Special.inKillDream || Fight().Special.inCurseDream);
  EXPECT_FALSE(Marker("RightDream")->shown);
}

TEST_F(EffectsDreamTest, TheUpkeepConsumesLayersUntilTheDreamEnds) {
  Fight().EnterDream("杀戮之梦");
  Fight().PDream = 10;
  Fight().DreamUpkeep();
  // 10 - 6 leaves 4, and the next upkeep will ask for 7.
  EXPECT_EQ(Fight().PDream, 4);
  EXPECT_EQ(Fight().Special.DreamCost, 7);
  EXPECT_TRUE(Fight().Special.inKillDream);
  EXPECT_TRUE(Marker("RightDream")->shown);
  Fight().DreamUpkeep();  // 4 - 7 leaves nothing
  EXPECT_EQ(Fight().PDream, 0);
  EXPECT_EQ(Fight().Special.DreamCost, 6);
  EXPECT_FALSE(Fight().Special.inKillDream || Fight().Special.inCurseDream);
  EXPECT_FALSE(Marker("RightDream")->shown);
}

// Having exactly nothing left already ends the dream, and one payment of 6 covers both dreams.
TEST_F(EffectsDreamTest, ExactlyUsedUpLayersEndBothDreams) {
  Fight().EnterDream("杀戮之梦");
  Fight().EnterDream("诅咒之梦");
  Fight().PDream = 6;
  Fight().DreamUpkeep();
  EXPECT_FALSE(Fight().Special.inKillDream || Fight().Special.inCurseDream);
  EXPECT_EQ(Fight().Special.DreamCost, 6);
}

// Without a dream the cost is not put back to 6 either.
TEST_F(EffectsDreamTest, WithoutADreamTheUpkeepLeavesTheLayers) {
  Fight().PDream = 10;
  Fight().Special.DreamCost = 5;
  Fight().DreamUpkeep();
  EXPECT_EQ(Fight().PDream, 10);
  EXPECT_EQ(Fight().Special.DreamCost, 5);
}

TEST_F(EffectsDreamTest, TheDreamerDrawsFromTheDreamItIsIn) {
  AddCard(CardRecord("诅咒之影", "梦行"));
  // A list of one card makes the draw certain; the other dream's list was set the same way by
  // StartBattle.
  Fight().CurseDreamCard = {"诅咒之影"};
  Fight().CardListRight->RemoveChildren();
  // This effect enters the killing dream, as the first card drawn shows. After the curse dream is
  // entered, the next draw comes from its list instead.
  Fight().SpeEffect("入梦");
  Fight().DrawRight(1);
  Fight().EnterDream("诅咒之梦");
  Fight().DrawRight(1);
  EXPECT_EQ(HandNames("Right"), (std::vector<std::string>{"噩梦", "诅咒之影"}));
}

TEST_F(EffectsDreamTest, TheWorldBlurAtTheBattleStartWeavesAndEntersTheDream) {
  // The relic acts as a battle starts, so it must be held before a second battle is entered; SetUp
  // has already begun one without it.
  HoldRelic("现世混淆");
  Call("Control.EnterFight 1/护工/1");
  EXPECT_TRUE(Fight().Special.inKillDream);
  EXPECT_EQ(Fight().PDream, 10);
  EXPECT_TRUE(Marker("RightDream")->shown);
}

}  // namespace
}  // namespace dw
