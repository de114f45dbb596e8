#include "game/tower/tower_rows.hpp"

namespace dw {

bool EndsGroup(const TowerDate& tower, int rows) {
  int sum = 0;
  for (const TowerNodeDate& group : tower.Node)
    if ((sum += group.Height) == rows) return true;
  return false;
}

}  // namespace dw
