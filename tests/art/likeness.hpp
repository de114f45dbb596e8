// How alike two painted pictures look: 48x48 thumbnails compared in colour and in shape, the way a
// player's eye takes two small tiles for one picture.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/art/canvas.hpp"

namespace dw::art::likeness {

constexpr int kSide = 48;

struct Thumb {
  std::vector<double> rgb, grey;  // rgb in levels of 255; grey with its mean removed, unit spread
};

// Box-averaged thumbnail, transparent pixels black as a saved picture shows them.
inline Thumb Shrink(const Canvas& canvas) {
  Thumb t{std::vector<double>(kSide * kSide * 3), std::vector<double>(kSide * kSide)};
  const auto rgba = canvas.ToRgba8();
  const int w = canvas.Width(), h = canvas.Height();
  for (int ty = 0; ty < kSide; ++ty)
    for (int tx = 0; tx < kSide; ++tx) {
      double sum[3] = {0, 0, 0};
      int n = 0;
      for (int y = ty * h / kSide; y < (ty + 1) * h / kSide; ++y)
        for (int x = tx * w / kSide; x < (tx + 1) * w / kSide; ++x, ++n) {
          const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
          for (int c = 0; c < 3; ++c) sum[c] += rgba[at + static_cast<size_t>(c)] * (rgba[at + 3] / 255.0);
        }
      const size_t at = static_cast<size_t>(ty) * kSide + static_cast<size_t>(tx);
      for (int c = 0; c < 3; ++c) t.rgb[at * 3 + static_cast<size_t>(c)] = sum[c] / std::max(1, n);
      t.grey[at] = (t.rgb[at * 3] + t.rgb[at * 3 + 1] + t.rgb[at * 3 + 2]) / 3;
    }
  double mean = 0, spread = 0;
  for (double g : t.grey) mean += g / static_cast<double>(t.grey.size());
  for (double g : t.grey) spread += (g - mean) * (g - mean) / static_cast<double>(t.grey.size());
  spread = std::sqrt(spread);
  for (double& g : t.grey) g = (g - mean) / std::max(spread, 1e-3);
  return t;
}

inline double MeanGap(const std::vector<double>& a, const std::vector<double>& b) {
  double sum = 0;
  for (size_t i = 0; i < a.size(); ++i) sum += std::abs(a[i] - b[i]);
  return sum / static_cast<double>(a.size());
}

// Apart means both: other colours and other shapes.
constexpr double kColourApart = 10, kShapeApart = 0.15;

}  // namespace dw::art::likeness
