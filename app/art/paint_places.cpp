// Places and traces as an event's object: what the story comes upon rather than picks up (a wall
// that breathes, a gate, the sea, a fire, prints in the sand, someone standing there).
#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>

#include "app/art/painters.hpp"

namespace dw::art::objects {

namespace {

// Samples of the arc around `c` of radius r, from angle a0 to a1.
std::vector<Point> Arc(Point c, float r, float a0, float a1, int steps = 12) {
  std::vector<Point> out;
  for (int i = 0; i <= steps; ++i) {
    const float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps);
    out.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
  }
  return out;
}

// A stretch of wall filling the vignette, bricked or plastered: what the marks on it are read against.
void Wall(Easel& e, Point c, float s, Rgb stone, bool bricks = true) {
  const Bounds w{c.x - s * 0.46f, c.y - s * 0.44f, c.x + s * 0.46f, c.y + s * 0.42f};
  Fill(e.canvas, RoundRect(w, s * 0.02f), Lit(c, s, stone).Mottled(0.18f, s * 0.12f, e.seed), s * 0.03f);
  if (!bricks) return;
  std::vector<Shape> mortar;
  constexpr int kRows = 8;
  const float row = (w.y1 - w.y0) / kRows;
  for (int r = 0; r < kRows; ++r) {
    const float y = w.y0 + row * static_cast<float>(r);
    if (r > 0) mortar.push_back(Stroke({{w.x0, y}, {w.x1, y}}, s * 0.01f));
    for (float x = w.x0 + s * (r % 2 ? 0.1f : 0.2f); x < w.x1 - s * 0.03f; x += s * 0.2f) mortar.push_back(Stroke({{x, y}, {x, y + row}}, s * 0.01f));
  }
  Fill(e.canvas, Union(std::move(mortar)), Paint::Solid(Darker(stone, 0.6f), 0.5f), 1);
}

Rgb WallStone(Rgb t) { return Mix(Mix(kStone, t, 0.3f), palette::kDusk, 0.35f); }

// A wall that swells and sinks like a chest, something warm in the veins under its skin.
void BreathingWall(Easel& e, Point c, float s, Rgb t) {
  const Rgb stone = WallStone(t), flesh = Mix({0.9f, 0.42f, 0.4f}, t, 0.2f);
  Wall(e, c, s, stone);
  Fill(e.canvas, Ellipse({c.x + s * 0.04f, c.y + s * 0.05f}, s * 0.3f, s * 0.26f), Paint::Solid(palette::kInk, 0.35f), s * 0.12f);  // the swell's shadow
  Fill(e.canvas, Ellipse(c, s * 0.28f, s * 0.24f), Paint::Radial({c.x - s * 0.08f, c.y - s * 0.08f}, s * 0.32f, Lighter(stone, 0.35f), stone, 0.95f, 0.3f), s * 0.08f);
  Glow(e.canvas, Ellipse(c, s * 0.1f, s * 0.08f), flesh, s * 0.22f, 0.25f);
  for (int i = 0; i < 5; ++i) {
    const float a = 0.5f + 1.26f * static_cast<float>(i), cs = std::cos(a), sn = std::sin(a);
    const auto vein = Bezier({c.x + cs * s * 0.03f, c.y + sn * s * 0.03f}, {c.x + (cs * 0.1f - sn * 0.03f) * s, c.y + (sn * 0.1f + cs * 0.03f) * s},
                              {c.x + (cs * 0.18f + sn * 0.03f) * s, c.y + (sn * 0.16f - cs * 0.03f) * s}, {c.x + cs * s * 0.27f, c.y + sn * s * 0.23f}, 10);
    Fill(e.canvas, Stroke(vein, s * 0.018f, s * 0.004f), Paint::Solid(flesh, 0.7f), 1.5f);
    const Point fork = vein[5];
    Fill(e.canvas, Stroke({fork, {fork.x + (cs * 0.06f - sn * 0.05f) * s, fork.y + (sn * 0.06f + cs * 0.05f) * s}}, s * 0.01f, s * 0.003f), Paint::Solid(flesh, 0.6f), 1.5f);
  }
}

// A crack in the wall, lit from inside, and what it whispers spreading from it.
void WhisperingWall(Easel& e, Point c, float s, Rgb t) {
  Wall(e, c, s, WallStone(t));
  const std::vector<Point> crack = {{c.x - s * 0.05f, c.y - s * 0.44f}, {c.x + s * 0.03f, c.y - s * 0.26f}, {c.x - s * 0.04f, c.y - s * 0.08f}, {c.x + s * 0.03f, c.y + s * 0.1f}, {c.x - s * 0.01f, c.y + s * 0.3f}};
  Glow(e.canvas, Stroke(crack, s * 0.02f), t, s * 0.14f, 0.55f);
  Fill(e.canvas, Stroke(crack, s * 0.05f, s * 0.008f), Paint::Solid(palette::kInk), 1);
  for (int i = 1; i <= 3; ++i)
    for (float side : {0.0f, 3.1416f})
      Fill(e.canvas, Stroke(Arc({c.x, c.y - s * 0.06f}, s * (0.07f + 0.08f * static_cast<float>(i)), side - 0.55f, side + 0.55f), s * 0.016f), Paint::Solid(Lighter(t, 0.5f), 0.85f - 0.2f * static_cast<float>(i)), 1.2f);
}

// A scrawl of a few characters along a line at `at`, `w` wide.
void Scrawl(Easel& e, Point at, float w, const Paint& paint) {
  for (int i = 0; i < 3; ++i) {
    const float x = at.x - w / 2 + w * (0.17f + 0.33f * static_cast<float>(i)), k = w * 0.12f;
    Fill(e.canvas, Union(Stroke({{x - k, at.y - k * 0.6f}, {x + k, at.y - k * 0.8f}}, k * 0.35f), Stroke({{x + k * 0.1f, at.y - k * 1.2f}, {x - k * 0.3f, at.y + k}}, k * 0.35f)), paint, 1);
  }
}

// A red ring daubed round a name, and the names beside it struck out one by one.
void MarkedWall(Easel& e, Point c, float s, Rgb t) {
  Wall(e, c, s, WallStone(t));
  const Point ring{c.x + s * 0.04f, c.y - s * 0.02f};
  Fill(e.canvas, Ring(ring, s * 0.17f, s * 0.035f), Paint::Solid(kBlood, 0.9f).Mottled(0.3f, s * 0.05f, e.seed), 1.5f);
  Fill(e.canvas, Stroke(Arc(ring, s * 0.195f, -0.4f, 1.3f), s * 0.012f), Paint::Solid(kBlood, 0.6f), 1);
  Scrawl(e, ring, s * 0.18f, Paint::Solid(palette::kInk, 0.8f));
  for (auto [dx, dy] : {std::pair{-0.3f, -0.3f}, std::pair{-0.32f, 0.18f}, std::pair{0.28f, -0.32f}, std::pair{0.3f, 0.28f}, std::pair{-0.05f, 0.32f}}) {
    const Point p{c.x + s * dx, c.y + s * dy};
    Scrawl(e, p, s * 0.16f, Paint::Solid(palette::kInk, 0.6f));
    Fill(e.canvas, Stroke({{p.x - s * 0.1f, p.y + s * 0.01f}, {p.x + s * 0.1f, p.y - s * 0.02f}}, s * 0.014f), Paint::Solid(kBlood, 0.85f), 1);
  }
}

// A shadow on the wall that nobody casts.
void ShadowedWall(Easel& e, Point c, float s, Rgb t) {
  Wall(e, c, s, Lighter(WallStone(t), 0.15f));
  Figure(e, {c.x + s * 0.04f, c.y + s * 0.42f}, s * 0.78f, Paint::Solid(palette::kInk, 0.72f), s * 0.03f);
}

// A faded painting on plaster: a serpent coiled round a woman whose face was scraped away.
void Mural(Easel& e, Point c, float s, Rgb t) {
  const Rgb plaster = Mix(Mix({0.76f, 0.64f, 0.48f}, t, 0.15f), palette::kDusk, 0.25f), green = Mix({0.2f, 0.55f, 0.42f}, plaster, 0.2f);
  Wall(e, c, s, plaster, false);
  Fill(e.canvas, Minus(RoundRect({c.x - s * 0.41f, c.y - s * 0.39f, c.x + s * 0.41f, c.y + s * 0.37f}, 2), RoundRect({c.x - s * 0.38f, c.y - s * 0.36f, c.x + s * 0.38f, c.y + s * 0.34f}, 2)),
       Paint::Solid(Darker(plaster, 0.45f), 0.6f), 1);
  const Point feet{c.x, c.y + s * 0.32f};
  const float h = s * 0.66f;
  auto coil = [&](float u) { return Point{feet.x + std::cos(u * 11) * s * (0.16f - 0.05f * u), feet.y - h * (0.06f + 0.64f * u) + std::sin(u * 11) * s * 0.035f}; };
  std::vector<Point> behind, before;
  for (int i = 0; i <= 40; ++i) behind.push_back(coil(static_cast<float>(i) / 40));
  Fill(e.canvas, Stroke(behind, s * 0.04f, s * 0.014f), Paint::Solid(Darker(green, 0.25f), 0.9f), 1.2f);
  Figure(e, feet, h, Paint::Solid(Mix({0.66f, 0.26f, 0.22f}, plaster, 0.25f), 0.9f));
  // The turns that pass in front of her, drawn again over her.
  for (int i = 0; i <= 40; ++i) {
    const float u = static_cast<float>(i) / 40;
    if (std::sin(u * 11) > 0) before.push_back(coil(u));
    if ((std::sin(u * 11) <= 0 || i == 40) && before.size() > 1) Fill(e.canvas, Stroke(before, s * (0.04f - 0.026f * u)), Paint::Solid(green, 0.95f), 1.2f);
    if (std::sin(u * 11) <= 0) before.clear();
  }
  Fill(e.canvas, Ellipse(behind.back(), s * 0.03f, s * 0.02f), Paint::Solid(green), 1);
  const Point face{feet.x, feet.y - h * 0.87f};
  for (auto [dy, a] : {std::pair{-0.04f, 0.3f}, std::pair{-0.01f, -0.2f}, std::pair{0.02f, 0.15f}, std::pair{0.035f, -0.35f}})
    Tilted(e, {face.x + s * dy * 0.5f, face.y + s * dy}, s * 0.1f, s * 0.012f, a, Paint::Solid(Lighter(plaster, 0.5f), 0.85f));
}

// Marks along a way that comes from the front and fades into the distance: `mark` gets each one's
// place, its size (1 in front) and its heading, and whether it is a left or a right one.
void Along(Point near, Point far, int count, const std::function<void(Point, float, float, bool)>& mark) {
  const auto way = Bezier(near, {near.x + (far.x - near.x) * 0.1f, near.y + (far.y - near.y) * 0.5f}, {far.x, near.y + (far.y - near.y) * 0.7f}, far, count * 4);
  for (int i = 0; i < count; ++i) {
    const Point p = way[static_cast<size_t>(i * 4)], q = way[static_cast<size_t>(i * 4 + 1)];
    mark(p, 1 - 0.55f * static_cast<float>(i) / static_cast<float>(count), std::atan2(q.y - p.y, q.x - p.x), i % 2 == 0);
  }
}

// The ground the prints are pressed into, running from the front to a hazy horizon.
void Ground(Easel& e, Point c, float s, Rgb t) {
  const Rgb ground = Mix(Mix(kStone, t, 0.45f), palette::kDusk, 0.3f);
  Fill(e.canvas, RoundRect({c.x - s, c.y - s * 0.1f, c.x + s, c.y + s}, 0), Paint::Linear({c.x, c.y - s * 0.1f}, Mix(ground, palette::kDusk, 0.5f), {c.x, c.y + s * 0.5f}, ground, 0.15f, 0.6f), s * 0.06f);
}

// A print at p, `k` pixels long, heading along `a`: a sole and a heel, or a pad and four toes.
void Print(Easel& e, Point p, float k, float a, bool paw, const Paint& paint) {
  const float cs = std::cos(a), sn = std::sin(a);
  auto at = [&](float along, float across) { return Point{p.x + cs * along - sn * across, p.y + sn * along + cs * across}; };
  if (!paw) {
    Fill(e.canvas, Union(RotatedEllipse(at(k * 0.15f, 0), k * 0.3f, k * 0.14f, a), Circle(at(-k * 0.32f, 0), k * 0.12f)), paint, 1.2f);
    return;
  }
  std::vector<Shape> parts = {RotatedEllipse(at(-k * 0.1f, 0), k * 0.22f, k * 0.26f, a)};
  for (float side : {-1.5f, -0.5f, 0.5f, 1.5f}) parts.push_back(RotatedEllipse(at(k * (0.3f - 0.04f * std::abs(side)), side * k * 0.17f), k * 0.1f, k * 0.075f, a));
  Fill(e.canvas, Union(std::move(parts)), paint, 1.2f);
}

// A trail of prints leading away, wet and shining; of shoes, or of something with claws.
void Prints(Easel& e, Point c, float s, Rgb t, bool paws) {
  Ground(e, c, s, t);
  const float size = s * (paws ? 0.2f : 0.17f);
  Along({c.x - s * 0.1f, c.y + s * 0.42f}, {c.x + s * 0.16f, c.y - s * 0.06f}, paws ? 5 : 6, [&](Point p, float k, float a, bool left) {
    const float side = (left ? -0.08f : 0.08f) * s * k;
    const Point at{p.x + std::sin(a) * side, p.y - std::cos(a) * side};
    Print(e, {at.x, at.y + s * 0.012f * k}, size * k, a, paws, Paint::Solid(Lighter(t, 0.6f), 0.5f));
    Print(e, at, size * k, a, paws, Paint::Solid(Mix(palette::kInk, t, 0.2f), 0.8f));
  });
}

// A furrow ploughed from the sky to here and on past the front, its floor burnt into glass.
void Furrow(Easel& e, Point c, float s, Rgb t) {
  Ground(e, c, s, t);
  const Point far{c.x - s * 0.16f, c.y - s * 0.04f};
  Fill(e.canvas, Stroke(Bezier({c.x - s * 0.5f, c.y - s * 0.55f}, {c.x - s * 0.35f, c.y - s * 0.35f}, {far.x - s * 0.1f, far.y - s * 0.15f}, far, 16), s * 0.004f, s * 0.02f),
       Paint::Linear({c.x - s * 0.5f, c.y - s * 0.55f}, Lighter(t, 0.5f), far, Lighter(t, 0.5f), 0, 0.6f), 2);  // where it fell from
  const auto way = Bezier(far, {c.x - s * 0.1f, c.y + s * 0.1f}, {c.x - s * 0.02f, c.y + s * 0.25f}, {c.x + s * 0.24f, c.y + s * 0.8f}, 24);
  Fill(e.canvas, Stroke(way, s * 0.05f, s * 0.34f), Paint::Solid(Lighter(Mix(kStone, t, 0.5f), 0.2f), 0.5f), s * 0.03f);  // the banks thrown up
  Fill(e.canvas, Stroke(way, s * 0.02f, s * 0.22f), Paint::Solid(Mix(palette::kInk, t, 0.15f), 0.85f), 1.5f);
  Glow(e.canvas, Stroke(way, s * 0.005f, s * 0.06f), Lighter(t, 0.3f), s * 0.08f, 0.4f);
  Fill(e.canvas, Stroke(way, s * 0.004f, s * 0.05f), Paint::Linear(way.front(), Lighter(t, 0.2f), way.back(), {0.7f, 0.95f, 1}, 0.2f, 0.85f), 1);
}

// The fire's stones and crossed logs, burnt down low, a few embers about it.
void Campfire(Easel& e, Point c, float s, Rgb t) {
  const Point base{c.x, c.y + s * 0.3f};
  for (int i = 0; i < 9; ++i) {
    const float a = 0.7f * static_cast<float>(i);
    Fill(e.canvas, Ellipse({base.x + std::cos(a) * s * 0.3f, base.y + std::sin(a) * s * 0.09f}, s * 0.06f, s * 0.035f), Lit(base, s * 0.6f, Mix(kStone, t, 0.2f)), 1.2f);
  }
  for (float side : {-1.0f, 1.0f}) Fill(e.canvas, Stroke({{base.x - side * s * 0.26f, base.y + s * 0.04f}, {base.x + side * s * 0.2f, base.y - s * 0.08f}}, s * 0.07f), Lit(base, s * 0.5f, Darker(kWood, 0.2f)), 1.2f);
  Flame(e, {base.x, base.y - s * 0.02f}, s * 0.36f, Mix(palette::kWarm, {1, 0.4f, 0.2f}, 0.35f));
  for (auto [dx, dy] : {std::pair{-0.12f, -0.3f}, std::pair{0.1f, -0.42f}, std::pair{0.18f, -0.22f}, std::pair{-0.05f, -0.5f}}) {
    const Point p{base.x + s * dx, base.y + s * dy};
    Glow(e.canvas, Circle(p, s * 0.006f), palette::kWarm, s * 0.03f, 0.7f);
  }
}

// Two wisps of cold fire drifting apart, one to each side.
void Foxfire(Easel& e, Point c, float s, Rgb t) {
  const Rgb fire = Mix({0.55f, 0.88f, 1}, t, 0.25f);
  for (float side : {-1.0f, 1.0f}) {
    const Point base{c.x + side * s * 0.22f, c.y + s * (0.12f - side * 0.06f)};
    Fill(e.canvas, Stroke(Bezier(base, {base.x - side * s * 0.06f, base.y + s * 0.1f}, {base.x - side * s * 0.16f, base.y + s * 0.02f}, {base.x - side * s * 0.24f, base.y + s * 0.14f}, 12), s * 0.07f, s * 0.005f),
         Paint::Solid(fire, 0.3f), s * 0.03f);
    Flame(e, base, s * 0.32f, fire);
  }
}

// A column standing alone, counting down the number shown on it.
void Pillar(Easel& e, Point c, float s, Rgb t) {
  const Rgb stone = Mix(Lighter(kStone, 0.2f), t, 0.25f);
  Shaft(e, c.x, c.y - s * 0.36f, c.y + s * 0.38f, s * 0.22f, stone);
  for (float dx : {-0.05f, 0.0f, 0.05f}) Fill(e.canvas, Stroke({{c.x + s * dx, c.y - s * 0.34f}, {c.x + s * dx, c.y + s * 0.36f}}, s * 0.008f), Paint::Solid(Darker(stone, 0.5f), 0.4f), 1);
  for (float y : {-0.44f, 0.36f}) Fill(e.canvas, RoundRect({c.x - s * 0.17f, c.y + s * y, c.x + s * 0.17f, c.y + s * (y + 0.08f)}, s * 0.015f), Lit(c, s, stone), 1.2f);
  DrawGlyph(e, "三", c, s * 0.11f, Paint::Solid(Lighter(t, 0.5f)), s * 0.02f, 0.8f, Blend::Add);
  DrawGlyph(e, "三", c, s * 0.1f, Paint::Solid(Darker(stone, 0.6f)));
}

// A red gate of two posts and two beams, the posts' feet rotting away into crumbs.
void Torii(Easel& e, Point c, float s, Rgb t) {
  const Rgb red = Mix({0.8f, 0.22f, 0.16f}, t, 0.15f), rot = Mix({0.3f, 0.25f, 0.18f}, t, 0.2f);
  for (float side : {-1.0f, 1.0f}) {
    const float x = c.x + side * s * 0.27f;
    Shaft(e, x, c.y - s * 0.3f, c.y + s * 0.42f, s * 0.08f, red);
    Fill(e.canvas, RoundRect({x - s * 0.045f, c.y + s * 0.28f, x + s * 0.045f, c.y + s * 0.42f}, s * 0.01f), Paint::Solid(rot, 0.9f).Mottled(0.4f, s * 0.02f, e.seed), s * 0.015f);
    for (float dx : {-0.07f, 0.06f, 0.1f}) Fill(e.canvas, Circle({x + s * dx, c.y + s * (0.42f - std::abs(dx) * 0.1f)}, s * 0.012f), Paint::Solid(rot), 1);
  }
  Fill(e.canvas, RoundRect({c.x - s * 0.38f, c.y - s * 0.19f, c.x + s * 0.38f, c.y - s * 0.13f}, s * 0.01f), Lit(c, s, red), 1.2f);
  Fill(e.canvas, RoundRect({c.x - s * 0.03f, c.y - s * 0.3f, c.x + s * 0.03f, c.y - s * 0.19f}, 1), Lit(c, s, red), 1);
  Fill(e.canvas, Polygon({{c.x - s * 0.46f, c.y - s * 0.36f}, {c.x, c.y - s * 0.32f}, {c.x + s * 0.46f, c.y - s * 0.36f}, {c.x + s * 0.4f, c.y - s * 0.28f}, {c.x - s * 0.4f, c.y - s * 0.28f}}), Lit(c, s, red), 1.2f);
  Fill(e.canvas, Polygon({{c.x - s * 0.5f, c.y - s * 0.42f}, {c.x, c.y - s * 0.36f}, {c.x + s * 0.5f, c.y - s * 0.42f}, {c.x + s * 0.46f, c.y - s * 0.35f}, {c.x, c.y - s * 0.31f}, {c.x - s * 0.46f, c.y - s * 0.35f}}),
       Paint::Solid(Mix(palette::kInk, t, 0.15f)), 1.2f);
}

// Swells of a calm sea out to the picture's edges, thoughts floating on it as little lights.
void Waves(Easel& e, Point c, float s, Rgb t) {
  for (int band = 0; band < 4; ++band) {
    const float top = c.y - s * 0.04f + s * 0.13f * static_cast<float>(band), amplitude = s * (0.015f + 0.01f * static_cast<float>(band));
    std::vector<Point> crest;
    for (int i = 0; i <= 40; ++i) crest.push_back({c.x - s + s * 0.05f * static_cast<float>(i), top + std::sin(static_cast<float>(i) * 0.7f + static_cast<float>(band) * 1.9f) * amplitude});
    std::vector<Point> body = crest;
    body.push_back({c.x + s, c.y + s * 0.7f});
    body.push_back({c.x - s, c.y + s * 0.7f});
    const Rgb sea = Mix(Darker(t, 0.35f + 0.1f * static_cast<float>(band)), palette::kDusk, 0.35f);
    Fill(e.canvas, Polygon(body), Paint::Linear({c.x, top}, Lighter(sea, 0.1f), {c.x, top + s * 0.25f}, Darker(sea, 0.3f)), 1.5f);
    Fill(e.canvas, Stroke(crest, s * 0.01f), Paint::Solid(Lighter(t, 0.6f), 0.45f), 1);
  }
  for (auto [dx, dy, r] : {std::tuple{-0.3f, -0.06f, 0.03f}, std::tuple{0.08f, 0.06f, 0.04f}, std::tuple{0.34f, -0.02f, 0.025f}, std::tuple{-0.12f, 0.2f, 0.035f}, std::tuple{0.26f, 0.3f, 0.02f}}) {
    const Point p{c.x + s * dx, c.y + s * dy};
    Glow(e.canvas, Circle(p, s * r), palette::kWarm, s * r * 3, 0.5f);
    Fill(e.canvas, Circle(p, s * r), Paint::Radial(p, s * r, {1, 0.97f, 0.85f}, palette::kWarm), 1.2f);
  }
}

// Billows of smoke or dust wound about `c`, paler at their rims.
void Billows(Easel& e, Point c, float s, Rgb colour, float alpha) {
  for (int i = 10; i >= 0; --i) {
    const float a = 1.1f * static_cast<float>(i), d = s * 0.032f * static_cast<float>(i), r = s * (0.11f + 0.01f * static_cast<float>(i));
    const Point p{c.x + std::cos(a) * d, c.y + std::sin(a) * d * 0.7f};
    Fill(e.canvas, Circle(p, r), Paint::Radial({p.x - r * 0.3f, p.y - r * 0.3f}, r * 1.2f, Lighter(colour, 0.2f), colour, alpha, alpha * 0.6f), r * 0.5f);
  }
}

// A black fog with many people's screams in it: pale faces, open-mouthed, half lost.
void Fog(Easel& e, Point c, float s, Rgb t) {
  Glow(e.canvas, Circle(c, s * 0.3f), t, s * 0.3f, 0.25f);
  Billows(e, c, s, Mix(palette::kInk, t, 0.2f), 0.9f);
  for (auto [dx, dy, k] : {std::tuple{-0.16f, -0.08f, 1.8f}, std::tuple{0.17f, 0.02f, 1.5f}, std::tuple{-0.02f, 0.2f, 1.2f}}) {
    const Point p{c.x + s * dx, c.y + s * dy};
    const Paint pale = Paint::Solid(Lighter(t, 0.6f), 0.55f);
    for (float side : {-1.0f, 1.0f}) Fill(e.canvas, RotatedEllipse({p.x + side * s * 0.035f * k, p.y - s * 0.03f * k}, s * 0.02f * k, s * 0.01f * k, side * 0.4f), pale, 1.5f);
    Fill(e.canvas, Ellipse({p.x, p.y + s * 0.04f * k}, s * 0.02f * k, s * 0.03f * k), Paint::Solid(palette::kInk, 0.8f), 1.5f);
    Fill(e.canvas, Ring({p.x, p.y + s * 0.04f * k}, s * 0.025f * k, s * 0.008f * k), pale, 1.5f);
  }
}

// A wall of wind-driven sand, a caravan's bell swinging somewhere in it.
void Sandstorm(Easel& e, Point c, float s, Rgb t) {
  const Rgb sand = Mix({0.8f, 0.6f, 0.4f}, t, 0.3f);
  Billows(e, c, s, Lighter(sand, 0.1f), 0.5f);
  for (int i = 0; i < 7; ++i) {
    const float y = c.y - s * 0.3f + s * 0.1f * static_cast<float>(i), x = c.x - s * 0.5f + s * 0.08f * static_cast<float>(i % 3);
    Fill(e.canvas, Stroke(Bezier({x, y}, {x + s * 0.3f, y - s * 0.05f}, {x + s * 0.5f, y + s * 0.04f}, {x + s * 0.9f, y - s * 0.03f}, 16), s * 0.016f, s * 0.002f), Paint::Solid(Lighter(sand, 0.5f), 0.6f), 1.5f);
  }
  const Point bell{c.x + s * 0.08f, c.y - s * 0.02f};
  Fill(e.canvas, Stroke({{bell.x, bell.y - s * 0.14f}, {bell.x, bell.y - s * 0.06f}}, s * 0.012f), Paint::Solid(Darker(sand, 0.5f)), 1);
  Fill(e.canvas, Blob({{bell.x, bell.y - s * 0.08f}, {bell.x + s * 0.05f, bell.y - s * 0.04f}, {bell.x + s * 0.08f, bell.y + s * 0.06f},
                       {bell.x - s * 0.08f, bell.y + s * 0.06f}, {bell.x - s * 0.05f, bell.y - s * 0.04f}}),
       Lit(bell, s * 0.2f, Mix({0.8f, 0.62f, 0.3f}, t, 0.2f)), 1.2f);
  Fill(e.canvas, Circle({bell.x, bell.y + s * 0.075f}, s * 0.018f), Paint::Solid(Darker(sand, 0.6f)), 1);
}

// Air gone thick as syrup: it sags from above in sweet drops that will not fall.
void Syrup(Easel& e, Point c, float s, Rgb t) {
  const Rgb amber = Mix({0.95f, 0.62f, 0.3f}, t, 0.25f);
  Glow(e.canvas, Ellipse(c, s * 0.35f, s * 0.3f), amber, s * 0.3f, 0.25f);
  std::vector<Point> sheet = {{c.x + s * 0.55f, c.y - s * 0.6f}, {c.x - s * 0.55f, c.y - s * 0.6f}};
  for (int i = 0; i <= 22; ++i) sheet.push_back({c.x - s * 0.55f + s * 0.05f * static_cast<float>(i), c.y - s * 0.42f + std::sin(static_cast<float>(i) * 1.3f) * s * 0.025f});
  std::vector<Shape> ooze = {Polygon(sheet)};
  std::vector<Point> drops;
  for (int i = 0; i < 6; ++i) {
    const float x = c.x - s * 0.33f + s * 0.13f * static_cast<float>(i), r = s * (0.035f + 0.012f * static_cast<float>(i % 3));
    drops.push_back({x, c.y - s * 0.36f + s * (0.12f + 0.4f * std::abs(std::sin(static_cast<float>(i) * 2.3f)))});
    ooze.push_back(Stroke({{x, c.y - s * 0.44f}, drops.back()}, r * 1.6f, r * 0.5f));
    ooze.push_back(Circle(drops.back(), r));
  }
  Fill(e.canvas, Union(std::move(ooze)), Paint::Linear({c.x, c.y - s * 0.5f}, Lighter(amber, 0.2f), {c.x, c.y + s * 0.2f}, Darker(amber, 0.25f), 0.9f, 0.8f), 1.5f);
  for (const Point& d : drops) Fill(e.canvas, Circle({d.x - s * 0.012f, d.y - s * 0.012f}, s * 0.01f), Paint::Solid({1, 1, 1}, 0.7f), 1);
}

// Blocks of a city on a line at `base`, rising (up < 0) or hanging (up > 0), windows lit for sleepers.
void City(Easel& e, Point c, float s, Rgb t, float base, float up, float alpha) {
  constexpr float kBlocks[][2] = {{0.1f, 0.3f}, {0.13f, 0.46f}, {0.09f, 0.24f}, {0.14f, 0.56f}, {0.1f, 0.34f}, {0.12f, 0.44f}, {0.1f, 0.26f}};
  const Rgb stone = Mix(Mix(kStone, t, 0.4f), palette::kDusk, 0.35f);
  float x = c.x - s * 0.42f;
  for (size_t i = 0; i < std::size(kBlocks); ++i) {
    const float w = s * kBlocks[i][0], far = base + up * s * kBlocks[i][1];
    const Paint wall = Paint::Linear({0, base}, Darker(stone, 0.3f), {0, far}, Lighter(stone, 0.15f), alpha, alpha);
    Fill(e.canvas, RoundRect({x, std::min(base, far), x + w, std::max(base, far)}, 1), wall, 1.2f);
    if (i % 2 == 0) Fill(e.canvas, Polygon({{x, far}, {x + w / 2, far + up * w * 0.5f}, {x + w, far}}), wall, 1.2f);
    // Windows row by row from the street, some of them dark.
    for (int row = 1; static_cast<float>(row) * 0.06f < kBlocks[i][1] - 0.03f; ++row)
      for (int col = 0; x + s * (0.025f + 0.04f * static_cast<float>(col)) < x + w - s * 0.02f; ++col) {
        if ((static_cast<int>(i) * 5 + row * 3 + col * 2) % 3 == 0) continue;
        const float wx = x + s * (0.025f + 0.04f * static_cast<float>(col)), y = base + up * s * (0.06f * static_cast<float>(row) - 0.0125f);
        Fill(e.canvas, RoundRect({wx, y - s * 0.0125f, wx + s * 0.018f, y + s * 0.0125f}, 0.5f), Paint::Solid(palette::kWarm, alpha * 0.85f), 1);
      }
    x += w + s * 0.005f;
  }
}

// A city hanging upside down overhead, its ground above it.
void HangingCity(Easel& e, Point c, float s, Rgb t) {
  const float ground = c.y - s * 0.42f;
  Fill(e.canvas, RoundRect({c.x - s * 0.5f, ground - s * 0.06f, c.x + s * 0.5f, ground + s * 0.005f}, s * 0.02f), Lit(c, s, Mix(Mix(kStone, t, 0.3f), palette::kDusk, 0.5f)), s * 0.02f);
  City(e, c, s, t, ground, 1, 1);
}

// A city afloat on the horizon: pale, shimmering, always a step further off.
void Mirage(Easel& e, Point c, float s, Rgb t) {
  const float horizon = c.y + s * 0.12f;
  Glow(e.canvas, Stroke({{c.x - s * 0.4f, horizon}, {c.x + s * 0.4f, horizon}}, s * 0.06f), Lighter(t, 0.3f), s * 0.2f, 0.35f);
  City(e, c, s, Lighter(t, 0.3f), horizon, -1, 0.5f);
  for (int i = 0; i < 4; ++i) {
    const float y = horizon + s * (0.05f + 0.06f * static_cast<float>(i));
    std::vector<Point> shimmer;
    for (int k = 0; k <= 20; ++k) shimmer.push_back({c.x - s * 0.45f + s * 0.045f * static_cast<float>(k), y + std::sin(static_cast<float>(k + i * 3)) * s * 0.008f});
    Fill(e.canvas, Stroke(shimmer, s * 0.01f), Paint::Solid(Lighter(t, 0.5f), 0.35f - 0.07f * static_cast<float>(i)), 1.5f);
  }
}

// Countless threads let down from above, each trembling as if pulled from far away.
void Threads(Easel& e, Point c, float s, Rgb t) {
  const float top = c.y - s * 0.62f;
  for (int i = 0; i < 11; ++i) {
    const float x = c.x - s * 0.42f + s * 0.084f * static_cast<float>(i), length = s * (0.5f + 0.4f * std::abs(std::sin(static_cast<float>(i) * 1.7f))), sway = s * 0.03f * std::sin(static_cast<float>(i) * 1.3f);
    const Point end{x + sway * 0.5f, top + length};
    Fill(e.canvas, Stroke(Bezier({x, top}, {x + sway, top + length * 0.33f}, {x - sway, top + length * 0.66f}, end, 14), s * 0.007f), Paint::Linear({x, top}, Lighter(t, 0.4f), end, Lighter(t, 0.7f), 0.15f, 0.9f), 1);
    Glow(e.canvas, Circle(end, s * 0.008f), Lighter(t, 0.4f), s * 0.03f, 0.7f);
  }
}

// A fallen trunk overgrown with glowing mushrooms.
void Mushrooms(Easel& e, Point c, float s, Rgb t) {
  Fill(e.canvas, RoundRect({c.x - s * 0.46f, c.y + s * 0.16f, c.x + s * 0.42f, c.y + s * 0.38f}, s * 0.1f), Lit(c, s, Mix(Darker(kWood, 0.2f), t, 0.15f)).Mottled(0.25f, s * 0.05f, e.seed), 1.2f);
  Fill(e.canvas, Ellipse({c.x + s * 0.37f, c.y + s * 0.27f}, s * 0.06f, s * 0.11f), Paint::Solid(Lighter(kWood, 0.25f)), 1);
  for (auto [dx, h, r] : {std::tuple{-0.28f, 0.2f, 0.1f}, std::tuple{-0.08f, 0.34f, 0.16f}, std::tuple{0.14f, 0.24f, 0.11f}, std::tuple{0.28f, 0.14f, 0.07f}}) {
    const Point cap{c.x + s * dx, c.y + s * (0.18f - h)};
    Fill(e.canvas, Stroke({{cap.x, c.y + s * 0.2f}, cap}, s * r * 0.35f, s * r * 0.28f), Paint::Solid(Mix(kPaper, t, 0.3f)), 1);
    Glow(e.canvas, Circle(cap, s * r * 0.6f), t, s * r * 1.5f, 0.45f);
    Fill(e.canvas, Minus(Ellipse(cap, s * r, s * r * 0.7f), RoundRect({cap.x - s * r, cap.y + s * r * 0.05f, cap.x + s * r, cap.y + s * r}, 0)),
         Paint::Radial({cap.x, cap.y - s * r * 0.3f}, s * r, Lighter(t, 0.6f), t), 1.2f);
  }
}

// An arched headstone `h` tall at `foot`, its name cut in a column `cut` of the way down.
void Headstone(Easel& e, Point foot, float h, Rgb stone, float cut) {
  const float w = h * 0.56f;
  Fill(e.canvas, Union(RoundRect({foot.x - w / 2, foot.y - h + w / 2, foot.x + w / 2, foot.y}, 2), Circle({foot.x, foot.y - h + w / 2}, w / 2)), Lit({foot.x, foot.y - h / 2}, h, stone), 1.2f);
  Fill(e.canvas, Stroke({{foot.x, foot.y - h * 0.72f}, {foot.x, foot.y - h * (0.72f - 0.42f * cut)}}, w * 0.08f), Paint::Solid(Darker(stone, 0.5f), 0.7f), 1);
}

// Headstones on a hillside, the old ones fallen, moss eating at their feet; or a new one, its
// name half cut, the chisel left in a crack.
void Tomb(Easel& e, Point c, float s, Rgb t, bool fresh) {
  const Rgb stone = Mix(Lighter(kStone, fresh ? 0.25f : 0.1f), t, 0.2f);
  if (!fresh) {
    Tilted(e, {c.x - s * 0.28f, c.y + s * 0.3f}, s * 0.4f, s * 0.14f, -0.15f, Lit(c, s, Darker(stone, 0.3f)));
    Tilted(e, {c.x + s * 0.3f, c.y + s * 0.18f}, s * 0.16f, s * 0.36f, 0.5f, Lit(c, s, Darker(stone, 0.2f)));
  }
  Headstone(e, {c.x, c.y + s * 0.4f}, s * 0.66f, stone, fresh ? 0.5f : 1);
  if (fresh) {
    Fill(e.canvas, Stroke({{c.x + s * 0.06f, c.y + s * 0.1f}, {c.x + s * 0.13f, c.y + s * 0.04f}, {c.x + s * 0.11f, c.y - s * 0.04f}}, s * 0.012f), Paint::Solid(Darker(stone, 0.55f)), 1);  // the crack
    Fill(e.canvas, Stroke({{c.x + s * 0.13f, c.y + s * 0.04f}, {c.x + s * 0.27f, c.y - s * 0.08f}}, s * 0.022f), Paint::Solid(kMetal), 1);
    Fill(e.canvas, Stroke({{c.x + s * 0.27f, c.y - s * 0.08f}, {c.x + s * 0.38f, c.y - s * 0.17f}}, s * 0.045f), Lit(c, s, kWood), 1);
    for (int i = 0; i < 4; ++i) Fill(e.canvas, Circle({c.x + s * (0.05f + 0.06f * static_cast<float>(i)), c.y + s * 0.41f}, s * 0.012f), Paint::Solid(Lighter(stone, 0.3f)), 1);  // chips
  } else {
    Fill(e.canvas, Ellipse({c.x, c.y + s * 0.4f}, s * 0.3f, s * 0.06f), Paint::Solid(Mix({0.32f, 0.42f, 0.24f}, t, 0.3f), 0.85f).Mottled(0.35f, s * 0.03f, e.seed), s * 0.04f);  // moss
  }
}

// A row of stone figures running into the dark, all turned the same way.
void Statues(Easel& e, Point c, float s, Rgb t) {
  const Rgb stone = Mix(Lighter(kStone, 0.15f), t, 0.2f);
  for (int i = 3; i >= 0; --i) {
    const float k = 1 - 0.2f * static_cast<float>(i);
    const Point feet{c.x - s * 0.28f + s * 0.22f * static_cast<float>(i), c.y + s * (0.4f - 0.12f * static_cast<float>(i))};
    Fill(e.canvas, RoundRect({feet.x - s * 0.1f * k, feet.y - s * 0.02f, feet.x + s * 0.1f * k, feet.y + s * 0.04f * k}, 1), Paint::Solid(Darker(stone, 0.4f)), 1);
    Figure(e, feet, s * 0.6f * k, Lit({feet.x, feet.y - s * 0.3f * k}, s * 0.6f * k, Darker(stone, 0.1f * static_cast<float>(i))));
  }
}

// Someone standing in a little light of their own: faceless, waiting, or dozing on their feet.
void Someone(Easel& e, Point c, float s, Rgb t) {
  const Point feet{c.x, c.y + s * 0.42f};
  Glow(e.canvas, Stroke({{c.x, c.y - s * 0.2f}, {c.x, c.y + s * 0.2f}}, s * 0.26f), Lighter(t, 0.3f), s * 0.3f, 0.4f);
  Figure(e, {feet.x + s * 0.012f, feet.y}, s * 0.8f, Paint::Solid(Lighter(t, 0.4f), 0.7f), 2);
  Figure(e, feet, s * 0.78f, Lit(c, s, Mix(palette::kInk, t, 0.25f)));
}

// A faceless someone pushing a cart of dreams bottled in glass.
void Vendor(Easel& e, Point c, float s, Rgb t) {
  const Bounds cart{c.x - s * 0.02f, c.y + s * 0.1f, c.x + s * 0.44f, c.y + s * 0.3f};
  Someone(e, {c.x - s * 0.24f, c.y}, s, t);
  Fill(e.canvas, Stroke({{c.x - s * 0.14f, c.y + s * 0.02f}, {cart.x0, cart.y0}}, s * 0.02f), Paint::Solid(Darker(kWood, 0.2f)), 1);
  for (int i = 0; i < 4; ++i) {
    const float x = cart.x0 + s * (0.07f + 0.1f * static_cast<float>(i)), top = cart.y0 - s * (0.1f + 0.03f * static_cast<float>(i % 2));
    const Rgb dream = Mix(Lighter(t, 0.5f), FromHsv(0.15f * static_cast<float>(i) + 0.55f, 0.4f, 1), 0.4f);
    Glow(e.canvas, Circle({x, cart.y0 - s * 0.04f}, s * 0.03f), dream, s * 0.08f, 0.5f);
    Fill(e.canvas, Union(RoundRect({x - s * 0.03f, top + s * 0.03f, x + s * 0.03f, cart.y0}, s * 0.015f), RoundRect({x - s * 0.012f, top, x + s * 0.012f, top + s * 0.04f}, 1)), Paint::Solid(dream, 0.8f), 1);
  }
  Fill(e.canvas, RoundRect(cart, s * 0.02f), Lit(c, s, Mix(kWood, t, 0.2f)), 1.2f);
  for (float x : {cart.x0 + s * 0.08f, cart.x1 - s * 0.08f}) Fill(e.canvas, Ring({x, cart.y1 + s * 0.04f}, s * 0.04f, s * 0.018f), Paint::Solid(Darker(kMetal, 0.4f)), 1);
}

// A corridor that folds up and over itself; far along it, the back of your own head.
void Corridor(Easel& e, Point c, float s, Rgb t) {
  const Rgb wall = Mix(Mix(kPaper, t, 0.4f), palette::kDusk, 0.35f);
  auto section = [&](int k) {  // the corridor's cross-section k steps in, shrinking and climbing as it folds
    const float f = std::pow(0.72f, static_cast<float>(k)), lift = s * 0.02f * static_cast<float>(k * k);
    return Bounds{c.x - s * 0.4f * f, c.y - s * 0.44f * f - lift, c.x + s * 0.4f * f, c.y + s * 0.44f * f - lift};
  };
  for (int k = 4; k >= 0; --k) {
    const Bounds a = section(k), b = section(k + 1);
    const Rgb lit = Mix(wall, palette::kInk, 0.12f * static_cast<float>(k));
    Fill(e.canvas, Polygon({{a.x0, a.y1}, {a.x1, a.y1}, {b.x1, b.y1}, {b.x0, b.y1}}), Paint::Solid(Lighter(lit, 0.15f)), 1);
    Fill(e.canvas, Polygon({{a.x0, a.y0}, {a.x1, a.y0}, {b.x1, b.y0}, {b.x0, b.y0}}), Paint::Solid(Darker(lit, 0.45f)), 1);
    Fill(e.canvas, Polygon({{a.x0, a.y0}, {b.x0, b.y0}, {b.x0, b.y1}, {a.x0, a.y1}}), Paint::Solid(Darker(lit, 0.15f)), 1);
    Fill(e.canvas, Polygon({{a.x1, a.y0}, {b.x1, b.y0}, {b.x1, b.y1}, {a.x1, a.y1}}), Paint::Solid(Darker(lit, 0.3f)), 1);
  }
  const Bounds end = section(5);
  Fill(e.canvas, RoundRect(end, 1), Paint::Solid(Mix(palette::kInk, t, 0.2f)), 1);
  const Point head{(end.x0 + end.x1) / 2, end.y1 - s * 0.06f};
  Fill(e.canvas, Union(Circle(head, s * 0.022f), Ellipse({head.x, head.y + s * 0.045f}, s * 0.04f, s * 0.022f)), Paint::Solid(Lighter(wall, 0.2f), 0.9f), 1);
}

// A spring glowing with poison, ringed by stones; bowls lie on its floor.
void Spring(Easel& e, Point c, float s, Rgb t) {
  const Point p{c.x, c.y + s * 0.2f};
  Glow(e.canvas, Stroke({{p.x - s * 0.3f, p.y}, {p.x + s * 0.3f, p.y}}, s * 0.2f), t, s * 0.3f, 0.45f);
  for (int i = 0; i < 14; ++i) {
    const float a = 0.449f * static_cast<float>(i);
    Fill(e.canvas, Ellipse({p.x + std::cos(a) * s * 0.42f, p.y + std::sin(a) * s * 0.15f}, s * 0.065f, s * 0.04f), Lit(p, s * 0.8f, Mix(kStone, t, 0.15f)), 1.2f);
  }
  Fill(e.canvas, Ellipse(p, s * 0.38f, s * 0.13f), Paint::Radial(p, s * 0.38f, Lighter(t, 0.4f), Darker(t, 0.35f)), 1.2f);
  for (auto [dx, dy] : {std::pair{-0.18f, 0.02f}, std::pair{0.05f, -0.04f}, std::pair{0.2f, 0.04f}})
    Fill(e.canvas, Minus(Ellipse({p.x + s * dx, p.y + s * dy}, s * 0.06f, s * 0.03f), RoundRect({p.x + s * (dx - 0.07f), p.y + s * (dy - 0.04f), p.x + s * (dx + 0.07f), p.y + s * dy}, 0)),
         Paint::Solid(Darker(t, 0.6f), 0.6f), 1.5f);
  for (float dx : {-0.1f, 0.12f})
    Fill(e.canvas, Stroke(Bezier({p.x + s * dx, p.y - s * 0.05f}, {p.x + s * (dx - 0.06f), p.y - s * 0.18f}, {p.x + s * (dx + 0.06f), p.y - s * 0.28f}, {p.x + s * dx, p.y - s * 0.42f}, 12), s * 0.03f, s * 0.008f),
         Paint::Solid(Lighter(t, 0.3f), 0.3f), 3);
}

// One of two kinds of a place, told apart by a switch.
template <auto paint, bool which>
void Kind(Easel& e, Point c, float s, Rgb t) {
  paint(e, c, s, t, which);
}

}  // namespace

void Shaft(Easel& e, float x, float top, float bottom, float w, Rgb colour) {
  Fill(e.canvas, RoundRect({x - w / 2, top, x + w / 2, bottom}, w * 0.08f), Paint::Linear({x - w / 2, 0}, Lighter(colour, 0.3f), {x + w / 2, 0}, Mix(Darker(colour, 0.5f), palette::kDusk, 0.2f)), 1.2f);
}

void Figure(Easel& e, Point feet, float h, const Paint& paint, float soft) {
  const float x = feet.x, y = feet.y;
  Fill(e.canvas,
       Union(Circle({x, y - h * 0.87f}, h * 0.085f), Blob({{x - h * 0.045f, y - h * 0.78f}, {x + h * 0.045f, y - h * 0.78f}, {x + h * 0.15f, y - h * 0.7f}, {x + h * 0.14f, y - h * 0.4f}, {x + h * 0.17f, y},
                                                           {x - h * 0.17f, y}, {x - h * 0.14f, y - h * 0.4f}, {x - h * 0.15f, y - h * 0.7f}})),
       paint, soft);
}

void Flame(Easel& e, Point base, float h, Rgb colour) {
  auto tongue = [&](float k) {
    return Blob({{base.x, base.y}, {base.x + h * 0.24f * k, base.y - h * 0.2f * k}, {base.x + h * 0.1f * k, base.y - h * 0.6f * k}, {base.x + h * 0.02f, base.y - h * k},
                 {base.x - h * 0.12f * k, base.y - h * 0.55f * k}, {base.x - h * 0.24f * k, base.y - h * 0.2f * k}});
  };
  Glow(e.canvas, Circle({base.x, base.y - h * 0.3f}, h * 0.2f), colour, h * 0.9f, 0.5f);
  Fill(e.canvas, tongue(1), Paint::Linear(base, Lighter(colour, 0.2f), {base.x, base.y - h}, colour, 1, 0.6f), 1.5f);
  Fill(e.canvas, tongue(0.55f), Paint::Solid(Lighter(colour, 0.7f), 0.9f), 1.5f);
}

const std::map<std::string, Thing>& PlaceThings() {
  static const std::map<std::string, Thing> things = {
      {"breathing", BreathingWall}, {"whisper", WhisperingWall},     {"mark", MarkedWall},         {"shadow", ShadowedWall},
      {"mural", Mural},             {"prints", Kind<Prints, false>}, {"paws", Kind<Prints, true>}, {"furrow", Furrow},
      {"campfire", Campfire},       {"foxfire", Foxfire},            {"pillar", Pillar},           {"torii", Torii},
      {"waves", Waves},             {"fog", Fog},                    {"sandstorm", Sandstorm},     {"syrup", Syrup},
      {"city", HangingCity},        {"mirage", Mirage},              {"threads", Threads},         {"mushrooms", Mushrooms},
      {"tomb", Kind<Tomb, false>},  {"newtomb", Kind<Tomb, true>},   {"statues", Statues},         {"figure", Someone},
      {"vendor", Vendor},           {"corridor", Corridor},          {"spring", Spring}};
  return things;
}

}  // namespace dw::art::objects
