// Taking an offered relic: the run gains it, the panels close, the filler raises both attributes,
// and the run is saved except in training.
#include <string>

#include "game/state/save_and_load.hpp"
#include "tests/rewards/reward_fixture.hpp"

namespace dw::testing_support {
namespace {

class RelicPreTest : public RewardFixture {
 protected:
  // Offers the relic reward and takes the offer named `name`.
  void Take(const std::string& name) {
    Call("Control.GetRelicReward");
    Node& list = At("Canvas/Relic/List");
    for (const auto& offer : list.Children())
      if (offer->Find("Name")->text == name) return Click(*offer->Find("Chose"));
    ADD_FAILURE() << name << " was not offered";
  }
  bool RunFileWritten() { return game_.services.saves.Exists(kRunFile); }
};

TEST_F(RelicPreTest, TheFillerRaisesStrengthAndAgilityByThree) {
  for (const char* owned : {"铜铃", "怀表", "日冕", "蛇蜕"}) Run().RelicHave.push_back(Relic(owned));
  const PlayerDate before = Run().playerDate;
  Con().FightPanel->shown = true;
  Take("属性强化");
  EXPECT_EQ(Run().playerDate.Str, before.Str + 3);
  EXPECT_EQ(Run().playerDate.Agi, before.Agi + 3);
  EXPECT_EQ(Run().RelicHave.back().Name, "属性强化");
  EXPECT_FALSE(At("Canvas/Relic").shown);
  EXPECT_FALSE(Con().FightPanel->shown);
}

TEST_F(RelicPreTest, AnyOtherRelicChangesNoValueAndTheRunIsSaved) {
  game_.services.saves.Delete(kRunFile);
  const PlayerDate before = Run().playerDate;
  Take("日冕");
  EXPECT_EQ(Run().playerDate, before);
  ASSERT_EQ(Run().RelicHave.size(), 1u);
  EXPECT_EQ(Run().RelicHave[0].Des, "日冕的效果");
  EXPECT_TRUE(RunFileWritten());
}

TEST_F(RelicPreTest, ATrainingRelicIsKeptButNotSaved) {
  game_.services.saves.Delete(kRunFile);
  Global().isPlayWhat = "训练";
  Take("铜铃");
  EXPECT_EQ(Run().RelicHave.size(), 1u);
  EXPECT_FALSE(RunFileWritten());
}

}  // namespace
}  // namespace dw::testing_support
