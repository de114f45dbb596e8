#pragma once
// The run record, written to "SaveDate.json" in this field order.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/record.hpp"
#include "engine/shared_list.hpp"
#include "engine/vec2.hpp"
#include "game/content/card_records.hpp"
#include "game/content/combat_records.hpp"
#include "game/content/dice_records.hpp"
#include "game/content/tower_records.hpp"
#include "game/state/player_date.hpp"

namespace dw {

struct SaveDate {
  dw::PlayerDate playerDate;
  std::string Things;  // story flags, each ending in ";" by convention; tested by containment
  int SpecDiceCount = 0;
  std::string NowJump;
  bool isHouseRest = false;
  int FightCount = 0;
  std::string LeftPropName;
  std::string RightPropName;
  int LeftPropCD = 0;
  int RightPropCD = 0;
  float DreamHard = 1.0f;
  std::string TowerName;
  std::vector<dw::CharDate> CharDate;
  std::vector<std::string> Gift;
  std::vector<std::string> CanProp;
  std::vector<dw::CardList> Cards;  // 0 the left deck, 1 the right
  std::vector<dw::RelicDate> RelicHave;
  std::vector<dw::JumpConDate> MyJumpDate;
  dw::SharedList<dw::TowerPointDate> MyList;  // the very list the tower map shows
  std::vector<dw::Vec2> SaveedPoint;          // (SelfHeight, SelfCount) of each point that may be chosen next
  std::uint64_t Seed = 0;  // the seed the run was started with; 0 in the files of older versions
  std::string RunId;  // names this run for its settlement, which is done once per id
  // (SelfHeight, SelfCount) of each point walked on the current map, in order: the last is where
  // the player stands. Files of older versions have none: nothing walked.
  std::vector<dw::Vec2> VisitedPoint;
  int Version = 0;    // the save form the file was written in; always the last member

  bool operator==(const SaveDate&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("playerDate", s.playerDate); v("Things", s.Things); v("SpecDiceCount", s.SpecDiceCount);
    v("NowJump", s.NowJump); v("isHouseRest", s.isHouseRest); v("FightCount", s.FightCount, kCount);
    v("LeftPropName", s.LeftPropName); v("RightPropName", s.RightPropName); v("LeftPropCD", s.LeftPropCD, kCount);
    v("RightPropCD", s.RightPropCD, kCount); v("DreamHard", s.DreamHard); v("TowerName", s.TowerName);
    v("CharDate", s.CharDate); v("Gift", s.Gift); v("CanProp", s.CanProp); v("Cards", s.Cards);
    v("RelicHave", s.RelicHave); v("MyJumpDate", s.MyJumpDate); v("MyList", s.MyList);
    v("SaveedPoint", s.SaveedPoint); v("Seed", s.Seed); v("RunId", s.RunId);
    v("VisitedPoint", s.VisitedPoint); v("Version", s.Version, kCount);
  }
};

}  // namespace dw
