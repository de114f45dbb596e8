// Panels over the map: the link lines hide while one covers it and come back when the last one
// closes; closing a battle, a dialogue or the hub brings back the map's music unless another main
// panel still plays its own.
#include "tests/tower/tower_fixture.hpp"

namespace dw::testing_support {
namespace {

class CoveringTest : public TowerFixture {
 protected:
  void SetUp() override {
    TowerFixture::SetUp();
    // The opening of a first start leaves its dialogue and the hub up: the map alone is shown.
    for (const char* name : {"DiaPanel", "SickHouse"}) Canvas(name).shown = false;
    Frame(1.0 / 60);
    Build(Tower("测试塔", {Group(3, 3, "首领对话", {"1/甲/1"})}));
    Frame(1.0 / 60);
  }
  Node& Canvas(const std::string& name) { return *Screen().Root().FindPath("Canvas/" + name); }
  bool LinesDrawn() {
    return !PointNode(0, 0).Find("Line")->points.empty();
  }
};

TEST_F(CoveringTest, LinesHideUnderACoveringPanelAndReturnWhenTheLastCloses) {
  ASSERT_TRUE(LinesDrawn());
  Canvas("ShopPanel").shown = true;
  Canvas("RestPanel").shown = true;
  Frame(1.0 / 60);
  EXPECT_FALSE(LinesDrawn());
  // Something draws them meanwhile (the slider let go): the second hide follows 0.3 s after the show.
  Map().LineCreat();
  Frame(0.2);
  EXPECT_TRUE(LinesDrawn());
  Frame(0.2);
  EXPECT_FALSE(LinesDrawn());

  Canvas("ShopPanel").shown = false;
  Frame(1.0 / 60);
  EXPECT_FALSE(LinesDrawn());  // the rest still covers the map
  Canvas("RestPanel").shown = false;
  Frame(1.0 / 60);
  EXPECT_TRUE(LinesDrawn());
}

TEST_F(CoveringTest, APanelClosedAtOnceLeavesTheLinesDrawn) {
  Canvas("ShopPanel").shown = true;
  Frame(1.0 / 60);
  Canvas("ShopPanel").shown = false;
  Frame(1.0 / 60);
  Frame(0.5);
  EXPECT_TRUE(LinesDrawn());
}

TEST_F(CoveringTest, ClosingABattleOrADialogueBringsBackTheMapMusicUnlessAnotherMainPanelIsUp) {
  AudioCon& music = Screen().Music;
  Node& fight = Canvas("FightPanel");
  Node& dia = Canvas("DiaPanel");
  Canvas("SickHouse").shown = false;

  fight.shown = true;
  dia.shown = true;
  Frame(1.0 / 60);
  music.PlayBgm("Fight", "Boss");
  fight.shown = false;  // the dialogue after a boss goes on
  Frame(1.0 / 60);
  EXPECT_EQ(music.Playing(), 4);
  dia.shown = false;
  Frame(1.0 / 60);
  EXPECT_EQ(music.Playing(), 0);

  // A covering panel that is no main panel changes nothing.
  music.PlayBgm("House");
  Canvas("ShopPanel").shown = true;
  Frame(1.0 / 60);
  Canvas("ShopPanel").shown = false;
  Frame(1.0 / 60);
  EXPECT_EQ(music.Playing(), 3);
}

}  // namespace
}  // namespace dw::testing_support
