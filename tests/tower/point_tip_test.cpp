// A map point tells a resting pointer its kind and what it holds, from its record, and follows the
// record as the map's making and a restart fill it.
#include "game/tower/point_tip.hpp"

#include <gtest/gtest.h>

#include "tests/tower/tower_fixture.hpp"

namespace dw::testing_support {
namespace {

// A record is described by the function that fills it in, a plain function pointer, so the lambdas
// below cannot capture anything. The name also becomes part of the test's name, so it must be
// unique and made of letters, digits or underscores.
struct PointCase {
  const char* name;
  void (*fill)(TowerPointDate&);
  const char* tip;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of PointCase. Without
// it a failure would print the struct's raw bytes.
void PrintTo(const PointCase& test, std::ostream* out) { *out << test.name; }

class PointTipTest : public testing::TestWithParam<PointCase> {};

TEST_P(PointTipTest, ThePointSaysItsKindAndWhatItHolds) {
  TowerPointDate point;
  GetParam().fill(point);
  EXPECT_EQ(PointTip(point), GetParam().tip);
}

// Each case starts from a default record and sets only what its kind needs. In a fight of three
// parts a "1" adds no enemy to the tip, so "1/失控的护工/1" names one.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PointTipTest,
    testing::Values(
        PointCase{"OneEnemy", [](TowerPointDate& p) { p.Fight = "1/失控的护工/1"; }, "[战斗]敌人：失控的护工\n击倒中间的主要敌人即可获胜"},
        PointCase{"ThreeEnemies", [](TowerPointDate& p) { p.Fight = "游荡的病患/失控的护工/噩梦残片"; },
                  "[战斗]敌人：游荡的病患、失控的护工、噩梦残片\n击倒中间的主要敌人即可获胜"},
        PointCase{"Story", [](TowerPointDate& p) { p.Dia = "笼中之日"; }, "[剧情]笼中之日"},
        PointCase{"Rest", [](TowerPointDate& p) { p.isRest = true; }, "[休息]从几项休整中选择一项"},
        PointCase{"Shop", [](TowerPointDate& p) { p.isShop = true; }, "[商店]用金币购买卡牌"},
        PointCase{"Upgrade", [](TowerPointDate& p) { p.isCardUp = true; }, "[强化]升级一张卡牌"},
        PointCase{"Event",
                  [](TowerPointDate& p) {
                    p.isThing = true;
                    p.Thing.Name = "自动售货机";
                  },
                  "[事件]自动售货机"},
        PointCase{"Nothing", [](TowerPointDate&) {}, ""}),
    [](const testing::TestParamInfo<PointCase>& param) { return std::string(param.param.name); });

class MapPointTipTest : public TowerFixture {};

TEST_F(MapPointTipTest, EveryPointOfAMapExplainsItsOwnRecordAsItIsNow) {
  BuildFan();
  for (const auto& row : Map().List)
    for (Node* point : row.Point) {
      // Checked first because the next lines call it.
      ASSERT_TRUE(point->tip);
      EXPECT_EQ(point->tip(), PointTip(*PointDateOf(*point)));
      EXPECT_FALSE(point->tip().empty());
    }
  // Changes the record after its node was built. A tip that had stored its text at building time
  // would still tell the old kind.
  TowerPointDate& first = Point(0, 0);
  MakeQuiet(first);
  first.isShop = true;
  EXPECT_EQ(PointNode(0, 0).tip(), "[商店]用金币购买卡牌");
}

}  // namespace
}  // namespace dw::testing_support
