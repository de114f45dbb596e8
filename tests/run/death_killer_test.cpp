// The death screen names what ended the run, with its picture, as the run history words it.
#include <string>

#include "game/state/save_and_load.hpp"
#include "tests/support/game_fixture.hpp"

namespace dw::testing_support {
namespace {

// Reaches the death panel by two routes and reads the result from its Killer node. One test sets
// WhoKill in memory and calls ShowDeadPanel for each name in turn. The other writes a global save
// with isDeadRe set, so that opening the game has to bring the panel up by itself.
class DeathKillerTest : public GameFixture {
 protected:
  Node& Killer() { return At("Canvas/DeadPanel/End/Killer"); }
};

TEST_F(DeathKillerTest, TheDeathScreenNamesTheKillerAndShowsItsPicture) {
  struct Case {
    std::string killer;
    std::string line;
    std::string picture;  // "" for none shown
  };
  const Case cases[] = {
      {"猎杀者", "倒在了「猎杀者」面前", "猎杀者"},
      {"游荡的病患", "倒在了「游荡的病患」面前", "游荡的病患"},
      {"无人知晓之物", "倒在了「无人知晓之物」面前", ""},  // not among the enemies: no picture
      {"", "倒在了梦里", ""},
  };
  OpenGame();
  // The cases share one open screen, so the picture left by 游荡的病患 has to be hidden again for the
  // next killer, which has none.
  for (const Case& test : cases) {
    SCOPED_TRACE(test.killer);
    Screen().Res.GlobalDate.WhoKill = test.killer;
    Con().ShowDeadPanel();
    EXPECT_EQ(Killer().Find("Name")->text, test.line);
    const Node& pic = *Killer().Find("Pic");
    EXPECT_EQ(pic.shown, !test.picture.empty());
    if (!test.picture.empty()) {
      EXPECT_EQ(pic.pictureList, "EnemyPics");
      EXPECT_EQ(pic.picture, test.picture);
    }
  }
}

TEST_F(DeathKillerTest, ARunReloadedAfterADeathShowsItsKiller) {
  GlobalDate global;
  global.isPlayWhat = "病栋";
  global.isDeadRe = true;
  global.WhoKill = "扭曲之物";
  // The save has to be in place before OpenGame, which picks the death up from it.
  WriteSave(kGlobalFile, global);
  OpenGame();
  EXPECT_TRUE(At("Canvas/DeadPanel").shown);
  EXPECT_EQ(Killer().Find("Name")->text, "倒在了「扭曲之物」面前");
  EXPECT_EQ(Screen().Res.GlobalDate.WhoKill, "") << "the death screen still forgets the killer";
}

}  // namespace
}  // namespace dw::testing_support
