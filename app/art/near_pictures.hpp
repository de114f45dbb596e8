#pragma once
// How alike two painted pictures look: both are shrunk to a small thumbnail (a bilinear filter
// widened to the shrink, so every source pixel counts) and compared in colour and in structure.
// Two pictures are near-identical when their thumbnails are close in colour, or when their grey
// shapes are close once brightness and contrast are taken out: the same figure in other colours.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace dw::art {

inline constexpr int kThumbnailSide = 48;
inline constexpr double kNearColour = 10.0;     // mean absolute RGB difference, of 255
inline constexpr double kNearStructure = 0.15;  // mean absolute difference of the unit-spread greys

struct Thumbnail {
  std::array<float, kThumbnailSide * kThumbnailSide * 3> rgb{};  // rounded to whole levels
  std::array<float, kThumbnailSide * kThumbnailSide> shape{};    // grey, mean removed, unit spread
};

// `rgba` holds `height` rows of `pitch` bytes, four bytes a pixel; alpha is ignored.
Thumbnail MakeThumbnail(const std::uint8_t* rgba, int width, int height, int pitch);

struct Likeness {
  double colour = 0, structure = 0;
  bool Near() const { return colour < kNearColour || structure < kNearStructure; }
};
Likeness Compare(const Thumbnail& a, const Thumbnail& b);

struct NamedThumbnail {
  std::string name;
  Thumbnail thumbnail;
};
struct NearPair {
  std::string first, second;  // first < second
  Likeness likeness;
};
// Every near-identical pair among `pictures`, the closest in structure first.
std::vector<NearPair> NearPairs(const std::vector<NamedThumbnail>& pictures);

}  // namespace dw::art
