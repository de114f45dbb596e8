/*
 * Evaluates paints and lays them on a canvas through Canvas::Put, while the finishing passes go
 * through Canvas::Shade, which changes colour but not coverage. Fill and Glow share OverShape,
 * which walks a shape's signed distance (negative inside) and turns it into coverage or fade. The
 * noise comes from hashing lattice positions with a seed and keeps no state, so equal seeds give
 * equal results in whatever order pixels are visited. RimLight, Soften and the shading passes work
 * on what the canvas already holds, so they belong after the drawing they should affect.
 */
#include "app/art/brush.hpp"

#include <algorithm>
#include <cmath>

namespace dw::art {

namespace {

// Unsigned arithmetic wraps by definition, so negative coordinates hash as well as positive ones.
std::uint32_t Hash(std::int32_t x, std::int32_t y, std::uint32_t seed) {
  std::uint32_t h = seed * 0x9E3779B9u ^ static_cast<std::uint32_t>(x) * 0x85EBCA6Bu ^ static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  return h ^ (h >> 16);
}

// Keeps the low 24 bits because a float holds integers of that size exactly; the result runs from
// 0 to 1, both ends included.
float Unit(std::uint32_t h) { return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF); }

// Has zero slope at 0 and at 1, so neighbouring noise cells join without a visible crease. Expects
// t from 0 to 1.
float Smooth(float t) { return t * t * (3 - 2 * t); }

// Runs `each(x, y, distance)` over the pixels nearer the shape than `outside` (and further in than
// `inside` only once: a block of pixels wholly that deep inside gets the distance -inside). The
// distances change by at most one pixel per pixel, so a block's centre tells whether the block is
// wholly in, wholly out, or needs each pixel's own distance.
template <class Each>
void OverShape(const Canvas& canvas, const Shape& shape, float inside, float outside, Each each) {
  constexpr int kBlock = 4;
  // In a full block the farthest pixel centre is 1.5 pixels away on each axis, about 2.12 in all.
  // Enlarging kBlock means enlarging this too.
  constexpr float kReach = 3.0f;  // from a block's centre to its farthest pixel centre, with room
  const Bounds b = shape.bounds.Grown(outside + 1);
  // Clips the walk to the canvas; a shape wholly outside leaves an empty range and the loops do
  // not run.
  const int x0 = std::max(0, static_cast<int>(std::floor(b.x0))), y0 = std::max(0, static_cast<int>(std::floor(b.y0)));
  const int x1 = std::min(canvas.Width() - 1, static_cast<int>(std::ceil(b.x1)));
  const int y1 = std::min(canvas.Height() - 1, static_cast<int>(std::ceil(b.y1)));
  for (int by = y0; by <= y1; by += kBlock)
    for (int bx = x0; bx <= x1; bx += kBlock) {
      const int ex = std::min(bx + kBlock - 1, x1), ey = std::min(by + kBlock - 1, y1);
      // Pixel centres lie at +0.5, so a block of pixels 8 to 11 has its centre at (8 + 11 + 1) / 2
      // = 10. Using ex keeps this right for blocks cut short at the border.
      const float centre = shape.distance(static_cast<float>(bx + ex + 1) / 2, static_cast<float>(by + ey + 1) / 2);
      if (centre - kReach >= outside) continue;
      // For Fill with soft = 1, inside is 0.5, so a centre distance of -3.5 or less is deep. Its
      // pixels get -0.5, which already gives full coverage, and the per-pixel distance calls are
      // saved.
      const bool deep = centre + kReach <= -inside;
      for (int y = by; y <= ey; ++y)
        for (int x = bx; x <= ex; ++x)
          each(x, y, deep ? -inside : shape.distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
    }
}

}  // namespace

Paint Paint::Solid(Rgb colour, float alpha) {
  Paint p;
  p.from = p.to = colour;
  p.alphaFrom = p.alphaTo = alpha;
  return p;
}

Paint Paint::Linear(Point a, Rgb from, Point b, Rgb to, float alphaFrom, float alphaTo) {
  Paint p{Kind::Linear, from, to, alphaFrom, alphaTo, a, b};
  return p;
}

Paint Paint::Radial(Point centre, float radius, Rgb inner, Rgb outer, float alphaInner, float alphaOuter) {
  Paint p{Kind::Radial, inner, outer, alphaInner, alphaOuter, centre, {radius, 0}};
  return p;
}

// Works on a copy, so it can be chained onto Solid, Linear or Radial. At divides by scale, which
// must not be zero when amount is positive.
Paint Paint::Mottled(float amount, float scale, std::uint32_t noiseSeed) const {
  Paint p = *this;
  p.mottle = amount;
  p.mottleScale = scale;
  p.seed = noiseSeed;
  return p;
}

void Paint::At(float x, float y, Rgb& colour, float& alpha) const {
  float t = 0;
  if (kind == Kind::Linear) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    // Projects the point onto the line from a to b: with a = (0, 0), b = (10, 0) and x = 4 this is
    // 40 / 100 = 0.4. The lower bound avoids dividing by zero when both points coincide.
    t = ((x - a.x) * dx + (y - a.y) * dy) / std::max(dx * dx + dy * dy, 1e-6f);
  } else if (kind == Kind::Radial) {
    t = std::hypot(x - a.x, y - a.y) / std::max(b.x, 1e-3f);
  }
  // Beyond either end of the gradient the end colour and alpha carry on unchanged.
  t = std::clamp(t, 0.0f, 1.0f);
  colour = Mix(from, to, t);
  alpha = alphaFrom + (alphaTo - alphaFrom) * t;
  // Maps the noise to -1..1, so a mottle of 0.3 multiplies the colour by 0.7 to 1.3. Alpha is not
  // varied.
  if (mottle > 0) colour = Scale(colour, 1 + mottle * (Fbm(x / mottleScale, y / mottleScale, seed, 3) - 0.5f) * 2);
}

float Noise(float x, float y, std::uint32_t seed) {
  // Floor, not truncation: -0.3 belongs to cell -1 with a fraction of 0.7, so the noise continues
  // evenly across zero.
  const float fx = std::floor(x), fy = std::floor(y);
  const auto ix = static_cast<std::int32_t>(fx), iy = static_cast<std::int32_t>(fy);
  const float tx = Smooth(x - fx), ty = Smooth(y - fy);
  const float a = Unit(Hash(ix, iy, seed)), b = Unit(Hash(ix + 1, iy, seed));
  const float c = Unit(Hash(ix, iy + 1, seed)), d = Unit(Hash(ix + 1, iy + 1, seed));
  // Bilinear blend of the four corners, multiplied out; at tx = ty = 1 everything cancels except
  // d.
  return a + (b - a) * tx + (c - a) * ty + (a - b - c + d) * tx * ty;
}

// Each octave has half the weight of the one before. Dividing by the total keeps the sum within 0
// to 1: three octaves weigh 0.5 + 0.25 + 0.125 = 0.875. At least one octave is needed, or the
// total is zero.
float Fbm(float x, float y, std::uint32_t seed, int octaves) {
  float sum = 0, weight = 0.5f, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += Noise(x, y, seed + static_cast<std::uint32_t>(i) * 101) * weight;
    total += weight;
    // The uneven factor and the offsets keep the lattices of successive octaves from lining up.
    x = x * 2.03f + 17.1f;
    y = y * 2.03f + 3.7f;
    weight *= 0.5f;
  }
  return sum / total;
}

// A scale of 40 gives a step of 6; below 12 the step is 1 and every pixel has its own sample. The
// two extra columns and rows give the last pixel a neighbour to blend towards: width 100 at step 6
// has 18 columns, reaching x = 102. The step must be initialised first, since the other two are
// computed from it.
SlowField::SlowField(int width, int height, float scale, std::uint32_t seed, int octaves)
    : step_(std::clamp(static_cast<int>(scale / 6), 1, 8)), columns_(width / step_ + 2), rows_(height / step_ + 2) {
  samples_.resize(static_cast<size_t>(columns_) * static_cast<size_t>(rows_));
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < columns_; ++c)
      samples_[static_cast<size_t>(r * columns_ + c)] = Fbm(static_cast<float>(c * step_) / scale, static_cast<float>(r * step_) / scale, seed, octaves);
}

float SlowField::At(int x, int y) const {
  const int c = x / step_, r = y / step_;
  const float tx = static_cast<float>(x - c * step_) / static_cast<float>(step_), ty = static_cast<float>(y - r * step_) / static_cast<float>(step_);
  // Indices are limited only at the far end, where the last sample repeats; x and y must not be
  // negative.
  auto sample = [&](int cc, int rr) { return samples_[static_cast<size_t>(std::min(rr, rows_ - 1) * columns_ + std::min(cc, columns_ - 1))]; };
  const float top = sample(c, r) + (sample(c + 1, r) - sample(c, r)) * tx;
  const float bottom = sample(c, r + 1) + (sample(c + 1, r + 1) - sample(c, r + 1)) * tx;
  return top + (bottom - top) * ty;
}

void Fill(Canvas& canvas, const Shape& shape, const Paint& paint, float soft, Blend blend) {
  soft = std::max(soft, 0.5f);
  OverShape(canvas, shape, soft / 2, soft / 2, [&](int x, int y, float d) {
    // The fade straddles the outline: with soft = 1, d = -0.5 gives 1, d = 0 gives 0.5 and d = 0.5
    // gives 0. The minimum set on soft keeps this division finite.
    const float coverage = std::clamp(0.5f - d / soft, 0.0f, 1.0f);
    if (coverage <= 0) return;
    Rgb colour;
    float alpha;
    const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
    paint.At(px, py, colour, alpha);
    canvas.Put(x, y, colour, alpha * coverage, blend);
  });
}

void Glow(Canvas& canvas, const Shape& shape, Rgb colour, float reach, float strength, Blend blend) {
  reach = std::max(reach, 1.0f);
  OverShape(canvas, shape, 0, reach, [&](int x, int y, float d) {
    // Full strength inside, then a squared falloff: with a reach of 10, a pixel 5 outside has fade
    // 0.5 and gets a quarter of the strength.
    const float fade = d <= 0 ? 1 : std::max(0.0f, 1 - d / reach);
    if (fade > 0) canvas.Put(x, y, colour, strength * fade * fade, blend);
  });
}

void Wash(Canvas& canvas, const Paint& paint, Blend blend) {
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x) {
      Rgb colour;
      float alpha;
      paint.At(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, colour, alpha);
      canvas.Put(x, y, colour, alpha, blend);
    }
}

void Stamp(Canvas& canvas, const Mask& mask, float x, float y, const Paint& paint, float opacity, Blend blend) {
  // Rounds to whole pixels, so the mask is copied without resampling.
  const int ox = static_cast<int>(std::lround(x)), oy = static_cast<int>(std::lround(y));
  for (int my = 0; my < mask.Height(); ++my)
    for (int mx = 0; mx < mask.Width(); ++mx) {
      const float coverage = mask.At(mx, my) * opacity;
      if (coverage <= 0.002f) continue;
      const int cx = ox + mx, cy = oy + my;
      if (cx < 0 || cy < 0 || cx >= canvas.Width() || cy >= canvas.Height()) continue;
      Rgb colour;
      float alpha;
      // The paint is evaluated at canvas positions, not mask positions, so a gradient must be
      // placed in canvas coordinates.
      paint.At(static_cast<float>(cx), static_cast<float>(cy), colour, alpha);
      canvas.Put(cx, cy, colour, alpha * coverage, blend);
    }
}

void RimLight(Canvas& canvas, Rgb colour, float dx, float dy, float width, float strength) {
  // A snapshot of the coverage, so that light put down in the last loop does not influence the
  // pixels after it.
  Mask coverage(canvas.Width(), canvas.Height());
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x) coverage.At(x, y) = canvas.AlphaAt(x, y);
  Mask soft = coverage;
  soft.Blur(width / 3);
  const int ox = static_cast<int>(std::lround(dx * width)), oy = static_cast<int>(std::lround(dy * width));
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x) {
      const float here = coverage.At(x, y);
      if (here <= 0.01f) continue;
      const int sx = x + ox, sy = y + oy;
      // Beyond the canvas counts as uncovered, so a figure cut off by the border is lit there too.
      // With dx = -1 and width = 6 the pixel looked at is 6 to the left.
      const float there = sx < 0 || sy < 0 || sx >= canvas.Width() || sy >= canvas.Height() ? 0 : soft.At(sx, sy);
      const float rim = here * std::max(0.0f, 1 - there);
      // Added as light over what is there; the coverage stays as it was.
      if (rim > 0.01f) canvas.Put(x, y, colour, strength * rim * here, Blend::Over);
    }
}

// Blurs the premultiplied channels and the coverage alike, so empty pixels do not bleed black into
// soft edges.
void Soften(Canvas& canvas, float radius) {
  for (int channel = 0; channel < 4; ++channel) {
    Mask values = canvas.Channel(channel);
    values.Blur(radius);
    canvas.SetChannel(channel, values);
  }
}

void Mottle(Canvas& canvas, std::uint32_t seed, float amount, float scale) {
  const SlowField field(canvas.Width(), canvas.Height(), scale, seed, 3);
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x) canvas.Shade(x, y, 1 + amount * (field.At(x, y) - 0.5f) * 2);
}

// Hashes each pixel separately with no blending, so neighbours vary independently, unlike in
// Mottle.
void Grain(Canvas& canvas, std::uint32_t seed, float amount) {
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x) canvas.Shade(x, y, 1 + amount * (Unit(Hash(x, y, seed)) - 0.5f) * 2);
}

void Vignette(Canvas& canvas, float strength) {
  const float cx = static_cast<float>(canvas.Width()) / 2, cy = static_cast<float>(canvas.Height()) / 2;
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x) {
      const float dx = (static_cast<float>(x) - cx) / cx, dy = (static_cast<float>(y) - cy) / cy;
      // Halving makes r reach 1 at the corner and 0.5 at the middle of a side. With strength 0.45
      // the factors there are 0.55 and 0.775, and 1 at the centre.
      const float r = std::min(1.0f, (dx * dx + dy * dy) / 2);
      canvas.Shade(x, y, 1 - strength * Smooth(r));
    }
}

}  // namespace dw::art
