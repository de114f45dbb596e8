// Playing a map: clicks open the next points, the status line follows, the map is saved and
// rebuilt from the run file, the description, the depth notice and scrolling.
#include <algorithm>
#include <set>
#include <string>

#include "engine/placement.hpp"
#include "engine/record.hpp"
#include "tests/tower/tower_fixture.hpp"

namespace dw::testing_support {
namespace {

// Drives a built map through clicks, rebuilds and scrolling, and compares the nodes on screen, the
// point records of the run and the JSON run file. Tests that click a point first strip it with
// MakeQuiet, so that no unplanned fight or event starts. Restart replaces the screen and rebuilds
// the map from the file, so what is compared across it is copied beforehand. Open and SavedFile
// raise expectations of their own besides returning a value.
class TowerTraverse : public TowerFixture {
 protected:
  // A missing or unreadable file fails the expectation but still returns a record, default or
  // partly filled, so the caller's checks run on. The text is dereferenced only when the read gave
  // one.
  dw::SaveDate SavedFile() {
    dw::SaveDate saved;
    std::string error;
    const auto text = game_.services.saves.Read(kRunFile);
    EXPECT_TRUE(text && RecordFromJson(*text, saved, error)) << error;
    return saved;
  }
  // Open means that the node takes clicks, its record has canChose and its canChose state is on.
  // The expectation also rejects a point whose node and record disagree, so a false result that
  // passes means closed on both sides, not half open.
  bool Open(int height, int count) {
    const Node& point = PointNode(height, count);
    const bool open = point.interactable && Point(height, count).canChose && point.states.at("canChose");
    EXPECT_TRUE(open || (!point.interactable && !Point(height, count).canChose)) << height << "," << count;
    return open;
  }
};

TEST_F(TowerTraverse, AClickSavesFirstThenOpensOnlyWhereThePointLeads) {
  BuildFan();
  MakeQuiet(Point(0, 0));
  ClickPoint(0, 0);
  EXPECT_FALSE(Open(0, 0));
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Open(1, i)) << i;  // the third one, led to twice, is simply open
  EXPECT_FALSE(Open(2, 0));
  // The file still offers the choice the click was made from.
  const dw::SaveDate saved = SavedFile();
  // With no open points on file, LoadMap opens the bottom row, which the restart below relies on.
  EXPECT_TRUE(saved.SaveedPoint.empty());
  EXPECT_TRUE(std::none_of(saved.MyList.Entries().begin(), saved.MyList.Entries().end(), [](const auto& p) { return p->canChose; }));

  // A restart before any further save shows the bottom row open again.
  Restart();
  EXPECT_TRUE(PointNode(0, 0).interactable);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Open(1, i));
}

TEST_F(TowerTraverse, TheTopPointOpensTheBottomRowsFirstPoint) {
  BuildFan();
  MakeQuiet(Point(2, 0));
  // A newly built map offers only its bottom row, so the top point is opened by hand instead of
  // being walked to.
  Map().OpenPoint(2, 0);
  ClickPoint(2, 0);
  EXPECT_TRUE(Open(0, 0));
  EXPECT_FALSE(Open(2, 0));
}

TEST_F(TowerTraverse, ASavedMapComesBackWithItsPointsLinesAndOpenPoints) {
  Build(Tower("测试塔", {Group(3, 3, "下层首领", kFights), Group(3, 4, "上层首领", kFights)}));
  MakeQuiet(Point(0, 0));
  ClickPoint(0, 0);
  Screen().Persist.Save();
  const SharedList<TowerPointDate> before = Run().MyList;  // a copy of the records
  const std::vector<Vec2> open = Run().SaveedPoint;
  ASSERT_FALSE(open.empty());
  std::vector<std::string> pictures;
  std::vector<std::vector<Vec2>> lines;
  for (const auto& child : Map().TranList->Children()) {
    pictures.push_back(child->Child(0)->picture);
    lines.push_back(child->Find("Line")->points);
  }

  Restart();
  ASSERT_EQ(Map().TranList->ChildCount(), before.size());
  EXPECT_EQ(Run().MyList, before);
  EXPECT_TRUE(Map().SaveDate.SameListAs(Run().MyList));
  EXPECT_EQ(Map().Date.Name, "测试塔");
  EXPECT_EQ(Map().List.size(), 6u);
  for (size_t i = 0; i < before.size(); ++i) {
    const Node& point = *Map().TranList->Child(i);
    EXPECT_EQ(PointDateOf(point), &Run().MyList[i]);  // the very records of the run
    EXPECT_EQ((Vec2{point.rect.x, point.rect.y}), before[i].Pos);
    EXPECT_EQ(point.Child(0)->picture, pictures[i]);
    EXPECT_EQ(point.Find("Line")->points, lines[i]);
    // SaveedPoint names a point by height and count, so the point at height 1, count 2 is looked
    // up as (1, 2). Requiring exactly one match also rejects a point saved twice.
    const Vec2 at{static_cast<float>(before[i].SelfHeight), static_cast<float>(before[i].SelfCount)};
    EXPECT_EQ(point.interactable, std::count(open.begin(), open.end(), at) == 1) << i;
  }
}

struct CoolDown {
  const char* what;
  void (*make)(TowerPointDate&);
  int left, right;  // after the click, from 2 and 0
  const char* leftText;
};

TEST_F(TowerTraverse, PropCoolDownsCountDownAfterFightsOnly) {
  const std::vector<CoolDown> cases = {
      {"fight", [](TowerPointDate& p) { p.Fight = "1/演习/1"; }, 1, 0, "1"},
      {"rest", [](TowerPointDate& p) { p.isRest = true; }, 2, 0, "2"},
      {"dialogue", [](TowerPointDate& p) { p.Dia = "测试对话"; }, 2, 0, "2"},
      {"event", [](TowerPointDate& p) { p.isThing = true; }, 2, 0, "2"},
  };
  for (const CoolDown& cd : cases) {
    SCOPED_TRACE(cd.what);
    BuildFan();
    Run().LeftPropCD = 2;
    Run().RightPropCD = 0;
    Map().DateFresh();
    Node& message = *Map().TranList->Parent()->Parent()->Find("Message");
    EXPECT_EQ(message.FindPath("Prop/LeftCD")->text, "2");
    EXPECT_EQ(message.FindPath("Prop/RightCD")->text, "√");
    // Stripping comes before make, so the point has exactly one activity to explain the change. A
    // fight takes the left cooldown from 2 to 1, while the right one stays at 0 instead of going
    // to -1.
    MakeQuiet(Point(0, 0));
    cd.make(Point(0, 0));
    ClickPoint(0, 0);
    EXPECT_EQ(Run().LeftPropCD, cd.left);
    EXPECT_EQ(Run().RightPropCD, cd.right);
    EXPECT_EQ(message.FindPath("Prop/LeftCD")->text, cd.leftText);
    EXPECT_EQ(message.FindPath("Prop/RightCD")->text, "√");
  }
}

TEST_F(TowerTraverse, TheStatusLineShowsLifeAndGold) {
  Run().playerDate.Blood = 37;
  Run().playerDate.MaxBlood = 80;
  Run().playerDate.Gold = 123;
  Map().DateFresh();
  EXPECT_EQ(Map().ThisBlood->text, "37/80");
  EXPECT_EQ(Map().ThisGold->text, "123");
}

struct Depth {
  std::string tower;
  int day;
  bool shown;
};

TEST_F(TowerTraverse, RebuildingTheDeepNightmareShowsItsNoticeOnly) {
  // The second case changes only the day and the third only the tower, so the notice must depend
  // on both. The case that shows it runs first; OpenGame gives each round a new screen, so it
  // cannot linger into the next.
  for (const Depth& depth : std::vector<Depth>{{"无限梦魇", 24, true}, {"无限梦魇", 20, false}, {"表层廊道", 24, false}}) {
    SCOPED_TRACE(depth.tower + " " + std::to_string(depth.day));
    OpenGame();
    Build(Tower(depth.tower, {Group(2, 3, "首领对话", kFights)}));
    Run().playerDate.Day = depth.day;
    // If the notice's -12 were applied on rebuilding, this would end at 78.
    Run().playerDate.MaxBlood = 90;
    Map().LoadMap();
    Node& panel = *Map().TranList->Parent()->Parent();
    EXPECT_EQ(panel.FindPath("Message/EndGame")->shown, depth.shown);
    EXPECT_EQ(panel.Find("Tip")->shown, depth.shown);
    if (depth.shown) {
      const std::string& text = panel.FindPath("Tip/Text")->text;
      EXPECT_TRUE(text.starts_with("你已抵达梦魇的深层\r\n")) << text;
      EXPECT_TRUE(text.ends_with("\r\n\r\n[本轮]\r\n生命上限-12 力量-4 敏捷-4")) << text;
    }
    EXPECT_EQ(Run().playerDate.MaxBlood, 90);  // the penalty belongs to entering, not to rebuilding
  }
}

struct Story {
  std::string tower, header;
  size_t lines;
};

TEST_F(TowerTraverse, EachTowerDescribesItsPlaceOverAPictureOfItsOwn) {
  const std::vector<Story> stories = {
      {"警戒的病栋", "[警戒的病栋]", 4}, {"太阳领域", "[北方沙漠]", 4}, {"青蛇领域", "[地宫]", 4},
      {"朽坏领域", "[日本深山]", 4},     {"大梦领域", "[无限梦]", 4},   {"侵梦领域", "[无限梦]", 4},
      {"崩坏的病栋", "[崩坏的病栋]", 4}, {"无限梦魇", "[无限梦魇]", 5}, {"表层廊道", "[表层廊道]", 4},
      {"深层廊道", "[深层廊道]", 4},     {"白色回廊", "[白色回廊]", 4}, {"梦海的训练", "[梦海的训练]", 5},
      {"梦海的特训", "[梦海的特训]", 4},
  };
  Run().playerDate.Day = 7;
  std::set<std::string> places;
  for (const Story& story : stories) {
    Map().Date.Name = story.tower;
    Map().TowerDesLoad();
    places.insert(Map().Back->picture);
    std::string text = Map().TowerDes->text;
    ASSERT_TRUE(text.starts_with(story.header + "\n\n")) << text;
    const std::string depth = "\n\n这里是梦魇第[3]层";
    EXPECT_EQ(text.ends_with(depth), story.tower == "无限梦魇") << text;
    // The depth line is cut off so that the count below covers the passage alone; four lines hold
    // three newlines, hence the + 1.
    if (text.ends_with(depth)) text.resize(text.size() - depth.size());
    const std::string passage = text.substr(story.header.size() + 2);
    EXPECT_EQ(static_cast<size_t>(std::count(passage.begin(), passage.end(), '\n')) + 1, story.lines) << story.tower;
    EXPECT_EQ(passage.find("\n\n"), std::string::npos);
  }
  // The set drops duplicates, so equal sizes mean that no two towers share a picture. An empty
  // name would still count as one entry, hence the next check.
  EXPECT_EQ(places.size(), stories.size());
  EXPECT_FALSE(places.count(""));
  Map().Date.Name = "无名之塔";
  Map().TowerDesLoad();
  EXPECT_TRUE(Map().TowerDes->text.starts_with("[梦海的特训]"));  // nothing written for other towers
}

TEST_F(TowerTraverse, EnteringTheHubRemovesThePointsButKeepsTheRecords) {
  BuildFan();
  const size_t points = Run().MyList.size();
  Map().ClearList();
  EXPECT_EQ(Map().TranList->ChildCount(), 0u);
  EXPECT_EQ(Run().MyList.size(), points);
  EXPECT_EQ(Map().List.size(), 3u);
  EXPECT_FALSE(Map().TranList->Parent()->Parent()->shown);  // the hub is drawn in its place
  Map().AllPointClose();  // the rows hold none of the removed objects any more
  // Nothing is asserted after these two calls: they only have to cope with a position whose node
  // is gone.
  Map().OpenPoint(0, 0);
}

TEST_F(TowerTraverse, TheSliderAndADragScrollTheMap) {
  Build(Tower("测试塔", {Group(12, 3, "首领对话", kFights)}));  // taller than the view
  Node& slider = *Map().Slider;
  const float top = slider.maxValue;
  // The drag below takes 400 off the top value, so a shorter range would stop it at the lower end.
  ASSERT_GT(top, 500);
  EXPECT_EQ(slider.value, 0);
  const Box track = PlaceNode(slider);
  std::string error;
  ASSERT_TRUE(Screen().Drag(slider, {track.x, track.y + track.h}, error)) << error;
  EXPECT_EQ(slider.value, top);
  EXPECT_EQ(Map().TranList->rect.y, -top);  // higher values show higher rows
  EXPECT_FALSE(PointNode(0, 0).Find("Line")->points.empty());  // drawn again once let go

  Node& map = *Map().TranList->Parent();
  map.onPress();
  // This position only sets where the drag starts; the next one, 400 higher, moves the value.
  map.onDrag({0, 0});
  map.onDrag({0, 400});  // the pointer goes up: the map follows, down the tower
  map.onRelease();
  EXPECT_EQ(slider.value, top - 400);

  // Extending the range moves the view into it, so the button visibly does something.
  Call("TowerCon.UpMaxAdd");
  // Each button shifts its own limit and the value by 100: here from top - 400 to top - 300, then
  // back to top - 400 while the minimum goes from 0 to -100.
  EXPECT_EQ(slider.maxValue, top + 100);
  EXPECT_EQ(slider.value, top - 300);
  Call("TowerCon.DownMaxAdd");
  EXPECT_EQ(slider.minValue, -100);
  EXPECT_EQ(slider.value, top - 400);
  EXPECT_EQ(Map().TranList->rect.y, -(top - 400));
}

}  // namespace
}  // namespace dw::testing_support
