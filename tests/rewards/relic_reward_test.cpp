// The relic offer: the candidates of the common pool and the pair's pools without the owned ones,
// the filler when too few are left, the paid and the advert re-draw, and the owned relics' list.
#include <algorithm>
#include <string>
#include <vector>

#include "game/state/save_and_load.hpp"
#include "tests/rewards/reward_fixture.hpp"

namespace dw::testing_support {
namespace {

class RelicRewardTest : public RewardFixture {
 protected:
  Node& Offers() { return At("Canvas/Relic/List"); }
  std::vector<std::string> Offered() { return ChildTexts(Offers(), "Name"); }
  void Own(const std::vector<std::string>& names) {
    for (const auto& name : names) Run().RelicHave.push_back(Relic(name));
  }
};

TEST_F(RelicRewardTest, OffersFourDifferentCandidatesOfTheCommonAndThePairsPools) {
  // Candidates in order: 铜铃, 怀表 (common), 日冕 (太阳), 蛇蜕 (青蛇); "狂想" is not in the pair.
  Rng().Script({3, 0, 1, 0});
  Call("Control.GetRelicReward");
  EXPECT_FALSE(Rng().TakeError());
  EXPECT_TRUE(At("Canvas/Relic").shown);
  EXPECT_TRUE(At("Canvas/Relic/ADWatch").interactable);
  EXPECT_EQ(Offered(), (std::vector<std::string>{"蛇蜕", "铜铃", "日冕", "怀表"}));
  EXPECT_EQ(Offers().Child(0)->Find("Des")->text, "蛇蜕的效果");
}

TEST_F(RelicRewardTest, TwoCandidatesLeftAreOfferedWithFourFillers) {
  Own({"铜铃", "怀表"});
  // Six candidates: 日冕, 蛇蜕 and four "属性强化"; the last index of six must be drawable.
  Rng().Script({5, 0, 0, 2});
  Call("Control.GetRelicReward");
  EXPECT_FALSE(Rng().TakeError());
  EXPECT_EQ(Offered(), (std::vector<std::string>{"属性强化", "日冕", "蛇蜕", "属性强化"}));
}

TEST_F(RelicRewardTest, AnOwnedRelicIsNeverOffered) {
  Own({"日冕"});
  for (int reward = 0; reward < 30; ++reward) {
    Call("Control.GetRelicReward");
    const auto offered = Offered();
    ASSERT_EQ(offered.size(), 4u);
    EXPECT_EQ(std::count(offered.begin(), offered.end(), "日冕"), 0);
  }
}

TEST_F(RelicRewardTest, PaidRedrawNeedsMoreThanThirtyFatePoints) {
  Call("Control.GetRelicReward");
  Node* first = Offers().Child(0);
  Global().FatePoint = 30;
  Call("Control.FreshRelicReward");
  EXPECT_EQ(Global().FatePoint, 30);
  EXPECT_EQ(Offers().Child(0), first);
  EXPECT_TRUE(At("Canvas/Relic/ADWatch").interactable);

  Global().FatePoint = 31;
  Call("Control.FreshRelicReward");
  EXPECT_EQ(Global().FatePoint, 1);
  EXPECT_EQ(Offers().ChildCount(), 4u);
  EXPECT_FALSE(At("Canvas/Relic/ADWatch").interactable);
  EXPECT_EQ(At("Canvas/Relic/Fate").text, "当前命运点数 1");
  auto written = game_.services.saves.Read(kGlobalFile);
  ASSERT_TRUE(written);
  EXPECT_NE(written->find("\"FatePoint\":1,"), std::string::npos);
}

TEST_F(RelicRewardTest, TheAdvertRedrawsOnceForFree) {
  Global().FatePoint = 40;
  Call("Control.GetRelicReward");
  Click(At("Canvas/Relic/ADWatch"));
  EXPECT_FALSE(At("Canvas/Relic/ADWatch").interactable);
  Rng().Script({0, 0, 0, 0});
  ASSERT_TRUE(Screen().Advert.Confirm());
  EXPECT_EQ(Offered(), (std::vector<std::string>{"铜铃", "怀表", "日冕", "蛇蜕"}));
  EXPECT_EQ(Global().FatePoint, 40);
}

TEST_F(RelicRewardTest, OwnedRelicsAreShownInOrderAndCannotBeTaken) {
  Own({"怀表", "日冕"});
  Call("Control.ShowRelicReward");
  Node& list = At("Canvas/FightPanel/RelicCheck/List");
  EXPECT_TRUE(At("Canvas/FightPanel/RelicCheck").shown);
  EXPECT_EQ(ChildTexts(list, "Name"), (std::vector<std::string>{"怀表", "日冕"}));
  Call("Control.ShowRelicReward");  // rebuilt, not appended
  ASSERT_EQ(list.ChildCount(), 2u);
  EXPECT_FALSE(list.Child(0)->Find("Chose")->shown);
  EXPECT_FALSE(list.Child(0)->interactable);
  EXPECT_EQ(Run().RelicHave.size(), 2u);
}

}  // namespace
}  // namespace dw::testing_support
