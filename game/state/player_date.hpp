#pragma once
// The player's values in a run.
#include <vector>

#include "engine/record.hpp"

namespace dw {

// A card of the retired grid mode; only the empty lists that held them remain, written as [].
struct LegacyGridCard {
  bool operator==(const LegacyGridCard&) const = default;
  template <class S, class V> static void Fields(S&, V&) {}
};

struct PlayerDate {
  int MaxBlood = 0;  // one life pool for the pair
  int Blood = 0;
  int Str = 0;
  int Agi = 0;
  int Int = 0;
  int Cha = 0;
  int EnergyLeft = 0;
  int EnergyRight = 0;
  int Day = 0;
  int Gold = 0;
  int Rob = 0;  // gold won at every victory
  int Erosion = 0;
  std::vector<dw::LegacyGridCard> CardLibrary;
  std::vector<dw::LegacyGridCard> CardHave;

  bool operator==(const PlayerDate&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("MaxBlood", s.MaxBlood); v("Blood", s.Blood); v("Str", s.Str); v("Agi", s.Agi); v("Int", s.Int);
    v("Cha", s.Cha); v("EnergyLeft", s.EnergyLeft); v("EnergyRight", s.EnergyRight); v("Day", s.Day, kCount);
    v("Gold", s.Gold); v("Rob", s.Rob); v("Erosion", s.Erosion); v("CardLibrary", s.CardLibrary);
    v("CardHave", s.CardHave);
  }
};

}  // namespace dw
