#pragma once
// How a tower's groups stack into rows.
#include "game/content/tower_records.hpp"

namespace dw {

// Whether `rows` rows end a group: they add up to the heights of groups 0 to j for some j. The
// row that completes a group is its top row, with its single boss point.
bool EndsGroup(const TowerDate& tower, int rows);

}  // namespace dw
