#pragma once
// A content container: the registry holds four (dialogues, enemies, training enemies, cards), each
// using one of the three lists.
#include <vector>

#include "game/content/card_records.hpp"
#include "game/content/combat_records.hpp"
#include "game/content/narrative_records.hpp"

namespace dw {

struct ComplexDate {
  std::vector<dw::XDiaDate> AllDiaDate;
  std::vector<dw::XEnemyDate> AllEnemyDate;
  std::vector<dw::CardType> AllCardDate;

  bool operator==(const ComplexDate&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("AllDiaDate", s.AllDiaDate); v("AllEnemyDate", s.AllEnemyDate); v("AllCardDate", s.AllCardDate);
  }
};

}  // namespace dw
