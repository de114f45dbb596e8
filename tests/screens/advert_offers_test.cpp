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

// Where a control that shares a line with an advert offer stands (its x), with the offer and without.
struct LinePlace {
  ScreenId screen;
  const char* control;
  float withOffer, withoutOffer;
};

const LinePlace kLinePlaces[] = {
    {ScreenId::Title, "Canvas/StoryChose/Panel/UnlockPanelDream/PointUnLock", -250, 0},
    {ScreenId::Title, "Canvas/CharChose/LockPanel/Box/UnlockPoint", -260, 0},
    {ScreenId::Game, "Canvas/EndPanel/Settlement/Back", 230, 0},
    {ScreenId::Game, "Canvas/DeadPanel/Settlement/Back", 230, 0},
    {ScreenId::Game, "Canvas/Relic/Fresh", 0, -240},
    {ScreenId::Game, "Canvas/Relic/Leave", 480, 240},
    {ScreenId::Game, "Canvas/Reward/FightReward/GiveUp", -600, -400},
    {ScreenId::Game, "Canvas/Reward/FightReward/GiveUpToState", -200, 0},
    {ScreenId::Game, "Canvas/Reward/FightReward/Close", 600, 400},
};

TEST_P(AdvertOffersTest, TheControlsBesideAHiddenOfferCloseUpAboutTheMiddle) {
  const bool provider = GetParam();
  for (const LinePlace& place : kLinePlaces) {
    game_.Open(place.screen);
    EXPECT_EQ(At(place.control).rect.x, provider ? place.withOffer : place.withoutOffer) << place.control;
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
