#pragma once
// The game screen with a tower map built from towers of the test's own, and helpers to script
// the draws of map building.
#include <ostream>
#include <string>
#include <vector>

#include "game/tower/tower_con.hpp"
#include "game/tower/tower_point.hpp"
#include "tests/support/game_fixture.hpp"

namespace dw {
// In namespace dw, beside the types, so that GoogleTest finds these printers by argument-dependent
// lookup.
inline void PrintTo(const Vec2& v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const TowerPointSaveDate& p, std::ostream* out) { *out << "(" << p.WhichHeight << ", " << p.WhichCount << ")"; }
}  // namespace dw

namespace dw::testing_support {

inline TowerNodeDate Group(int height, int startCount, std::string bossDia, std::vector<std::string> enemys,
                           std::vector<std::string> things = {"事件一", "事件二"}) {
  TowerNodeDate group;
  group.Height = height;
  group.StartCount = startCount;
  group.BossDia = std::move(bossDia);
  group.Enemys = std::move(enemys);
  for (auto& thing : things) group.Thing.push_back(ThingDate{std::move(thing), "", "", {}});
  return group;
}

inline TowerDate Tower(std::string name, std::vector<TowerNodeDate> groups) { return TowerDate{std::move(name), std::move(groups)}; }

// The draws of one row: its count draw, then each point's jitter (x, y) with no jitter at all;
// `single` rows draw x twice.
inline std::vector<double> StillRow(int c, int points) {
  std::vector<double> draws{static_cast<double>(c)};
  // StillRow(1, 4) is 1 and eight zeros, StillRow(-2, 1) is -2 and three. The caller gives
  // `points` because c alone doesn't settle it: 0 makes three points in an ordinary row but one in
  // a top row.
  draws.resize(1 + static_cast<size_t>(points == 1 ? 3 : 2 * points), 0);
  return draws;
}

inline std::vector<double> Join(std::initializer_list<std::vector<double>> parts) {
  std::vector<double> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

inline const std::vector<std::string> kFights = {"1/甲/1"};

// Row 0: one point that leads to every point of row 1 (and to the third one twice); row 1: four
// points that lead to the top.
inline const std::vector<double> kFanDraws = Join({StillRow(-2, 1), StillRow(1, 4), StillRow(0, 1), {0, 0, 0, 0, 0}});

class TowerFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    OpenGame();
  }
  TowerCon& Map() { return Screen().TowerCon; }
  Random& Rng() { return game_.services.random; }
  dw::SaveDate& Run() { return Screen().Res.SaveDate; }
  GlobalDate& Global() { return Screen().Res.GlobalDate; }

  void Build(const TowerDate& tower, const std::vector<double>& draws = {}) {
    Rng().Script(draws);
    Map().Date = tower;
    Map().CreatMap();
    const auto refused = Rng().TakeError();
    EXPECT_FALSE(refused.has_value()) << *refused;
  }
  void BuildFan() { Build(Tower("测试塔", {Group(3, 3, "首领对话", kFights)}), kFanDraws); }
  Node& PointNode(int height, int count) { return *Map().List.at(static_cast<size_t>(height)).Point.at(static_cast<size_t>(count)); }
  TowerPointDate& Point(int height, int count) { return *PointDateOf(PointNode(height, count)); }
  size_t RowSize(int height) { return Map().List.at(static_cast<size_t>(height)).Point.size(); }
  const std::string& PictureOf(int height, int count) { return PointNode(height, count).Child(0)->picture; }
  const std::string& TemplatePicture() { return Map().PointPre->Child(0)->picture; }
  // The point then starts nothing: only the map's side of the click is left.
  void MakeQuiet(TowerPointDate& P) {
    P.Fight.clear();
    P.Dia.clear();
    P.isRest = P.isShop = P.isThing = P.isCardUp = false;
  }
  // A new game screen over the run file, and the map rebuilt from it as the start sequence does
  // for a run on a map (rebuilding twice gives the same map).
  void Restart() {
    OpenGame();
    Map().LoadMap();
  }
  void ClickPoint(int height, int count) {
    std::string error;
    ASSERT_TRUE(Screen().Click(PointNode(height, count), error)) << error;
  }
};

}  // namespace dw::testing_support
