// The links between rows: each point leads to its nearest point above, sometimes to a second one
// close by, and every point that nothing leads to gets a link from its nearest point below.
#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/random.hpp"
#include "game/run/control.hpp"
#include "game/tower/tower_con.hpp"
#include "game/tower/tower_point.hpp"

namespace dw {

namespace {

constexpr float kSearchStart = 1000;  // no point farther than this counts as near
constexpr int kExtraDraws = 10;       // tries at a second link next to the nearest one
// A link runs from the top edge of its point to the bottom edge of the target, not centre to centre.
constexpr float kLinkEnd = 54;

// The nearest point of `row` to `from`; a point must be strictly nearer than the best so far, so
// the leftmost of equally near points wins. None when no point is nearer than the start distance.
std::optional<int> Nearest(const std::vector<Node*>& row, Vec2 from) {
  float best = kSearchStart;
  std::optional<int> found;
  for (size_t j = 0; j < row.size(); ++j) {
    const Vec2 at = PointDateOf(*row[j])->Pos;
    const float distance = std::hypot(at.x - from.x, at.y - from.y);
    if (distance < best) {
      best = distance;
      found = static_cast<int>(j);
    }
  }
  return found;
}

}  // namespace

void TowerCon::LineCon() {
  Random& random = Con.links.random;
  for (size_t k = 0; k + 1 < List.size(); ++k) {
    const std::vector<Node*>& above = List[k + 1].Point;
    if (above.empty()) continue;
    const int up = static_cast<int>(k) + 1;
    for (Node* point : List[k].Point) {
      TowerPointDate& P = *PointDateOf(*point);
      const std::optional<int> nearest = Nearest(above, P.Pos);
      if (nearest) P.NextPoint[0] = {up, *nearest};
      const int b = nearest.value_or(0);
      // A later point with the same nearest point takes its place as the way back.
      PointDateOf(*above[static_cast<size_t>(b)])->BackPoint = {P.SelfHeight, P.SelfCount};
      if (random.Range(0, 10) < 6) continue;
      int m = 0;
      for (int draw = 0; draw < kExtraDraws; ++draw)
        if (std::abs((m = random.Range(0, static_cast<int>(above.size()))) - b) <= 1) break;
      P.NextPoint.push_back({up, m});
    }
  }
  // (0, 0) is also "nothing leads here": a point reached only from the bottom row's first point
  // may get this link as well.
  for (size_t k = 1; k < List.size(); ++k) {
    const std::vector<Node*>& below = List[k - 1].Point;
    if (below.empty()) continue;
    for (Node* point : List[k].Point) {
      const TowerPointDate& Q = *PointDateOf(*point);
      if (Q.BackPoint != TowerPointSaveDate{}) continue;
      const int n = Nearest(below, Q.Pos).value_or(0);
      PointDateOf(*below[static_cast<size_t>(n)])->NextPoint.push_back({Q.SelfHeight, Q.SelfCount});
    }
  }
}

void TowerCon::LineCreat() {
  for (const auto& child : TranList->Children()) {
    const TowerPointDate* P = PointDateOf(*child);
    Node* line = child->Find("Line");
    if (!P || !line) continue;
    line->points.clear();
    if (P->NextPoint.empty() || P->NextPoint[0] == TowerPointSaveDate{}) continue;  // the top point
    // The line zigzags target, self, next target, self, ... in the point's own units.
    for (const TowerPointSaveDate& next : P->NextPoint) {
      const Node* target = PointAt(next.WhichHeight, next.WhichCount);
      if (!target) continue;
      const Vec2 to = PointDateOf(*target)->Pos;
      line->points.push_back({to.x - P->Pos.x, to.y - P->Pos.y - kLinkEnd});
      line->points.push_back({0, kLinkEnd});
    }
  }
  DrawPath();
}

void TowerCon::LineDes() {
  if (TranList->ChildCount() < 2) return;
  for (const auto& child : TranList->Children())
    for (const char* name : {"Line", "Path"})
      if (Node* line = child->Find(name)) line->points.clear();
}

}  // namespace dw
