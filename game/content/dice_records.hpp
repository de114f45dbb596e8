/*
 * Defines the value records that nest into JumpConDate, the board itself. Each record owns its
 * parts by value, so copying or comparing a board covers everything below it. Fields passes each
 * member with its key to a visitor, and a member added later is compared at once but reaches the
 * visitor only when Fields lists it too.
 */
#pragma once
// The dice boards of a run with their cells, buildings, roaming enemy and follow things; they travel in
// the run record, so a board's progress is saved with it.
#include <string>
#include <vector>

#include "game/content/narrative_records.hpp"

namespace dw {

// isDia and isFight are strings despite their names: empty means none, so test them with empty()
// and not as flags.
struct JumpBuildDate {
  std::string BuildName;
  bool isRest = false;
  bool isShop = false;
  bool isFile = false;
  std::string isDia;    // a dialogue entered on arrival
  std::string isFight;  // an enemy group fought on arrival

  bool operator==(const JumpBuildDate&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("BuildName", s.BuildName); v("isRest", s.isRest); v("isShop", s.isShop); v("isFile", s.isFile);
    v("isDia", s.isDia); v("isFight", s.isFight);
  }
};

// Build and Thing are copies owned by the cell. Changing an entry in the board's own Build list
// leaves the cell's building as it was.
struct JumpDate {
  std::string Name;
  std::string Type;  // "Fight", "Dia", "Thing" or none
  std::string Tar;
  dw::JumpBuildDate Build;
  dw::ThingDate Thing;

  bool operator==(const JumpDate&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("Name", s.Name); v("Type", s.Type); v("Tar", s.Tar); v("Build", s.Build); v("Thing", s.Thing);
  }
};

// The board holds this record directly and has no flag for its presence, so an unset enemy shows
// only as empty strings and a zero EffectInt.
struct JumpEnemyDate {
  std::string EnemyName;
  std::string EnemyList;
  std::string EffectCon;  // "前进" or "抵达节点"
  int EffectInt = 0;
  std::string EffectTar;  // "减少生命" or "减少金钱"

  bool operator==(const JumpEnemyDate&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("EnemyName", s.EnemyName); v("EnemyList", s.EnemyList); v("EffectCon", s.EffectCon);
    v("EffectInt", s.EffectInt); v("EffectTar", s.EffectTar);
  }
};

// Date is a whole cell with its own building and event, which is why JumpDate has to be defined
// above.
struct FollowThing {
  std::string Name;
  std::string Need;
  std::string Add;
  bool isStart = false;
  dw::JumpDate Date;

  bool operator==(const FollowThing&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("Name", s.Name); v("Need", s.Need); v("Add", s.Add); v("isStart", s.isStart); v("Date", s.Date);
  }
};

struct JumpConDate {
  std::string Name;
  std::string Des;
  std::string Identity;
  int FreshEnemyPoss = 0;
  int FreshPoss = 0;
  std::string EnterDia;
  std::string BossDia;
  std::string Boss;
  int NowTime = 0;
  // A default board starts at NowTime 0 with MaxTime 2, the one number here whose default is not
  // zero.
  int MaxTime = 2;
  std::string NextJump;
  std::string MapPic;
  std::string MapName;
  std::string NowEnemy;
  dw::JumpEnemyDate SpecEnemy;
  std::string File;
  std::vector<std::string> Enemys;
  std::vector<std::string> Weathers;
  std::vector<dw::FollowThing> FolThing;
  // Growing this vector can move its elements, so a pointer or reference to a cell must not be
  // kept across an insertion.
  std::vector<dw::JumpDate> Points;
  std::vector<dw::JumpBuildDate> Build;

  bool operator==(const JumpConDate&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("Name", s.Name); v("Des", s.Des); v("Identity", s.Identity); v("FreshEnemyPoss", s.FreshEnemyPoss);
    v("FreshPoss", s.FreshPoss); v("EnterDia", s.EnterDia); v("BossDia", s.BossDia); v("Boss", s.Boss);
    v("NowTime", s.NowTime); v("MaxTime", s.MaxTime); v("NextJump", s.NextJump); v("MapPic", s.MapPic);
    v("MapName", s.MapName); v("NowEnemy", s.NowEnemy); v("SpecEnemy", s.SpecEnemy); v("File", s.File);
    v("Enemys", s.Enemys); v("Weathers", s.Weathers); v("FolThing", s.FolThing); v("Points", s.Points);
    v("Build", s.Build);
  }
};

}  // namespace dw
