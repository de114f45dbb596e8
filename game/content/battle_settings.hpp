#pragma once
// The battle screen's own values, which no operation sets: its environment, the two dreams' card
// lists and the multiplier read by range life-steal.
#include <string>
#include <vector>

#include "game/content/combat_records.hpp"

namespace dw {

struct BattleSettings {
  dw::WeatherDate Weather;
  std::vector<std::string> KillDreamCard;
  std::vector<std::string> CurseDreamCard;
  int EnemyCount = 0;

  bool operator==(const BattleSettings&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("Weather", s.Weather); v("KillDreamCard", s.KillDreamCard); v("CurseDreamCard", s.CurseDreamCard);
    v("EnemyCount", s.EnemyCount);
  }
};

}  // namespace dw
