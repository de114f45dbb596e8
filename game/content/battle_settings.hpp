#pragma once
// The battle screen's own values, which no operation sets: its environment, the two dreams' card
// lists and the multiplier read by range life-steal; and the training fights the tower map draws
// its top points from.
#include <string>
#include <vector>

#include "game/content/combat_records.hpp"

namespace dw {

struct BattleSettings {
  dw::WeatherDate Weather;
  std::vector<std::string> KillDreamCard;
  std::vector<std::string> CurseDreamCard;
  int EnemyCount = 0;
  std::vector<std::string> RandEnemy;  // enemy groups, left/middle/right joined by "/"

  bool operator==(const BattleSettings&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("Weather", s.Weather); v("KillDreamCard", s.KillDreamCard); v("CurseDreamCard", s.CurseDreamCard);
    v("EnemyCount", s.EnemyCount); v("RandEnemy", s.RandEnemy);
  }
};

}  // namespace dw
