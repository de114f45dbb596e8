// A figure's stance, colours and features, drawn from a random source seeded by its name alone, so
// two enemies of one body plan (and one tower) stand, colour and dress differently.
#include "app/art/enemy_traits.hpp"

#include <cmath>

#include "app/art/easel.hpp"
#include "engine/random.hpp"

namespace dw::art {

EnemyTraits TraitsOf(std::uint32_t nameSeed, Rgb domain) {
  Random r(static_cast<std::uint64_t>(nameSeed) * 2654435761u + 17);
  EnemyTraits t;
  t.scale = r.RangeF(0.72f, 1.0f);
  t.lean = r.RangeF(-0.14f, 0.14f);
  t.shift = r.RangeF(-0.1f, 0.1f);
  t.mirrored = r.RangeF(0, 1) < 0.5f;
  // The tower's colour stays in every body, turned towards a hue of the figure's own.
  const float hue = r.RangeF(0, 1);
  t.body = Mix(domain, FromHsv(hue, r.RangeF(0.45f, 0.8f), r.RangeF(0.45f, 0.85f)), 0.6f);
  t.accent = FromHsv(hue + r.RangeF(0.3f, 0.7f), 0.6f, 0.95f);
  const auto chance = [&r](float p) { return r.RangeF(0, 1) < p; };
  t.horns = chance(0.4f) ? 1 + static_cast<int>(r.RangeF(0, 2.99f)) : 0;
  t.spikes = chance(0.4f) ? 3 + static_cast<int>(r.RangeF(0, 3.99f)) : 0;
  t.orbs = chance(0.45f) ? 2 + static_cast<int>(r.RangeF(0, 3.99f)) : 0;
  t.bun = !t.horns && chance(0.35f);
  t.halo = !t.bun && chance(0.3f);
  t.band = chance(0.4f);
  return t;
}

namespace {

// The stance turns about the feet (the bottom middle).
constexpr float kFeet = 0.96f;

}  // namespace

Point PosedPoint(Point p, const EnemyTraits& t, float w, float h) {
  const float fx = w * 0.5f, fy = h * kFeet, ly = p.y - fy, lx = t.mirrored ? fx - p.x : p.x - fx;
  return {fx + t.shift * w + t.scale * (lx - t.lean * w / h * ly), fy + t.scale * ly};
}

Shape Posed(const Shape& shape, const EnemyTraits& t, float w, float h) {
  // Scaled, sheared so the top leans, shifted, maybe mirrored.
  const float fx = w * 0.5f, fy = h * kFeet, s = t.scale, lean = t.lean * w / h, dx = t.shift * w;
  const bool flip = t.mirrored;
  auto inverse = [=](float x, float y) {
    float ly = (y - fy) / s;
    float lx = (x - fx - dx) / s + lean * ly;
    if (flip) lx = -lx;
    return Point{fx + lx, fy + ly};
  };
  const Bounds b = shape.bounds;
  const float reach = std::abs(lean) * h + w * 0.05f;
  auto forward = [=](float x, float y) { return Point{fx + dx + (x - fx) * s, fy + (y - fy) * s}; };
  const Point a = forward(flip ? 2 * fx - b.x1 : b.x0, b.y0), c = forward(flip ? 2 * fx - b.x0 : b.x1, b.y1);
  return {[d = shape.distance, inverse, s](float x, float y) {
            const Point p = inverse(x, y);
            return d(p.x, p.y) * s;
          },
          {a.x - reach, a.y, c.x + reach, c.y}};
}

Shape Features(const EnemyTraits& t, const Easel& e, Point top, Point eyes) {
  std::vector<Shape> parts;
  const float u = e.unit * t.scale;
  for (int i = 0; i < t.horns; ++i)
    for (float side : {-1.0f, 1.0f}) {
      const float x = top.x + side * u * (0.05f + 0.04f * static_cast<float>(i));
      parts.push_back(Stroke(Bezier({x, top.y + u * 0.02f}, {x + side * u * 0.06f, top.y - u * 0.03f}, {x + side * u * 0.1f, top.y - u * 0.08f},
                                    {x + side * u * (0.06f + 0.03f * static_cast<float>(i)), top.y - u * 0.15f}, 10),
                             u * 0.03f, u * 0.006f));
    }
  // A bun pinned on the head, not a crown: the battle crowns the main enemy itself.
  if (t.bun) parts.push_back(Union({Circle({top.x, top.y - u * 0.03f}, u * 0.06f), Stroke({{top.x - u * 0.11f, top.y - u * 0.07f}, {top.x + u * 0.11f, top.y + u * 0.01f}}, u * 0.018f)}));
  if (t.halo) parts.push_back(Ring({top.x, top.y - u * 0.07f}, u * 0.1f, u * 0.018f));
  for (int i = 0; i < t.spikes; ++i) {
    const float y = eyes.y + u * (0.06f + 0.07f * static_cast<float>(i)), x = eyes.x + u * 0.16f;
    parts.push_back(Polygon({{x, y}, {x + u * 0.1f, y - u * 0.03f}, {x, y + u * 0.05f}}));
  }
  for (int i = 0; i < t.orbs; ++i) {
    const float a = -2.6f + 1.1f * static_cast<float>(i);
    parts.push_back(Circle({e.w * 0.5f + std::cos(a) * e.unit * 0.4f, e.h * 0.5f + std::sin(a) * e.unit * 0.4f}, e.unit * 0.035f));
  }
  if (t.band) parts.push_back(RoundRect({eyes.x - u * 0.09f, eyes.y + u * 0.03f, eyes.x + u * 0.09f, eyes.y + u * 0.055f}, u * 0.01f));
  if (parts.empty()) return {[](float, float) { return 1e9f; }, {0, 0, 0, 0}};
  return Union(std::move(parts));
}

}  // namespace dw::art
