#pragma once
#include <vector>

#include "engine/shared_list.hpp"
#include "engine/vec2.hpp"
#include "game/content/tower_records.hpp"

namespace dw {

// Rebuilds the list of points that may be chosen next: (SelfHeight, SelfCount) of every node whose
// canChose is set, in list order. Run before every write of the run record.
void ReportWhichCan(const SharedList<TowerPointDate>& nodes, std::vector<Vec2>& saved);

}  // namespace dw
