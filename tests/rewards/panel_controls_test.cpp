// The panels' own controls as the layout binds them: leaving the rewards, the rest choices, the
// death screen and the endings.
#include <string>

#include "game/state/save_and_load.hpp"
#include "tests/rewards/reward_fixture.hpp"

namespace dw::testing_support {
namespace {

// Clicks the panels' own buttons, so that the command the layout binds to each is tested together
// with its effect. A test opens a panel by command or by setting its shown flag, clicks, and then
// reads the flags, the run and the fate points.
class PanelControlsTest : public RewardFixture {};

TEST_F(PanelControlsTest, LeavingTheCardRewardClosesItAndTheBattleScreen) {
  // Shown by hand so that the check at the end proves the click closed it.
  Con().FightPanel->shown = true;
  Call("Control.GetFightReward");
  Click(At("Canvas/Reward/FightReward/Close"));
  EXPECT_FALSE(At("Canvas/Reward").shown);
  EXPECT_FALSE(Con().FightPanel->shown);
}

TEST_F(PanelControlsTest, GivingUpARelicClosesItAndTheBattleScreen) {
  Con().FightPanel->shown = true;
  Call("Control.GetRelicReward");
  Click(At("Canvas/Relic/Leave"));
  EXPECT_FALSE(At("Canvas/Relic").shown);
  EXPECT_FALSE(Con().FightPanel->shown);
  EXPECT_TRUE(Run().RelicHave.empty());
}

TEST_F(PanelControlsTest, ARestChoiceActsAndClosesTheRest) {
  const int strength = Run().playerDate.Str;
  Call("Control.EnterRest");
  Node& exercise = At("Canvas/RestPanel/Choses/Exercise");
  // Entering the rest shows the choices its random draws hit, so this one is forced visible to
  // keep the test independent of them.
  exercise.shown = true;
  Click(exercise);
  EXPECT_EQ(Run().playerDate.Str, strength + 1);
  EXPECT_FALSE(At("Canvas/RestPanel").shown);

  Call("Control.EnterRest");
  Node& meditate = At("Canvas/RestPanel/Choses/Meditate");
  meditate.shown = true;
  Click(meditate);
  EXPECT_FALSE(At("Canvas/RestPanel").shown);
  // Meditating closes the rest but leads on to the card upgrade panel.
  EXPECT_TRUE(At("Canvas/CardUpPanel").shown);
}

TEST_F(PanelControlsTest, TheDeathScreenGoesOnOrSettles) {
  At("Canvas/DeadPanel").shown = true;
  Click(At("Canvas/DeadPanel/Continue"));
  EXPECT_FALSE(At("Canvas/DeadPanel").shown);

  At("Canvas/DeadPanel").shown = true;
  // Two fights, with the relic list emptied by the fixture, bring the fate points to 12.
  Run().FightCount = 2;
  Click(At("Canvas/DeadPanel/Settle"));
  EXPECT_TRUE(At("Canvas/DeadPanel/Settlement").shown);
  EXPECT_EQ(Global().FatePoint, 12);
  EXPECT_TRUE(At("Canvas/DeadPanel/Settlement/Back").Active());
}

TEST_F(PanelControlsTest, EachEndingSettlesInItsOwnWay) {
  At("Canvas/EndPanel").shown = true;
  // Endings 1 to 8 are checked by their binding alone; the ninth, the training's, is clicked
  // because it pays a flat 100 instead.
  for (int ending = 1; ending <= 8; ++ending)
    EXPECT_EQ(At("Canvas/EndPanel/End" + std::to_string(ending) + "/Settle").binding, "Control.EndSettlement");
  Node& training = At("Canvas/EndPanel/End9");
  training.shown = true;
  Click(*training.Find("Settle"));
  EXPECT_EQ(Global().FatePoint, 100);
  EXPECT_TRUE(At("Canvas/EndPanel/Settlement/ADDouble").Active());
}

}  // namespace
}  // namespace dw::testing_support
