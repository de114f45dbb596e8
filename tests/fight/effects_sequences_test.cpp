// Reactions whose order or count matters: the player's death steps one after another, the
// eighth card of a turn, the armour of "时空错位" over the turns, the sun's shard shown on play.
#include <gtest/gtest.h>

#include "tests/fight/effects_fixture.hpp"

namespace dw {
namespace {

// These tests drive `EffectDo` by hand on a battle already started, and read back life, lists and
// labels where one snapshot comparison would not be enough. They pin down the order in which
// reactions to one moment run, which entries are used up, and what a repeated moment does. Items
// are added after the start, so they have not acted before the test's own call.
class EffectsSequenceTest : public testing_support::EffectsFixture {
 protected:
  void SetUp() override {
    EffectsFixture::SetUp();
    StartBattle();
    Fight().PEffectWait.clear();
  }
};

TEST_F(EffectsSequenceTest, ASunShardTwiceActiveRestoresOnceAndLeavesTheOther) {
  Fight().RoundEffect = {"太阳碎片", "其他", "太阳碎片"};
  Marker("SunHeart")->shown = true;
  // Life below zero ends at 30 and not at 23, so the rebirth sets the value instead of adding to
  // it.
  Fight().Blood = -7;
  Fight().EffectDo("玩家死亡时");
  EXPECT_EQ(Fight().Blood, 30);
  // The first shard is the one removed: dropping the last would have left "太阳碎片" ahead of "其他".
  EXPECT_EQ(Fight().RoundEffect, (std::vector<std::string>{"其他", "太阳碎片"}));
  EXPECT_FALSE(Marker("SunHeart")->shown);
  EXPECT_EQ(Labels(), std::vector<std::string>{"浴火重生"});
}

TEST_F(EffectsSequenceTest, TheRisingSunsAddStrengthAndNextTurnCommandsToTheRebirth) {
  HoldRelic("旭日再起");
  HoldRelic("怒日");
  Fight().RoundEffect = {"太阳碎片"};
  Fight().Blood = 0;
  const int strength = Fight().Str;
  Fight().EffectDo("玩家死亡时");
  EXPECT_EQ(Fight().Str, strength + 8);
  // The relics queue these commands for the next turn, in the order of their labels, while the
  // strength arrives at once.
  EXPECT_EQ(Fight().NextRoundEffect, (std::vector<std::string>{"增加能量01", "增加兴奋04"}));
  const auto labels = Labels();
  const std::vector<std::string> expected = {"浴火重生", "旭日", "怒日"};
  std::vector<std::string> ours;
  // Keeps just the three labels of interest in their original order, so further labels do not fail
  // the test.
  for (const std::string& label : labels)
    if (std::find(expected.begin(), expected.end(), label) != expected.end()) ours.push_back(label);
  EXPECT_EQ(ours, expected);
}

TEST_F(EffectsSequenceTest, WithoutTheSunTheRisingSunRelicsDoNothing) {
  HoldRelic("旭日再起");
  HoldRelic("怒日");
  Fight().Blood = 0;
  Fight().EffectDo("玩家死亡时");
  EXPECT_EQ(Fight().Blood, 0);
  EXPECT_TRUE(Fight().NextRoundEffect.empty());
}

TEST_F(EffectsSequenceTest, DeathStepsRunInOrderEachOverwritingTheLife) {
  // The shard restores 30%, the endless dream then sets 1, the refusal last sets 50.
  HoldRelic("长梦不休");
  HoldGift("死者之拒");
  Fight().RoundEffect = {"太阳碎片"};
  Fight().Special.inKillDream = true;
  Fight().PDream = 9;
  // The price is a flat 3, giving 6; had `DreamCost` been charged, 2 would remain.
  Fight().Special.DreamCost = 7;
  Fight().Blood = 0;
  Fight().EffectDo("玩家死亡时");
  EXPECT_EQ(Fight().Blood, 50);
  EXPECT_EQ(Fight().PDream, 6);
  EXPECT_TRUE(Res().SaveDate.Gift.empty());
  EXPECT_EQ(Labels(), (std::vector<std::string>{"浴火重生", "长梦不休", "死亡的拒绝"}));
}

TEST_F(EffectsSequenceTest, TheRefusalSavesOncePerRun) {
  HoldGift("死者之拒");
  HoldGift("其他");
  Fight().Blood = 0;
  Fight().EffectDo("玩家死亡时");
  EXPECT_EQ(Fight().Blood, 50);
  EXPECT_EQ(Res().SaveDate.Gift, std::vector<std::string>{"其他"});
  // A second fall in the same battle: the gift went with the first rescue, so life stays at 0.
  Fight().Blood = 0;
  Fight().EffectDo("玩家死亡时");
  EXPECT_EQ(Fight().Blood, 0);
}

TEST_F(EffectsSequenceTest, OnlyTheEighthCardOfATurnClimbsTheStep) {
  HoldRelic("第八层台阶");
  const int left = Fight().EnergyLeft, right = Fight().EnergyRight;
  // Runs one card past the eighth, so a reaction to "8 or more" would add its energy twice and
  // fail.
  for (int card = 1; card <= 9; ++card) Fight().EffectDo("回合用卡", std::to_string(card));
  EXPECT_EQ(Fight().EnergyLeft, left + 1);
  EXPECT_EQ(Fight().EnergyRight, right + 1);
  EXPECT_EQ(Labels(), std::vector<std::string>{"登上台阶"});
}

TEST_F(EffectsSequenceTest, TimeShiftArmourShrinksWithTheTurns) {
  HoldRelic("时空错位");
  // The armour fits 30 less 5 per turn with a floor at zero: 25 on turn 1, 5 on turn 5, and 0
  // instead of -5 on turn 7.
  for (auto [round, armour] : {std::pair{1, 25}, {5, 5}, {6, 0}, {7, 0}}) {
    Fight().Arm = 0;
    Fight().Special.PlayerRound = round;
    Fight().EffectDo("回合开始");
    EXPECT_EQ(Fight().Arm, armour) << "turn " << round;
  }
}

TEST_F(EffectsSequenceTest, PlayingASunShardShowsTheSunHeart) {
  Marker("SunHeart")->shown = false;
  Fight().EffectDo("使用", "太阳碎片");
  EXPECT_TRUE(Marker("SunHeart")->shown);
  EXPECT_TRUE(Labels().empty());
}

TEST_F(EffectsSequenceTest, SeveralReactionsOfOneMomentAllApply) {
  HoldRelic("疯狂末路");
  HoldRelic("共时狂热");
  Fight().RoundEffect = {"迷惘司命"};
  Fight().Special.MadCount = 3;
  const int excite = Fight().Excite, right = Fight().EnergyRight;
  Fight().EffectDo("使用", "癫狂");
  EXPECT_EQ(Fight().Excite, excite + 1);
  EXPECT_EQ(Fight().EnergyRight, right + 2);  // "迷惘" on both, "共时" on the side that is not "狂想"
  EXPECT_EQ(Labels(), (std::vector<std::string>{"迷惘", "末路", "共时"}));
}

TEST_F(EffectsSequenceTest, TheBattleSetupAnnouncesItsStartAndTheFirstTurn) {
  HoldRelic("诅咒之梦");
  HoldRelic("时空错位");
  // Enters another battle now that the relics are held; no moment is dispatched by hand, so both
  // results come from the setup.
  Call("Control.EnterFight 1/护工/1");
  // The dream card comes at the start, before the first three cards are drawn.
  EXPECT_EQ(HandNames("Right"), (std::vector<std::string>{"诅咒之梦", "呆滞", "呆滞", "呆滞"}));
  // One first turn's worth; announcing the turn twice would add another 25.
  EXPECT_EQ(Fight().Arm, 25);
}

TEST_F(EffectsSequenceTest, MomentsAndDetailsNothingNamesDoNothing) {
  HoldRelic("第八层台阶");
  HoldRelic("疯狂末路");
  const testing_support::Snap before = Take();
  // The calls miss in different ways: by moment and detail, by detail alone under the known "使用",
  // and by a moment with no detail.
  Fight().EffectDo("未破甲", "12");
  Fight().EffectDo("使用", "无名");
  Fight().EffectDo("不存在的时刻");
  EXPECT_EQ(Take(), before);
}

}  // namespace
}  // namespace dw
