#pragma once
// How a tower's groups stack into rows.
#include "game/content/tower_records.hpp"

namespace dw {

// The group that `rows` rows end — group j when they add up to the heights of groups 0 to j — or
// nullptr. The row that completes a group is its top row, with its single boss point.
const TowerNodeDate* GroupEndedBy(const TowerDate& tower, int rows);

}  // namespace dw
