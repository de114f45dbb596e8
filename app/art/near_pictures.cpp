/*
 * Finds pictures that look alike by shrinking each to a thumbnail and comparing the thumbnails in
 * pairs. MakeThumbnail filters rows and then columns with the weights from Taps, and stores the
 * colours beside a grey version freed of brightness and contrast. Compare gives a distance for
 * each of the two, and NearPairs keeps the pairs whose Likeness counts as near.
 */
#include "app/art/near_pictures.hpp"

#include <algorithm>
#include <cmath>

namespace dw::art {

namespace {

// Fixed-point weights with room for 255 times their sum in an int.
constexpr int kWeightBits = 22;

// `weights[i]` belongs to the source pixel `first + i`.
struct Tap {
  int first = 0;
  std::vector<int> weights;
};

// The source pixels and weights of each thumbnail pixel along one axis: a triangle as wide as the
// shrink (at least one pixel each side), centred on the thumbnail pixel's centre, cut at the edges
// and normalised.
std::vector<Tap> Taps(int sourceSize) {
  const double scale = static_cast<double>(sourceSize) / kThumbnailSide;
  const double support = std::max(1.0, scale);
  std::vector<Tap> taps(kThumbnailSide);
  for (int out = 0; out < kThumbnailSide; ++out) {
    // With a source four times the thumbnail's side, pixel 0 has its centre at 2 and a support of
    // 4: it reads source pixels 0 to 5 with weights 0.625, 0.875, 0.875, 0.625, 0.375 and 0.125,
    // each then divided by their sum, 3.5.
    const double centre = (out + 0.5) * scale;
    const int first = std::max(0, static_cast<int>(centre - support + 0.5));
    const int end = std::min(sourceSize, static_cast<int>(centre + support + 0.5));
    std::vector<double> exact;
    double sum = 0;
    for (int x = first; x < end; ++x) {
      const double w = std::max(0.0, 1.0 - std::abs((x - centre + 0.5) / support));
      exact.push_back(w);
      sum += w;
    }
    Tap& tap = taps[out];
    tap.first = first;
    for (double w : exact) {
      const double scaled = (sum != 0 ? w / sum : w) * (1 << kWeightBits);
      tap.weights.push_back(static_cast<int>(scaled < 0 ? scaled - 0.5 : scaled + 0.5));
    }
  }
  return taps;
}

// The sums start at half a level, so the shift rounds to the nearest level instead of down.
std::uint8_t Level(int sum) { return static_cast<std::uint8_t>(std::clamp(sum >> kWeightBits, 0, 255)); }

}  // namespace

// `pitch` is the bytes from one row to the next and may exceed width * 4. The fourth byte of a
// pixel is not read, so colour under transparent pixels counts too.
Thumbnail MakeThumbnail(const std::uint8_t* rgba, int width, int height, int pitch) {
  constexpr int side = kThumbnailSide;
  // Rows first, each rounded to whole levels, then columns.
  const std::vector<Tap> across = Taps(width), down = Taps(height);
  std::vector<std::uint8_t> rows(static_cast<std::size_t>(height) * side * 3);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = rgba + static_cast<std::ptrdiff_t>(y) * pitch;
    for (int x = 0; x < side; ++x)
      for (int c = 0; c < 3; ++c) {
        int sum = 1 << (kWeightBits - 1);
        const Tap& tap = across[x];
        for (std::size_t i = 0; i < tap.weights.size(); ++i) sum += row[(tap.first + i) * 4 + c] * tap.weights[i];
        rows[(static_cast<std::size_t>(y) * side + x) * 3 + c] = Level(sum);
      }
  }
  Thumbnail thumbnail;
  double greySum = 0;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      float grey = 0;
      for (int c = 0; c < 3; ++c) {
        int sum = 1 << (kWeightBits - 1);
        const Tap& tap = down[y];
        for (std::size_t i = 0; i < tap.weights.size(); ++i)
          sum += rows[((tap.first + i) * side + x) * 3 + c] * tap.weights[i];
        const float level = Level(sum);
        thumbnail.rgb[(y * side + x) * 3 + c] = level;
        grey += level;
      }
      thumbnail.shape[y * side + x] = grey / 3;
      greySum += grey / 3;
    }
  // The greys become distances from the mean in standard deviations: a picture half 100 and half
  // 140 has mean 120 and spread 20 and turns into -1 and 1, as does one of 50 and 130.
  const double mean = greySum / (side * side);
  double squares = 0;
  for (float& grey : thumbnail.shape) {
    grey = static_cast<float>(grey - mean);
    squares += static_cast<double>(grey) * grey;
  }
  // A flat picture keeps its zero greys rather than being blown up from noise.
  const double spread = std::sqrt(squares / (side * side));
  if (spread > 1e-3)
    for (float& grey : thumbnail.shape) grey = static_cast<float>(grey / spread);
  return thumbnail;
}

// Both results are mean absolute differences, colour in levels and structure in standard
// deviations.
Likeness Compare(const Thumbnail& a, const Thumbnail& b) {
  double colour = 0, structure = 0;
  for (std::size_t i = 0; i < a.rgb.size(); ++i) colour += std::abs(a.rgb[i] - b.rgb[i]);
  for (std::size_t i = 0; i < a.shape.size(); ++i) structure += std::abs(a.shape[i] - b.shape[i]);
  return {colour / a.rgb.size(), structure / a.shape.size()};
}

std::vector<NearPair> NearPairs(const std::vector<NamedThumbnail>& pictures) {
  std::vector<const NamedThumbnail*> sorted;
  for (const NamedThumbnail& picture : pictures) sorted.push_back(&picture);
  // Sorting by name first fixes which name comes first within a pair; pointers avoid copying
  // thumbnails.
  std::sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) { return a->name < b->name; });
  std::vector<NearPair> pairs;
  for (std::size_t i = 0; i < sorted.size(); ++i)
    for (std::size_t j = i + 1; j < sorted.size(); ++j) {
      const Likeness likeness = Compare(sorted[i]->thumbnail, sorted[j]->thumbnail);
      if (likeness.Near()) pairs.push_back({sorted[i]->name, sorted[j]->name, likeness});
    }
  // The closest structure comes first; pairs that tie have no fixed order.
  std::sort(pairs.begin(), pairs.end(), [](const NearPair& a, const NearPair& b) {
    return a.likeness.structure < b.likeness.structure;
  });
  return pairs;
}

}  // namespace dw::art
