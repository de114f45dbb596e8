/*
 * Empties the given vector and refills it from the choosable nodes, so entries of an earlier call
 * never linger.
 */
#include "game/state/saved_points.hpp"

namespace dw {

void ReportWhichCan(const SharedList<TowerPointDate>& nodes, std::vector<Vec2>& saved) {
  saved.clear();
  for (const auto& node : nodes.Entries())
    if (node->canChose) saved.push_back({static_cast<float>(node->SelfHeight), static_cast<float>(node->SelfCount)});
}

}  // namespace dw
