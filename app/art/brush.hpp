#pragma once
// Putting colour on a canvas: paints (a colour or a gradient, optionally mottled like a brush's
// stroke), filled shapes, glows, stamped masks, and the finishing passes every picture shares.
#include <cstdint>
#include <vector>

#include "app/art/canvas.hpp"
#include "app/art/shapes.hpp"

namespace dw::art {

struct Paint {
  enum class Kind { Solid, Linear, Radial } kind = Kind::Solid;
  Rgb from, to;
  float alphaFrom = 1, alphaTo = 1;
  Point a, b;        // linear: from a to b; radial: the centre a, the radius b.x
  float mottle = 0;  // how much a slow noise varies the colour (0 none, 0.3 strong)
  float mottleScale = 40;
  std::uint32_t seed = 0;

  static Paint Solid(Rgb colour, float alpha = 1);
  static Paint Linear(Point a, Rgb from, Point b, Rgb to, float alphaFrom = 1, float alphaTo = 1);
  static Paint Radial(Point centre, float radius, Rgb inner, Rgb outer, float alphaInner = 1, float alphaOuter = 1);
  Paint Mottled(float amount, float scale, std::uint32_t noiseSeed) const;
  void At(float x, float y, Rgb& colour, float& alpha) const;
};

// Smooth value noise from 0 to 1 (a lattice of hashed values), and its sum over octaves.
float Noise(float x, float y, std::uint32_t seed);
float Fbm(float x, float y, std::uint32_t seed, int octaves = 4);

// Fbm over a canvas, sampled every few pixels and blended between: for noise so slow that the
// samples between cannot be told from the real thing (scale: the size of its features in pixels).
class SlowField {
 public:
  SlowField(int width, int height, float scale, std::uint32_t seed, int octaves);
  float At(int x, int y) const;

 private:
  int step_, columns_, rows_;
  std::vector<float> samples_;
};

// `soft` is the width of the edge's fade in pixels (1 for a crisp anti-aliased edge).
void Fill(Canvas& canvas, const Shape& shape, const Paint& paint, float soft = 1, Blend blend = Blend::Over);
// Light around (and inside) the shape, fading to nothing `reach` pixels outside it.
void Glow(Canvas& canvas, const Shape& shape, Rgb colour, float reach, float strength, Blend blend = Blend::Add);
void Wash(Canvas& canvas, const Paint& paint, Blend blend = Blend::Over);
// The mask's coverage, its top left corner at (x, y), in `paint`.
void Stamp(Canvas& canvas, const Mask& mask, float x, float y, const Paint& paint, float opacity = 1, Blend blend = Blend::Over);

// Light on the edges of what is drawn that face (dx, dy) (a unit direction): a pixel whose
// neighbour `width` pixels that way is uncovered gets `colour` added.
void RimLight(Canvas& canvas, Rgb colour, float dx, float dy, float width, float strength);

// Blurs the whole canvas by `radius` pixels.
void Soften(Canvas& canvas, float radius);

// The finishing passes: a slow mottle of the colours, a fine grain, and the darkened edges.
void Mottle(Canvas& canvas, std::uint32_t seed, float amount, float scale);
void Grain(Canvas& canvas, std::uint32_t seed, float amount);
void Vignette(Canvas& canvas, float strength);

}  // namespace dw::art
