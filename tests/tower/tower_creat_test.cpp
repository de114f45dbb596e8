// Building a map: rows and their points, positions, links, kinds, boss points by mode, and a new
// map replacing the old one.
#include <algorithm>
#include <set>

#include "tests/tower/tower_fixture.hpp"

namespace dw::testing_support {
namespace {

using TowerCreat = TowerFixture;

const std::vector<std::string> kLower = {"1/甲/1", "1/乙/1"};

TEST_F(TowerCreat, OneGroupMakesItsRowsWithOneTopPointAndItsOwnLists) {
  Build(Tower("测试塔", {Group(5, 3, "首领对话", kLower)}));
  ASSERT_EQ(Map().List.size(), 5u);
  EXPECT_EQ(RowSize(4), 1u);
  size_t points = 0;
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(Map().List[static_cast<size_t>(k)].Name, std::to_string(k));
    for (size_t i = 0; i < RowSize(k); ++i) {
      const TowerPointDate& P = Point(k, static_cast<int>(i));
      EXPECT_EQ(P.SelfHeight, k);
      EXPECT_EQ(P.SelfCount, static_cast<int>(i));
      EXPECT_TRUE(P.Fight.empty() || std::count(kLower.begin(), kLower.end(), P.Fight)) << P.Fight;
      EXPECT_TRUE(P.Thing.Name.empty() || P.Thing.Name == "事件一" || P.Thing.Name == "事件二");
      EXPECT_FALSE(P.canChose);
      ++points;
    }
  }
  EXPECT_EQ(Point(4, 0).Dia, "首领对话");
  EXPECT_EQ(Map().TranList->ChildCount(), points);
  EXPECT_EQ(Run().MyList.size(), points);
  EXPECT_EQ(Run().TowerName, "测试塔");
}

TEST_F(TowerCreat, OrdinaryRowsHoldOneToFourPoints) {
  Build(Tower("测试塔", {Group(40, 3, "首领对话", kLower)}));
  std::set<size_t> sizes;
  for (int k = 0; k < 39; ++k) sizes.insert(RowSize(k));
  EXPECT_EQ(sizes, (std::set<size_t>{1, 2, 3, 4}));
}

struct Placement {
  std::vector<double> firstRow;  // its draws
  std::vector<Vec2> at;
};

TEST_F(TowerCreat, PointsStandAtTheirRowPositionsWithTheirJitter) {
  const std::vector<Placement> cases = {
      {StillRow(1, 4), {{-650, -300}, {-300, -300}, {50, -300}, {400, -300}}},
      {StillRow(0, 3), {{-650, -300}, {-184, -300}, {282, -300}}},
      {StillRow(-1, 2), {{-650, -300}, {50, -300}}},
      {{1, 49, -20, -50, 19, 0, 0, 0, 0}, {{-601, -320}, {-350, -281}, {50, -300}, {400, -300}}},
      // A row that gets a single point stands like a top point: its first x draw is replaced.
      {{-2, 30, -10, 7}, {{70, -293}}},
  };
  for (const Placement& placement : cases) {
    Build(Tower("测试塔", {Group(2, 3, "首领对话", kLower)}), Join({placement.firstRow, {0, 20, -50, 19}}));
    ASSERT_EQ(RowSize(0), placement.at.size());
    for (size_t i = 0; i < placement.at.size(); ++i) {
      EXPECT_EQ(Point(0, static_cast<int>(i)).Pos, placement.at[i]) << i;
      const Rect& rect = PointNode(0, static_cast<int>(i)).rect;
      EXPECT_EQ((Vec2{rect.x, rect.y}), placement.at[i]);
    }
    EXPECT_EQ(Point(1, 0).Pos, (Vec2{30, -81}));  // the top row: x 80 and its second draw, y 200 - 300 + 19
  }
}

TEST_F(TowerCreat, EachPointLeadsToItsNearestAndUnreachedPointsGetALinkFromBelow) {
  // Row 0: one point at (80, -300); row 1: four at -650, -300, 50, 400 (y -100); row 2: the top.
  Build(Tower("测试塔", {Group(3, 3, "首领对话", kLower)}),
        Join({StillRow(-2, 1), StillRow(1, 4), StillRow(0, 1), {0, 0, 0, 0, 0}}));
  // Its nearest is row 1's third point; then every point of row 1 still counts as unreached,
  // (0, 0) being the bottom row's first point, and gets a link from it.
  const std::vector<TowerPointSaveDate> fromBottom = {{1, 2}, {1, 0}, {1, 1}, {1, 2}, {1, 3}};
  EXPECT_EQ(Point(0, 0).NextPoint, fromBottom);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Point(1, i).NextPoint, (std::vector<TowerPointSaveDate>{{2, 0}}));
  EXPECT_EQ(Point(2, 0).BackPoint, (TowerPointSaveDate{1, 3}));  // the last of equals wins the way back

  // The top point leads nowhere and draws no line.
  EXPECT_EQ(Point(2, 0).NextPoint, (std::vector<TowerPointSaveDate>{{0, 0}}));
  EXPECT_TRUE(PointNode(2, 0).Find("Line")->points.empty());
  // Lines zigzag target, self, ...: from the point's top edge to the target's bottom edge.
  const std::vector<Vec2>& line = PointNode(0, 0).Find("Line")->points;
  ASSERT_EQ(line.size(), 10u);
  EXPECT_EQ(line[0], (Vec2{-30, 146}));
  EXPECT_EQ(line[1], (Vec2{0, 54}));
  EXPECT_EQ(line[2], (Vec2{-730, 146}));
}

struct ExtraLink {
  std::vector<double> draws;  // the chance, then the tries
  std::vector<TowerPointSaveDate> next;
};

TEST_F(TowerCreat, ASecondLinkGoesNextToTheNearestWhenATryComesClose) {
  const std::vector<ExtraLink> cases = {
      {{5}, {{1, 0}}},                                        // 6 in 10 get none
      {{6, 3, 2, 1}, {{1, 0}, {1, 1}}},                       // the first try within one wins
      {{9, 0}, {{1, 0}, {1, 0}}},                             // the same link twice
      {{9, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2}, {{1, 0}, {1, 2}}},  // the tenth try is taken as it is
  };
  // Row 1's first point has the bottom row's first point, (0, 0), as its way back, so it also
  // gets the link for unreached points from it.
  for (const ExtraLink& extra : cases) {
    Build(Tower("测试塔", {Group(3, 3, "首领对话", kLower)}), Join({StillRow(1, 4), StillRow(1, 4), StillRow(0, 1), extra.draws}));
    std::vector<TowerPointSaveDate> next = extra.next;
    next.push_back({1, 0});
    EXPECT_EQ(Point(0, 0).NextPoint, next);
    EXPECT_EQ(Point(1, 0).BackPoint, (TowerPointSaveDate{0, 0}));
  }
}

struct Kind {
  std::string tower;
  int u, v;  // v < 0: not drawn
  std::string picture;  // "" for the template's
  bool TowerPointDate::*flag;
};

TEST_F(TowerCreat, KindsFollowTheirDrawsAndTheTopPointIsTheBoss) {
  const std::vector<Kind> cases = {
      {"测试塔", 4, -1, "", nullptr},
      {"测试塔", 3, 0, "button_white_22", &TowerPointDate::isRest},
      {"测试塔", 0, 2, "button_white_22", &TowerPointDate::isRest},
      {"测试塔", 1, 3, "button_white_25", &TowerPointDate::isThing},
      {"测试塔", 2, 5, "button_white_25", &TowerPointDate::isThing},
      {"测试塔", 3, 6, "button_white_36", &TowerPointDate::isShop},
      {"测试塔", 0, 7, "button_white_36", &TowerPointDate::isShop},
      {"测试塔", 3, 8, "button_white_40", &TowerPointDate::isCardUp},
      {"测试塔", 2, 9, "button_white_40", &TowerPointDate::isCardUp},
      {"警戒的病栋", 6, 4, "button_white_25", &TowerPointDate::isThing},
      {"警戒的病栋", 7, -1, "", nullptr},
  };
  for (const Kind& kind : cases) {
    std::vector<double> kinds{1, static_cast<double>(kind.u)};
    if (kind.v >= 0) kinds.push_back(kind.v);
    if (kind.flag == &TowerPointDate::isThing) kinds.push_back(1);
    kinds.insert(kinds.end(), {0, 4});  // the top point: a fight, which the boss replaces
    Build(Tower(kind.tower, {Group(2, 3, "首领对话", kLower)}), Join({StillRow(-2, 1), StillRow(0, 1), {0}, kinds}));
    const TowerPointDate& P = Point(0, 0);
    SCOPED_TRACE(kind.tower + " " + std::to_string(kind.u) + " " + std::to_string(kind.v));
    EXPECT_EQ(P.Fight, kind.flag ? "" : "1/乙/1");
    for (bool TowerPointDate::*flag : {&TowerPointDate::isRest, &TowerPointDate::isThing, &TowerPointDate::isShop, &TowerPointDate::isCardUp})
      EXPECT_EQ(P.*flag, flag == kind.flag);
    EXPECT_EQ(P.Thing.Name, kind.flag == &TowerPointDate::isThing ? "事件二" : "");
    EXPECT_EQ(PictureOf(0, 0), kind.picture.empty() ? TemplatePicture() : kind.picture);

    const TowerPointDate& boss = Point(1, 0);
    EXPECT_EQ(boss.Dia, "首领对话");
    EXPECT_EQ(boss.Fight, "");
    EXPECT_EQ(PictureOf(1, 0), "Kou_32");
  }
}

TEST_F(TowerCreat, UpperGroupsUseTheSecondGroupsListsAndEachTopItsOwnBossDialogue) {
  Build(Tower("测试塔", {Group(2, 3, "下层首领", {"1/下层/1"}, {"下层事件"}), Group(3, 3, "上层首领", {"1/上层/1"}, {"上层事件"}),
                        Group(2, 3, "顶层首领", {"1/顶层/1"}, {"顶层事件"})}));
  ASSERT_EQ(Map().List.size(), 7u);
  for (int k = 0; k < 7; ++k)
    for (size_t i = 0; i < RowSize(k); ++i) {
      const TowerPointDate& P = Point(k, static_cast<int>(i));
      const bool lower = k < 2;
      EXPECT_TRUE(P.Fight.empty() || P.Fight == (lower ? "1/下层/1" : "1/上层/1")) << k << " " << P.Fight;
      EXPECT_TRUE(!P.isThing || P.Thing.Name == (lower ? "下层事件" : "上层事件")) << k << " " << P.Thing.Name;
    }
  EXPECT_EQ(RowSize(1), 1u);
  EXPECT_EQ(RowSize(4), 1u);
  EXPECT_EQ(RowSize(6), 1u);
  EXPECT_EQ(Point(1, 0).Dia, "下层首领");
  EXPECT_EQ(Point(4, 0).Dia, "上层首领");
  EXPECT_EQ(Point(6, 0).Dia, "顶层首领");
}

TEST_F(TowerCreat, TheNightmareEndsEveryGroupInAFightOfItsOwn) {
  Global().isPlayWhat = "梦魇";
  const std::set<std::string> bosses = {"沉睡常侍/剑常侍/沉睡常侍", "1/哮月黑狼/1", "1/朔夜使徒/1", "1/纪元之树/1", "1/深眠之卵/1",
                                        "1/狐妖/1", "天使左翼/第三天使/天使右翼", "1/月背的恶魔/1", "1/缝合怪/1", "知识之魔/全视之眼/知识之魔"};
  Build(Tower("无限梦魇", {Group(3, 3, "下层首领", kLower), Group(3, 3, "上层首领", kLower)}));
  for (int top : {2, 5}) {
    EXPECT_EQ(Point(top, 0).Dia, "");
    EXPECT_TRUE(bosses.count(Point(top, 0).Fight)) << Point(top, 0).Fight;
  }
  for (const auto& child : Map().TranList->Children()) EXPECT_NE(child->Child(0)->picture, "Kou_32");

  // The draw picks from the list in its order: index 6 is the angel.
  Build(Tower("无限梦魇", {Group(1, 3, "首领对话", kLower)}), Join({StillRow(0, 1), {0, 9, 6}}));
  EXPECT_EQ(Point(0, 0).Fight, "天使左翼/第三天使/天使右翼");
}

TEST_F(TowerCreat, TrainingTopsDrawFromThePoolAndOnlyTheVeryTopEndsTheTraining) {
  Global().isPlayWhat = "训练";
  Map().RandEnemy = {"1/训一/1", "1/训二/1", "1/训三/1"};
  Build(Tower("梦海的训练", {Group(2, 3, "下层首领", kLower), Group(2, 3, "上层首领", kLower)}));
  const std::string first = Point(1, 0).Fight;
  EXPECT_TRUE(first == "1/训一/1" || first == "1/训二/1" || first == "1/训三/1") << first;
  EXPECT_EQ(Point(1, 0).Dia, "");
  EXPECT_EQ(Point(3, 0).Dia, "结束训练");
  EXPECT_EQ(Point(3, 0).Fight, "");
  // Both tops drew without putting back.
  ASSERT_EQ(Map().RandEnemy.size(), 1u);
  EXPECT_NE(Map().RandEnemy[0], first);
  for (const auto& child : Map().TranList->Children())
    EXPECT_EQ(child->Child(0)->picture == "Kou_32", PointDateOf(*child) == &Point(3, 0));
}

TEST_F(TowerCreat, ATrainingPoolRunDryStartsOverFromTheContent) {
  Global().isPlayWhat = "训练";
  Map().RandEnemy = {"1/训一/1"};
  Build(Tower("梦海的训练", {Group(1, 3, "一层", kLower), Group(1, 3, "二层", kLower), Group(1, 3, "三层", kLower)}));
  EXPECT_EQ(Point(0, 0).Fight, "1/训一/1");
  const std::vector<std::string>& content = game_.services.content.Battle.RandEnemy;
  EXPECT_NE(std::find(content.begin(), content.end(), Point(1, 0).Fight), content.end()) << Point(1, 0).Fight;
  EXPECT_EQ(Map().RandEnemy.size(), content.size() - 2);  // the very top drew as well
}

TEST_F(TowerCreat, TheTrainingPoolComesWithTheScreen) {
  const std::vector<std::string>& pool = Map().RandEnemy;
  EXPECT_EQ(pool, game_.services.content.Battle.RandEnemy);
  EXPECT_GE(pool.size(), 4u);  // the two groups of each of the two training maps
  for (const std::string& fight : pool) EXPECT_EQ(std::count(fight.begin(), fight.end(), '/'), 2) << fight;
}

TEST_F(TowerCreat, ANewMapReplacesTheOldInTheContainerAndTheSave) {
  Build(Tower("旧塔", {Group(6, 4, "旧首领", kLower)}));
  const auto oldFirst = Run().MyList.Share(0);
  Build(Tower("新塔", {Group(2, 3, "新首领", {"1/新/1"})}));
  size_t points = RowSize(0) + RowSize(1);
  ASSERT_EQ(Map().List.size(), 2u);
  ASSERT_EQ(Map().TranList->ChildCount(), points);
  ASSERT_EQ(Run().MyList.size(), points);
  EXPECT_TRUE(Run().MyList.SameListAs(Map().SaveDate));
  EXPECT_EQ(Run().TowerName, "新塔");
  EXPECT_TRUE(Run().SaveedPoint.empty());
  // The save holds the very records the point objects show.
  for (size_t i = 0; i < points; ++i) {
    EXPECT_EQ(&Run().MyList[i], PointDateOf(*Map().TranList->Child(i)));
    EXPECT_NE(Run().MyList.Share(i), oldFirst);
  }
  // The bottom row opens without marking its records.
  for (size_t i = 0; i < RowSize(0); ++i) {
    EXPECT_TRUE(PointNode(0, static_cast<int>(i)).interactable);
    EXPECT_TRUE(PointNode(0, static_cast<int>(i)).states.at("canChose"));
  }
  EXPECT_FALSE(PointNode(1, 0).interactable);
}

}  // namespace
}  // namespace dw::testing_support
