// A game without an advert provider offers no rewarded videos: every advert control is hidden and
// a request for one is declined at once, so nothing is given for it. With the simulated provider
// the controls are there as the layouts place them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/game_fixture.hpp"

namespace dw {
namespace {

struct ScreenOffers {
  ScreenId screen;
  std::vector<std::string> controls;
};

const ScreenOffers kOffers[] = {
    {ScreenId::Title,
     {"Canvas/CharChose/LockPanel/Box/UnlockAD", "Canvas/StoryChose/Panel/UnlockPanelDream/ADUnlock",
      "Canvas/StoryChose/Panel/UnlockPanelMalic/ADUnlock", "Canvas/StoryChose/Panel/UnlockPanelTrain/ADUnlock"}},
    {ScreenId::Game,
     {"Canvas/Reward/FightReward/ADWatch", "Canvas/Relic/ADWatch", "Canvas/EndPanel/Settlement/ADDouble",
      "Canvas/DeadPanel/Settlement/ADDouble"}},
};

class AdvertOffersTest : public testing_support::GameFixture, public ::testing::WithParamInterface<bool> {
 protected:
  AdvertOffersTest() : GameFixture(GetParam()) {}
};

TEST_P(AdvertOffersTest, TheAdvertControlsAreShownOnlyWithAProvider) {
  const bool provider = GetParam();
  for (const ScreenOffers& offers : kOffers) {
    game_.Open(offers.screen);
    for (const std::string& control : offers.controls) EXPECT_EQ(At(control).shown, provider) << control;
  }
}

TEST_P(AdvertOffersTest, AModeUnlockByAdvertGivesNothingWithoutAProvider) {
  const bool provider = GetParam();
  game_.Open(ScreenId::Title);
  Call("SaveAndLoad.ADUnlockDream");
  EXPECT_EQ(At("Canvas/Advert").shown, provider);
  EXPECT_EQ(game_.Current()->Advert.Confirm(), provider);
  EXPECT_EQ(At("Canvas/RewardTrue").shown, provider);
}

INSTANTIATE_TEST_SUITE_P(Provider, AdvertOffersTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& given) { return given.param ? "Simulated" : "None"; });

}  // namespace
}  // namespace dw
