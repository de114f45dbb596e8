#pragma once
// What sets one figure of battle apart from another of the same body: its stance on the canvas,
// its own colours and the features it wears, all drawn from its name.
#include <cstdint>

#include "app/art/color.hpp"
#include "app/art/shapes.hpp"

namespace dw::art {

struct Easel;

struct EnemyTraits {
  float scale = 1;    // of the body about its feet
  float lean = 0;     // shear: the head this far (of the width) to the side
  float shift = 0;    // of the width, to the side
  bool mirrored = false;
  Rgb body, accent;   // the body's own colour and that of its features
  int horns = 0, spikes = 0, orbs = 0;  // 0 = none
  bool bun = false, halo = false, band = false;
};

// The same name always gives the same traits; `domain` is the colour of the figure's tower.
EnemyTraits TraitsOf(std::uint32_t nameSeed, Rgb domain);

// `shape` stood in the traits' stance on an easel of width `w` and height `h`.
Shape Posed(const Shape& shape, const EnemyTraits& traits, float w, float h);

// Where the point `p` of the unposed body stands once posed.
Point PosedPoint(Point p, const EnemyTraits& traits, float w, float h);

// The features the traits name: horns, a bun or a halo on the head's `top`, a band below its
// `eyes`, spines down its back, sparks around it.
Shape Features(const EnemyTraits& traits, const Easel& e, Point top, Point eyes);

}  // namespace dw::art
