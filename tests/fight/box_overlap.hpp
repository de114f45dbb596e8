#pragma once
// Whether two placed boxes cover a common area (touching edges do not).
#include <cmath>

#include "engine/placement.hpp"

namespace dw::testing_support {

inline bool Overlap(const Box& a, const Box& b) {
  return std::abs(a.x - b.x) < (a.w + b.w) / 2 && std::abs(a.y - b.y) < (a.h + b.h) / 2;
}

}  // namespace dw::testing_support
