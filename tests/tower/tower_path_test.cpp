// Where the player is: the walked path and the "你在这里" mark survive a restart, the view fits
// the map and follows the points that can be chosen, and the counter tells day, tower and floor.
#include <algorithm>
#include <string>

#include "engine/record.hpp"
#include "game/run/control.hpp"
#include "game/tower/day_floor_text.hpp"
#include "tests/tower/tower_fixture.hpp"

namespace dw::testing_support {
namespace {

constexpr float kViewTop = 530;  // half the map view's height
constexpr float kPointHalf = 64;

class TowerPath : public TowerFixture {
 protected:
  // Walks the fan's bottom point and then the third point of row 1, and saves as a resting point
  // after the steps does.
  void WalkFan() {
    BuildFan();
    MakeQuiet(Point(0, 0));
    MakeQuiet(Point(1, 2));
    ClickPoint(0, 0);
    ClickPoint(1, 2);
    Con().links.persist.Save();
  }
  bool Visited(int height, int count) { return PointNode(height, count).Find("Visited")->shown; }
  Node& Here() { return *Map().TranList->Parent()->Find("Here"); }
  float TopY() {
    float top = -1e9f;
    for (const auto& point : Map().TranList->Children()) top = std::max(top, point->rect.y);
    return top;
  }
};

TEST_F(TowerPath, TheWalkedPathAndWhereThePlayerStandsSurviveARestart) {
  WalkFan();
  Restart();
  EXPECT_EQ(Run().VisitedPoint, (std::vector<Vec2>{{0, 0}, {1, 2}}));
  EXPECT_TRUE(Visited(0, 0));
  EXPECT_TRUE(Visited(1, 2));
  for (int i : {0, 1, 3}) EXPECT_FALSE(Visited(1, i)) << i;
  EXPECT_FALSE(Visited(2, 0));
  // The walked line runs from the bottom point to the one walked next; the last has none yet.
  const Node& from = PointNode(0, 0);
  const Node& to = PointNode(1, 2);
  EXPECT_EQ(from.Find("Path")->points, (std::vector<Vec2>{{0, 0}, {to.rect.x - from.rect.x, to.rect.y - from.rect.y}}));
  EXPECT_TRUE(to.Find("Path")->points.empty());
  ASSERT_TRUE(Here().shown);
  EXPECT_EQ(Here().rect.x, Map().TranList->rect.x + to.rect.x);
  EXPECT_GT(Here().rect.y, Map().TranList->rect.y + to.rect.y);
  EXPECT_TRUE(PointNode(2, 0).interactable);  // and the choice goes on from there
}

TEST_F(TowerPath, AFileWithoutThePathReadsAsNothingWalked) {
  WalkFan();
  std::string text = *game_.services.saves.Read(kRunFile);
  const size_t member = text.find("\"VisitedPoint\"");
  ASSERT_NE(member, std::string::npos);
  const size_t end = text.find(']', member);
  text.erase(member, end + 2 - member);  // the member, its list and the comma after it
  std::string error;
  ASSERT_TRUE(game_.services.saves.Write(kRunFile, text, &error)) << error;
  Restart();
  EXPECT_TRUE(Run().VisitedPoint.empty());
  EXPECT_FALSE(Here().shown);
  EXPECT_FALSE(Visited(0, 0));
  EXPECT_TRUE(PointNode(2, 0).interactable);  // the rest of the file is read as it was
}

TEST_F(TowerPath, ANewMapStartsWithNothingWalked) {
  WalkFan();
  BuildFan();
  EXPECT_TRUE(Run().VisitedPoint.empty());
  EXPECT_FALSE(Here().shown);
  EXPECT_FALSE(Visited(0, 0));
  EXPECT_TRUE(PointNode(0, 0).Find("Path")->points.empty());
}

TEST_F(TowerPath, ThePathHidesWithTheLinesUnderACoveringPanel) {
  WalkFan();
  Map().LineDes();
  EXPECT_TRUE(PointNode(0, 0).Find("Path")->points.empty());
  Map().LineCreat();
  EXPECT_FALSE(PointNode(0, 0).Find("Path")->points.empty());
}

// Every shipped tower, at the top end of its range, shows its top row whole just under the view's
// edge (room for the mark, no empty corridor above), and its bottom row whole at the bottom end.
TEST_F(TowerPath, TheScrollRangeFitsEachShippedTower) {
  for (const TowerDate& tower : Screen().Res.AllTowerDate) {
    SCOPED_TRACE(tower.Name);
    Build(tower);
    const Node& slider = *Map().Slider;
    EXPECT_EQ(slider.minValue, 0);
    const float topEdge = TopY() + kPointHalf - slider.maxValue;
    EXPECT_LE(topEdge, kViewTop);
    if (slider.maxValue > 0) {
      EXPECT_GE(topEdge, kViewTop - 2 * kPointHalf);  // no more than a mark's room above
    }
    for (const Node* point : Map().List.front().Point) EXPECT_GE(point->rect.y - kPointHalf, -kViewTop);
  }
}

TEST_F(TowerPath, TheViewGlidesToThePointsThatCanBeChosen) {
  Build(Tower("测试塔", {Group(12, 3, "首领对话", kFights)}));
  const Node& slider = *Map().Slider;
  Map().AllPointClose();
  Map().OpenPoint(8, 0);
  Map().FollowOpen();
  const float start = slider.value;
  Frame(1.0 / 60);
  const float first = slider.value;
  EXPECT_GT(first, start);  // on its way, not there at once
  Frame(3);
  const float rest = slider.value;
  EXPECT_GT(rest, first);
  const float shownAt = PointNode(8, 0).rect.y - rest;  // in the view, below its middle
  EXPECT_LT(shownAt, 0);
  EXPECT_GT(shownAt - kPointHalf, -kViewTop);
  // A drag of the map takes over from the glide.
  Map().OpenPoint(11, 0);
  Map().FollowOpen();
  Node& map = *Map().TranList->Parent();
  map.onPress();
  map.onDrag({0, 0});
  map.onDrag({0, 100});
  map.onRelease();
  Frame(1);
  EXPECT_EQ(slider.value, rest - 100);
}

TEST_F(TowerPath, TheCounterTellsDayTowerAndFloor) {
  struct Case {
    int day;
    const char* tower;
    int floor, floors;
    const char* text;
  };
  for (const Case& c : {Case{0, "警戒的病栋", 0, 9, "警戒的病栋\n序幕 · 入口"}, Case{3, "无限梦魇", 2, 8, "无限梦魇\n第3天 · 第2/8层"},
                        Case{9, "", 0, 0, "第9天"}})
    EXPECT_EQ(DayFloorText(c.day, c.tower, c.floor, c.floors), c.text) << c.text;

  BuildFan();
  Node& counter = *Map().TranList->Parent()->Parent()->FindPath("Message/DayFloor");
  EXPECT_EQ(counter.text, "测试塔\n序幕 · 入口");
  MakeQuiet(Point(0, 0));
  ClickPoint(0, 0);
  EXPECT_EQ(counter.text, "测试塔\n序幕 · 第1/3层");

  // The hub tells it as well, and the next day there.
  Con().EnterSickHouse("病栋");
  const Node& hub = At("Canvas/SickHouse/SickHouse/DayFloor");
  ASSERT_TRUE(hub.Active());
  EXPECT_EQ(hub.text, "测试塔\n序幕 · 第1/3层");
  Call("Control.SickTimePass");
  EXPECT_TRUE(hub.text.starts_with("测试塔\n第1天")) << hub.text;
}

}  // namespace
}  // namespace dw::testing_support
