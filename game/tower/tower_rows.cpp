/*
 * Finds a group by its running height total.
 */
#include "game/tower/tower_rows.hpp"

namespace dw {

const TowerNodeDate* GroupEndedBy(const TowerDate& tower, int rows) {
  int sum = 0;
  // With heights 3 and 4, rows 7 gives the second, 5 none.
  for (const TowerNodeDate& group : tower.Node)
    if ((sum += group.Height) == rows) return &group;
  return nullptr;
}

}  // namespace dw
