#pragma once
// A tower's content (groups of rows with their fights and events) and the saved state of its map points.
#include <string>
#include <vector>

#include "engine/vec2.hpp"
#include "game/content/narrative_records.hpp"

namespace dw {

struct TowerNodeDate {
  int Height = 0;      // rows in the group; its top row holds the single boss point
  int StartCount = 0;  // base number of points in each other row
  std::string BossDia;
  std::vector<std::string> Enemys;  // three slot entries joined by "/"
  std::vector<dw::ThingDate> Thing;

  bool operator==(const TowerNodeDate&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("Height", s.Height); v("StartCount", s.StartCount); v("BossDia", s.BossDia); v("Enemys", s.Enemys);
    v("Thing", s.Thing);
  }
};

struct TowerDate {
  std::string Name;
  std::vector<dw::TowerNodeDate> Node;  // bottom group first

  bool operator==(const TowerDate&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) { v("Name", s.Name); v("Node", s.Node); }
};
using TowerDateList = std::vector<dw::TowerDate>;

// A reference to a point by row and index; (0, 0) also stands for "no link".
struct TowerPointSaveDate {
  int WhichHeight = 0;
  int WhichCount = 0;

  bool operator==(const TowerPointSaveDate&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("WhichHeight", s.WhichHeight); v("WhichCount", s.WhichCount);
  }
};

struct TowerPointDate {
  std::string Fight;
  std::string Dia;
  bool isRest = false;
  bool isShop = false;
  bool isThing = false;
  bool isCardUp = false;
  dw::ThingDate Thing;
  bool canChose = false;
  dw::Vec2 Pos;
  int SelfHeight = 0;
  int SelfCount = 0;
  std::vector<dw::TowerPointSaveDate> NextPoint;
  dw::TowerPointSaveDate BackPoint;

  bool operator==(const TowerPointDate&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("Fight", s.Fight); v("Dia", s.Dia); v("isRest", s.isRest); v("isShop", s.isShop); v("isThing", s.isThing);
    v("isCardUp", s.isCardUp); v("Thing", s.Thing); v("canChose", s.canChose); v("Pos", s.Pos);
    v("SelfHeight", s.SelfHeight); v("SelfCount", s.SelfCount); v("NextPoint", s.NextPoint);
    v("BackPoint", s.BackPoint);
  }
};

// A freshly made map point. It starts with one (0, 0) link, which map building overwrites; the record's
// own default keeps NextPoint empty so that a saved point reads back exactly as it was written.
inline TowerPointDate FreshTowerPoint() {
  TowerPointDate point;
  point.NextPoint.push_back(TowerPointSaveDate{});
  return point;
}

}  // namespace dw
