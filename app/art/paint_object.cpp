// Objects: the small things of the story (a lamp, a tarot card, a talisman, a key…) as insets over
// a scene, as an event's vignette and as an emblem's sign.
#include <cmath>
#include <functional>
#include <map>

#include "app/art/painters.hpp"

namespace dw::art {

namespace {

// Each object is drawn around `c`, about `s` pixels across, lit by `t`.
using Thing = std::function<void(Easel&, Point c, float s, Rgb t)>;

const Rgb kPaper{0.93f, 0.89f, 0.8f};
const Rgb kWood{0.42f, 0.3f, 0.22f};
const Rgb kMetal{0.72f, 0.76f, 0.84f};

Paint Lit(Point c, float s, Rgb colour) {
  return Paint::Linear({c.x - s * 0.5f, c.y - s * 0.5f}, Lighter(colour, 0.25f), {c.x + s * 0.5f, c.y + s * 0.5f}, Mix(Darker(colour, 0.4f), palette::kDusk, 0.2f));
}

void Tilted(Easel& e, Point c, float w, float h, float angle, const Paint& paint) {
  const float cs = std::cos(angle), sn = std::sin(angle);
  auto at = [&](float u, float v) { return Point{c.x + u * cs - v * sn, c.y + u * sn + v * cs}; };
  Fill(e.canvas, Polygon({at(-w / 2, -h / 2), at(w / 2, -h / 2), at(w / 2, h / 2), at(-w / 2, h / 2)}), paint, 1.2f);
}

void Lamp(Easel& e, Point c, float s, Rgb) {
  Glow(e.canvas, Circle(c, s * 0.2f), palette::kWarm, s * 0.6f, 0.6f);
  Fill(e.canvas, Ring({c.x, c.y - s * 0.32f}, s * 0.08f, s * 0.02f), Paint::Solid(kWood), 1);
  Fill(e.canvas, RoundRect({c.x - s * 0.2f, c.y - s * 0.26f, c.x + s * 0.2f, c.y + s * 0.26f}, s * 0.06f), Paint::Radial(c, s * 0.3f, {1, 0.96f, 0.8f}, palette::kWarm), 1.2f);
  Fill(e.canvas, RoundRect({c.x - s * 0.24f, c.y + s * 0.22f, c.x + s * 0.24f, c.y + s * 0.3f}, 2), Paint::Solid(kWood), 1);
  Fill(e.canvas, RoundRect({c.x - s * 0.24f, c.y - s * 0.3f, c.x + s * 0.24f, c.y - s * 0.23f}, 2), Paint::Solid(kWood), 1);
}

void Tarot(Easel& e, Point c, float s, Rgb t) {
  for (int i = 0; i < 3; ++i) {
    const float a = -0.35f + 0.35f * static_cast<float>(i);
    const Point p{c.x + s * 0.18f * static_cast<float>(i - 1), c.y + std::abs(static_cast<float>(i - 1)) * s * 0.04f};
    Tilted(e, p, s * 0.36f, s * 0.58f, a, Paint::Solid(Lighter(t, 0.6f)));
    Tilted(e, p, s * 0.3f, s * 0.52f, a, Lit(p, s * 0.5f, Mix(t, palette::kDusk, 0.4f)));
    Fill(e.canvas, Circle(p, s * 0.07f), Paint::Solid(palette::kWarm, 0.9f), 1);
  }
}

void Talisman(Easel& e, Point c, float s, Rgb) {
  Tilted(e, c, s * 0.32f, s * 0.8f, 0.12f, Paint::Linear({c.x, c.y - s * 0.4f}, {0.98f, 0.88f, 0.55f}, {c.x, c.y + s * 0.4f}, {0.85f, 0.66f, 0.35f}));
  DrawGlyph(e, "敕", {c.x - s * 0.03f, c.y - s * 0.15f}, s * 0.2f, Paint::Solid({0.7f, 0.1f, 0.1f}));
  DrawGlyph(e, "令", {c.x + s * 0.01f, c.y + s * 0.12f}, s * 0.2f, Paint::Solid({0.7f, 0.1f, 0.1f}));
}

void Paper(Easel& e, Point c, float s, Rgb t) {
  Tilted(e, {c.x + s * 0.04f, c.y + s * 0.03f}, s * 0.6f, s * 0.75f, -0.1f, Paint::Solid(Darker(kPaper, 0.2f)));
  Tilted(e, c, s * 0.6f, s * 0.75f, -0.05f, Lit(c, s, kPaper));
  for (int i = 0; i < 6; ++i)
    Fill(e.canvas, Stroke({{c.x - s * 0.22f, c.y - s * 0.25f + s * 0.09f * static_cast<float>(i)}, {c.x + s * (i == 5 ? 0.0f : 0.2f), c.y - s * 0.27f + s * 0.09f * static_cast<float>(i)}}, s * 0.015f),
         Paint::Solid(Mix(palette::kInk, t, 0.3f), 0.6f), 1);
}

void Chip(Easel& e, Point c, float s, Rgb t) {
  Glow(e.canvas, RoundRect({c.x - s * 0.3f, c.y - s * 0.3f, c.x + s * 0.3f, c.y + s * 0.3f}, 4), t, s * 0.3f, 0.3f);
  for (int i = -3; i <= 3; ++i)
    for (float side : {-1.0f, 1.0f}) {
      Fill(e.canvas, Stroke({{c.x + s * 0.08f * static_cast<float>(i), c.y + side * s * 0.3f}, {c.x + s * 0.08f * static_cast<float>(i), c.y + side * s * 0.42f}}, s * 0.03f), Paint::Solid(kMetal), 1);
      Fill(e.canvas, Stroke({{c.x + side * s * 0.3f, c.y + s * 0.08f * static_cast<float>(i)}, {c.x + side * s * 0.42f, c.y + s * 0.08f * static_cast<float>(i)}}, s * 0.03f), Paint::Solid(kMetal), 1);
    }
  Fill(e.canvas, RoundRect({c.x - s * 0.3f, c.y - s * 0.3f, c.x + s * 0.3f, c.y + s * 0.3f}, 4), Lit(c, s, {0.18f, 0.2f, 0.26f}), 1);
  Fill(e.canvas, Ring(c, s * 0.1f, s * 0.03f), Paint::Solid(t), 1);
}

void Scale(Easel& e, Point c, float s, Rgb t) {
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3 - (row % 2); ++col) {
      const Point p{c.x + s * (0.2f * static_cast<float>(col) - 0.2f + (row % 2) * 0.1f), c.y + s * (0.16f * static_cast<float>(row) - 0.16f)};
      Fill(e.canvas, Blob({{p.x - s * 0.12f, p.y - s * 0.05f}, {p.x, p.y - s * 0.1f}, {p.x + s * 0.12f, p.y - s * 0.05f}, {p.x, p.y + s * 0.14f}}),
           Paint::Radial({p.x - s * 0.04f, p.y - s * 0.04f}, s * 0.16f, Lighter(t, 0.5f), Darker(t, 0.3f)), 1.2f);
    }
}

void Branch(Easel& e, Point c, float s, Rgb t) {
  const auto line = Bezier({c.x - s * 0.4f, c.y + s * 0.3f}, {c.x - s * 0.1f, c.y + s * 0.1f}, {c.x + s * 0.1f, c.y - s * 0.1f}, {c.x + s * 0.4f, c.y - s * 0.35f}, 16);
  Fill(e.canvas, Stroke(line, s * 0.06f, s * 0.015f), Paint::Solid(kWood), 1.2f);
  for (int i = 4; i < 16; i += 4) {
    const Point p = line[static_cast<size_t>(i)];
    Fill(e.canvas, Stroke({p, {p.x + s * 0.12f, p.y + s * 0.02f - static_cast<float>(i % 8) * s * 0.02f}}, s * 0.025f, s * 0.005f), Paint::Solid(kWood), 1);
    Fill(e.canvas, RotatedEllipse({p.x - s * 0.05f, p.y - s * 0.06f}, s * 0.06f, s * 0.025f, -0.8f), Paint::Solid(Mix(t, {0.5f, 0.45f, 0.3f}, 0.5f)), 1);
  }
}

void Cup(Easel& e, Point c, float s, Rgb t) {
  Fill(e.canvas, Ellipse({c.x, c.y + s * 0.22f}, s * 0.38f, s * 0.08f), Lit(c, s, {0.92f, 0.92f, 0.97f}), 1.2f);
  Fill(e.canvas, Ring({c.x + s * 0.25f, c.y}, s * 0.08f, s * 0.035f), Paint::Solid({0.9f, 0.9f, 0.95f}), 1);
  Fill(e.canvas, Blob({{c.x - s * 0.25f, c.y - s * 0.12f}, {c.x + s * 0.25f, c.y - s * 0.12f}, {c.x + s * 0.18f, c.y + s * 0.15f}, {c.x - s * 0.18f, c.y + s * 0.15f}}),
       Lit(c, s * 0.6f, {0.95f, 0.95f, 1}), 1.2f);
  Fill(e.canvas, Ellipse({c.x, c.y - s * 0.12f}, s * 0.24f, s * 0.05f), Paint::Solid(Mix({0.55f, 0.35f, 0.2f}, t, 0.2f)), 1);
  for (int i = 0; i < 2; ++i)  // a thread of steam long gone cold
    Fill(e.canvas, Stroke(Bezier({c.x - s * 0.05f + static_cast<float>(i) * s * 0.1f, c.y - s * 0.2f}, {c.x - s * 0.12f, c.y - s * 0.3f}, {c.x + s * 0.08f, c.y - s * 0.38f}, {c.x, c.y - s * 0.48f}, 10), s * 0.015f, 0.5f),
         Paint::Solid({1, 1, 1}, 0.25f), 2);
}

void Key(Easel& e, Point c, float s, Rgb t) {
  const Rgb gold = Mix({0.85f, 0.7f, 0.35f}, t, 0.2f);
  Fill(e.canvas, Ring({c.x - s * 0.22f, c.y}, s * 0.12f, s * 0.06f), Lit(c, s, gold), 1);
  Fill(e.canvas, Stroke({{c.x - s * 0.1f, c.y}, {c.x + s * 0.38f, c.y}}, s * 0.06f), Lit(c, s, gold), 1);
  for (float x : {0.26f, 0.36f}) Fill(e.canvas, Stroke({{c.x + s * x, c.y}, {c.x + s * x, c.y + s * 0.12f}}, s * 0.05f), Lit(c, s, gold), 1);
}

void Photo(Easel& e, Point c, float s, Rgb t) {
  Tilted(e, c, s * 0.7f, s * 0.56f, 0.08f, Paint::Solid({0.95f, 0.93f, 0.88f}));
  Tilted(e, {c.x, c.y - s * 0.03f}, s * 0.6f, s * 0.4f, 0.08f, Paint::Linear({c.x, c.y - s * 0.2f}, Mix(t, palette::kWarm, 0.5f), {c.x, c.y + s * 0.2f}, Darker(t, 0.4f)));
  for (float x : {-0.12f, 0.1f}) Fill(e.canvas, Union(Circle({c.x + s * x, c.y - s * 0.08f}, s * 0.045f), Ellipse({c.x + s * x, c.y + s * 0.06f}, s * 0.07f, s * 0.09f)), Paint::Solid(palette::kInk, 0.6f), 1.5f);
}

void Box(Easel& e, Point c, float s, Rgb t) {
  Fill(e.canvas, Polygon({{c.x - s * 0.35f, c.y - s * 0.1f}, {c.x, c.y - s * 0.25f}, {c.x + s * 0.35f, c.y - s * 0.1f}, {c.x, c.y + s * 0.05f}}), Paint::Solid(Lighter(Mix(kWood, t, 0.3f), 0.3f)), 1);
  Fill(e.canvas, Polygon({{c.x - s * 0.35f, c.y - s * 0.1f}, {c.x, c.y + s * 0.05f}, {c.x, c.y + s * 0.38f}, {c.x - s * 0.35f, c.y + s * 0.22f}}), Paint::Solid(Mix(kWood, t, 0.3f)), 1);
  Fill(e.canvas, Polygon({{c.x + s * 0.35f, c.y - s * 0.1f}, {c.x, c.y + s * 0.05f}, {c.x, c.y + s * 0.38f}, {c.x + s * 0.35f, c.y + s * 0.22f}}), Paint::Solid(Darker(Mix(kWood, t, 0.3f), 0.35f)), 1);
  Fill(e.canvas, Union(RoundRect({c.x - s * 0.2f, c.y + s * 0.1f, c.x - s * 0.12f, c.y + s * 0.22f}, 1), RoundRect({c.x - s * 0.25f, c.y + s * 0.13f, c.x - s * 0.07f, c.y + s * 0.19f}, 1)),
       Paint::Solid({0.85f, 0.25f, 0.25f}, 0.9f), 1);
}

void Bottle(Easel& e, Point c, float s, Rgb t) {
  Fill(e.canvas, Union(RoundRect({c.x - s * 0.2f, c.y - s * 0.1f, c.x + s * 0.2f, c.y + s * 0.38f}, s * 0.08f), RoundRect({c.x - s * 0.07f, c.y - s * 0.35f, c.x + s * 0.07f, c.y}, s * 0.02f)),
       Paint::Linear({c.x - s * 0.2f, 0}, Mix(t, {1, 1, 1}, 0.4f), {c.x + s * 0.2f, 0}, Darker(t, 0.3f), 0.75f, 0.75f), 1.2f);
  Fill(e.canvas, RoundRect({c.x - s * 0.08f, c.y - s * 0.42f, c.x + s * 0.08f, c.y - s * 0.32f}, 2), Paint::Solid(kWood), 1);
  Fill(e.canvas, RoundRect({c.x - s * 0.17f, c.y + s * 0.1f, c.x + s * 0.17f, c.y + s * 0.35f}, s * 0.06f), Paint::Solid(t, 0.6f), 1);
  Fill(e.canvas, Stroke({{c.x - s * 0.12f, c.y - s * 0.05f}, {c.x - s * 0.12f, c.y + s * 0.25f}}, s * 0.03f), Paint::Solid({1, 1, 1}, 0.4f), 1.5f);
}

void Blade(Easel& e, Point c, float s, Rgb t) {
  Fill(e.canvas, Polygon({{c.x - s * 0.05f, c.y + s * 0.2f}, {c.x - s * 0.05f, c.y - s * 0.35f}, {c.x, c.y - s * 0.45f}, {c.x + s * 0.05f, c.y - s * 0.35f}, {c.x + s * 0.05f, c.y + s * 0.2f}}),
       Paint::Linear({c.x - s * 0.05f, 0}, {0.95f, 0.96f, 1}, {c.x + s * 0.05f, 0}, Mix(kMetal, t, 0.3f)), 1);
  Fill(e.canvas, RoundRect({c.x - s * 0.18f, c.y + s * 0.18f, c.x + s * 0.18f, c.y + s * 0.24f}, 2), Paint::Solid(Mix({0.8f, 0.65f, 0.3f}, t, 0.3f)), 1);
  Fill(e.canvas, RoundRect({c.x - s * 0.035f, c.y + s * 0.24f, c.x + s * 0.035f, c.y + s * 0.44f}, 2), Paint::Solid(kWood), 1);
}

void DoorThing(Easel& e, Point c, float s, Rgb t) {
  const Bounds d{c.x - s * 0.25f, c.y - s * 0.42f, c.x + s * 0.25f, c.y + s * 0.42f};
  Glow(e.canvas, RoundRect(d, 3), t, s * 0.3f, 0.3f);
  Fill(e.canvas, RoundRect(d.Grown(s * 0.03f), 3), Paint::Solid(Darker(kWood, 0.3f)), 1);
  Fill(e.canvas, RoundRect(d, 3), Lit(c, s, Mix(kWood, t, 0.3f)), 1);
  Fill(e.canvas, Polygon({{d.x0, d.y1}, {d.x0 + s * 0.12f, d.y0 + s * 0.05f}, {d.x0 + s * 0.14f, d.y1}}), Paint::Solid(Lighter(t, 0.4f), 0.7f), 2);
  Fill(e.canvas, Circle({d.x1 - s * 0.08f, c.y}, s * 0.03f), Paint::Solid(palette::kWarm), 1);
}

void Clock(Easel& e, Point c, float s, Rgb t) {
  Fill(e.canvas, Circle(c, s * 0.4f), Lit(c, s, Mix({0.8f, 0.65f, 0.35f}, t, 0.3f)), 1);
  Fill(e.canvas, Circle(c, s * 0.33f), Paint::Radial(c, s * 0.35f, {0.98f, 0.96f, 0.9f}, Mix(kPaper, t, 0.3f)), 1);
  for (int i = 0; i < 12; ++i) {
    const float a = static_cast<float>(i) * 0.5236f;
    Fill(e.canvas, Circle({c.x + std::cos(a) * s * 0.27f, c.y + std::sin(a) * s * 0.27f}, s * 0.015f), Paint::Solid(palette::kInk, 0.8f), 1);
  }
  Fill(e.canvas, Stroke({c, {c.x + s * 0.12f, c.y - s * 0.15f}}, s * 0.03f), Paint::Solid(palette::kInk), 1);
  Fill(e.canvas, Stroke({c, {c.x - s * 0.05f, c.y + s * 0.22f}}, s * 0.02f), Paint::Solid(palette::kInk), 1);
}

void Bed(Easel& e, Point c, float s, Rgb t) {
  Fill(e.canvas, RoundRect({c.x - s * 0.45f, c.y - s * 0.3f, c.x - s * 0.4f, c.y + s * 0.25f}, 2), Paint::Solid(kMetal), 1);
  Fill(e.canvas, RoundRect({c.x - s * 0.42f, c.y - s * 0.05f, c.x + s * 0.45f, c.y + s * 0.1f}, s * 0.04f), Lit(c, s, Lighter(t, 0.5f)), 1.2f);
  Fill(e.canvas, RoundRect({c.x - s * 0.38f, c.y - s * 0.15f, c.x - s * 0.15f, c.y - s * 0.03f}, s * 0.05f), Paint::Solid({0.95f, 0.95f, 1}), 1.2f);
  for (float x : {-0.38f, 0.4f}) Fill(e.canvas, RoundRect({c.x + s * x, c.y + s * 0.1f, c.x + s * (x + 0.04f), c.y + s * 0.25f}, 1), Paint::Solid(kMetal), 1);
}

void Coin(Easel& e, Point c, float s, Rgb) {
  const Rgb gold{0.85f, 0.68f, 0.3f};
  Fill(e.canvas, Circle(c, s * 0.3f), Paint::Radial({c.x - s * 0.1f, c.y - s * 0.1f}, s * 0.4f, Lighter(gold, 0.4f), Darker(gold, 0.3f)), 1);
  Fill(e.canvas, RoundRect({c.x - s * 0.08f, c.y - s * 0.08f, c.x + s * 0.08f, c.y + s * 0.08f}, 1), Paint::Solid(Darker(gold, 0.5f)), 1);
}

void Stairs(Easel& e, Point c, float s, Rgb t) {
  for (int i = 0; i < 6; ++i) {
    const float x = c.x - s * 0.4f + s * 0.13f * static_cast<float>(i), y = c.y + s * 0.35f - s * 0.12f * static_cast<float>(i);
    Fill(e.canvas, RoundRect({x, y - s * 0.12f, c.x + s * 0.42f, y}, 1), Paint::Solid(Mix(Lighter(t, 0.3f), palette::kDusk, 0.1f * static_cast<float>(i))), 1);
    Fill(e.canvas, RoundRect({x, y - s * 0.12f, c.x + s * 0.42f, y - s * 0.1f}, 0), Paint::Solid(Lighter(t, 0.6f), 0.7f), 1);
  }
}

void Crane(Easel& e, Point c, float s, Rgb t) {
  Fill(e.canvas, Polygon({{c.x - s * 0.4f, c.y - s * 0.25f}, {c.x, c.y + s * 0.05f}, {c.x - s * 0.05f, c.y + s * 0.2f}}), Lit(c, s, Lighter(t, 0.5f)), 1);
  Fill(e.canvas, Polygon({{c.x + s * 0.35f, c.y - s * 0.3f}, {c.x + s * 0.02f, c.y + s * 0.05f}, {c.x + s * 0.08f, c.y + s * 0.18f}}), Lit(c, s, Lighter(t, 0.3f)), 1);
  Fill(e.canvas, Polygon({{c.x - s * 0.3f, c.y + s * 0.15f}, {c.x + s * 0.35f, c.y + s * 0.12f}, {c.x + s * 0.05f, c.y + s * 0.28f}}), Paint::Solid(Lighter(t, 0.15f)), 1);
}

void Heart(Easel& e, Point c, float s, Rgb t) {
  const Rgb red = Mix({0.85f, 0.2f, 0.3f}, t, 0.2f);
  Glow(e.canvas, Circle(c, s * 0.25f), red, s * 0.3f, 0.35f);
  Fill(e.canvas, Blob({{c.x, c.y - s * 0.15f}, {c.x + s * 0.2f, c.y - s * 0.32f}, {c.x + s * 0.36f, c.y - s * 0.1f}, {c.x, c.y + s * 0.32f}, {c.x - s * 0.36f, c.y - s * 0.1f}, {c.x - s * 0.2f, c.y - s * 0.32f}}),
       Paint::Radial({c.x - s * 0.1f, c.y - s * 0.15f}, s * 0.5f, Lighter(red, 0.4f), Darker(red, 0.4f)), 1.2f);
}

void Eye(Easel& e, Point c, float s, Rgb t) {
  Fill(e.canvas, Ellipse(c, s * 0.42f, s * 0.2f), Paint::Solid({0.95f, 0.94f, 0.97f}), 1.2f);
  Fill(e.canvas, Circle(c, s * 0.17f), Paint::Radial(c, s * 0.17f, Lighter(t, 0.3f), Darker(t, 0.5f)), 1);
  Fill(e.canvas, Circle(c, s * 0.07f), Paint::Solid(palette::kInk), 1);
  Fill(e.canvas, Circle({c.x - s * 0.05f, c.y - s * 0.05f}, s * 0.03f), Paint::Solid({1, 1, 1}), 1);
}

void SunThing(Easel& e, Point c, float s, Rgb t) {
  const Rgb sun = Mix({1, 0.65f, 0.25f}, t, 0.2f);
  Glow(e.canvas, Circle(c, s * 0.22f), sun, s * 0.35f, 0.5f);
  for (int i = 0; i < 12; ++i) {
    const float a = static_cast<float>(i) * 0.5236f;
    Fill(e.canvas, Stroke({{c.x + std::cos(a) * s * 0.27f, c.y + std::sin(a) * s * 0.27f}, {c.x + std::cos(a) * s * 0.42f, c.y + std::sin(a) * s * 0.42f}}, s * 0.05f, 1), Paint::Solid(sun), 1);
  }
  Fill(e.canvas, Circle(c, s * 0.22f), Paint::Radial(c, s * 0.22f, {1, 0.95f, 0.75f}, sun), 1);
}

void Moon(Easel& e, Point c, float s, Rgb t) {
  Glow(e.canvas, Circle(c, s * 0.3f), Mix(palette::kMoon, t, 0.3f), s * 0.3f, 0.35f);
  Fill(e.canvas, Minus(Circle(c, s * 0.3f), Circle({c.x + s * 0.14f, c.y - s * 0.08f}, s * 0.26f)), Paint::Solid(Mix(palette::kMoon, t, 0.2f)), 1.2f);
}

void House(Easel& e, Point c, float s, Rgb t) {
  Fill(e.canvas, Polygon({{c.x - s * 0.42f, c.y - s * 0.05f}, {c.x, c.y - s * 0.4f}, {c.x + s * 0.42f, c.y - s * 0.05f}}), Paint::Solid(Darker(Mix(kWood, t, 0.3f), 0.3f)), 1.2f);
  Fill(e.canvas, RoundRect({c.x - s * 0.33f, c.y - s * 0.08f, c.x + s * 0.33f, c.y + s * 0.35f}, 2), Lit(c, s, Mix(kPaper, t, 0.4f)), 1);
  Fill(e.canvas, RoundRect({c.x - s * 0.08f, c.y + s * 0.1f, c.x + s * 0.08f, c.y + s * 0.35f}, 2), Paint::Solid(Darker(kWood, 0.2f)), 1);
  Glow(e.canvas, RoundRect({c.x + s * 0.14f, c.y, c.x + s * 0.26f, c.y + s * 0.1f}, 1), palette::kWarm, s * 0.1f, 0.4f);
  Fill(e.canvas, RoundRect({c.x + s * 0.14f, c.y, c.x + s * 0.26f, c.y + s * 0.1f}, 1), Paint::Solid(palette::kWarm), 1);
}

void Needle(Easel& e, Point c, float s, Rgb t) {
  Fill(e.canvas, Stroke({{c.x - s * 0.35f, c.y + s * 0.35f}, {c.x + s * 0.38f, c.y - s * 0.38f}}, s * 0.05f, 0.5f), Paint::Solid(kMetal), 1);
  Fill(e.canvas, Stroke({{c.x - s * 0.3f, c.y + s * 0.3f}, {c.x - s * 0.05f, c.y + s * 0.05f}}, s * 0.12f), Paint::Solid(Mix(t, {0.4f, 0.8f, 0.4f}, 0.5f), 0.8f), 1);
}

void Pill(Easel& e, Point c, float s, Rgb t) {
  Fill(e.canvas, RotatedEllipse(c, s * 0.35f, s * 0.14f, -0.6f), Paint::Solid({0.95f, 0.95f, 0.98f}), 1.2f);
  Fill(e.canvas, Minus(RotatedEllipse(c, s * 0.35f, s * 0.14f, -0.6f), Polygon({{c.x - s, c.y - s * 1.2f}, {c.x + s * 0.7f, c.y + s * 1.05f}, {c.x + s, c.y + s}, {c.x + s, c.y - s}})), Paint::Solid(t), 1.2f);
}

void Book(Easel& e, Point c, float s, Rgb t) {
  Fill(e.canvas, RoundRect({c.x - s * 0.32f, c.y - s * 0.4f, c.x + s * 0.32f, c.y + s * 0.4f}, 3), Lit(c, s, Mix(t, kWood, 0.4f)), 1);
  Fill(e.canvas, RoundRect({c.x + s * 0.24f, c.y - s * 0.36f, c.x + s * 0.3f, c.y + s * 0.36f}, 1), Paint::Solid(kPaper), 1);
  Fill(e.canvas, RoundRect({c.x - s * 0.18f, c.y - s * 0.2f, c.x + s * 0.14f, c.y - s * 0.1f}, 1), Paint::Solid(Lighter(t, 0.5f), 0.8f), 1);
}

void Flower(Easel& e, Point c, float s, Rgb t) {
  Fill(e.canvas, Stroke(Bezier({c.x, c.y + s * 0.45f}, {c.x - s * 0.05f, c.y + s * 0.2f}, {c.x + s * 0.05f, c.y + s * 0.1f}, {c.x, c.y - s * 0.05f}, 10), s * 0.03f), Paint::Solid({0.3f, 0.45f, 0.3f}), 1);
  for (int i = 0; i < 6; ++i) {
    const float a = static_cast<float>(i) * 1.047f;
    Fill(e.canvas, RotatedEllipse({c.x + std::cos(a) * s * 0.13f, c.y - s * 0.1f + std::sin(a) * s * 0.13f}, s * 0.12f, s * 0.06f, a), Paint::Solid(Lighter(t, 0.3f), 0.9f), 1);
  }
  Fill(e.canvas, Circle({c.x, c.y - s * 0.1f}, s * 0.06f), Paint::Solid(palette::kWarm), 1);
}

// A soft orb with the name's telling glyph: the object nothing else fits.
void Orb(Easel& e, Point c, float s, Rgb t, const std::string& glyph) {
  Glow(e.canvas, Circle(c, s * 0.3f), t, s * 0.3f, 0.45f);
  Fill(e.canvas, Circle(c, s * 0.32f), Paint::Radial({c.x - s * 0.1f, c.y - s * 0.12f}, s * 0.45f, Lighter(t, 0.55f), Mix(Darker(t, 0.4f), palette::kDusk, 0.4f)), 1.2f);
  DrawGlyph(e, glyph, c, s * 0.3f, Paint::Solid(Lighter(t, 0.85f)), s * 0.006f, 0.92f);
}

const std::map<std::string, Thing>& Things() {
  static const std::map<std::string, Thing> things = {
      {"lamp", Lamp},   {"tarot", Tarot}, {"talisman", Talisman}, {"paper", Paper},   {"chip", Chip},   {"scale", Scale},
      {"branch", Branch}, {"cup", Cup},   {"key", Key},           {"photo", Photo},   {"box", Box},     {"bottle", Bottle},
      {"blade", Blade}, {"door", DoorThing}, {"clock", Clock},    {"bed", Bed},       {"coin", Coin},   {"stairs", Stairs},
      {"crane", Crane}, {"heart", Heart}, {"eye", Eye},           {"sun", SunThing},  {"moon", Moon},   {"house", House},
      {"needle", Needle}, {"pill", Pill}, {"book", Book},         {"flower", Flower}};
  return things;
}

}  // namespace

void PaintObject(Easel& e, const std::string& object, Rgb tint, const std::string& name, Area area) {
  const Point c{(area.x0 + area.x1) / 2 * e.w, (area.y0 + area.y1) / 2 * e.h};
  const float s = std::min((area.x1 - area.x0) * e.w, (area.y1 - area.y0) * e.h);
  // Every object stands in a little light of its own.
  Glow(e.canvas, Circle(c, s * 0.25f), Mix(tint, palette::kWarm, 0.3f), s * 0.35f, 0.18f);
  const auto it = Things().find(object);
  if (it != Things().end()) it->second(e, c, s, tint);
  else Orb(e, c, s, tint, name);
}

void PaintInset(Easel& e, const Looks& looks, const std::string& name) {
  const Rgb tint = looks.Domain("", name);
  PaintObject(e, looks.Object(name), Mix(tint, palette::kViolet, 0.3f), looks.TellingGlyph(name), {0.3f, 0.1f, 0.7f, 0.9f});
}

void PaintEvent(Easel& e, const Looks& looks, const std::string& name, const std::string& tower) {
  const Rgb tint = looks.Domain(tower, name);
  const SceneLook scene{Mix(palette::kDusk, tint, 0.25f), palette::kNight, tint, "void"};
  Wash(e.canvas, Paint::Radial(e.At(0.5f, 0.42f), e.unit * 0.85f, Mix(scene.sky, tint, 0.25f), palette::kInk));
  Stars(e, 18, 0, 0.6f, Mix(palette::kMoon, tint, 0.3f));
  // The ground the object rests on, and a beam of light over it.
  Fill(e.canvas, Ellipse(e.At(0.5f, 0.78f), e.w * 0.4f, e.h * 0.08f), Paint::Radial(e.At(0.5f, 0.78f), e.w * 0.4f, Mix(tint, palette::kDusk, 0.5f), palette::kInk, 0.7f, 0), 4);
  Fill(e.canvas, Polygon({e.At(0.44f, 0), e.At(0.56f, 0), e.At(0.75f, 0.8f), e.At(0.25f, 0.8f)}), Paint::Linear(e.At(0.5f, 0), tint, e.At(0.5f, 0.8f), tint, 0.12f, 0.02f), e.unit * 0.04f);
  PaintObject(e, looks.Object(name), tint, looks.TellingGlyph(name), {0.2f, 0.2f, 0.8f, 0.8f});
  Mist(e, 0.7f, 1.0f, Mix(tint, palette::kDusk, 0.5f), 0.3f);
}

void PaintIcon(Easel& e, const Looks& looks, const std::string& name, const std::string& kind) {
  // Props carry "道具:NAME": their sign is their own name's.
  const bool prop = kind.rfind("道具:", 0) == 0;
  const std::string shown = prop ? kind.substr(std::string("道具:").size()) : name;
  const Rgb rim = prop ? Rgb{0.7f, 0.78f, 0.9f} : kind == "通用" ? Rgb{0.9f, 0.75f, 0.4f} : looks.Pool(kind).accent;
  const Point c = e.At(0.5f, 0.5f);
  const float r = e.unit * 0.46f;
  Fill(e.canvas, Circle(c, r), Paint::Linear({c.x - r, c.y - r}, Lighter(rim, 0.4f), {c.x + r, c.y + r}, Darker(rim, 0.45f)), 1.2f);
  Fill(e.canvas, Circle(c, r * 0.86f), Paint::Radial({c.x - r * 0.3f, c.y - r * 0.35f}, r * 1.3f, Mix(palette::kDusk, rim, 0.3f), palette::kNight), 1.2f);
  Fill(e.canvas, Ring(c, r * 0.78f, r * 0.015f), Paint::Solid(rim, 0.45f), 1);
  const std::string object = looks.Object(shown);
  if (object.empty()) DrawGlyph(e, looks.TellingGlyph(shown), c, r * 0.85f, Paint::Linear({c.x, c.y - r * 0.5f}, Lighter(rim, 0.7f), {c.x, c.y + r * 0.5f}, rim), 1.5f);
  else PaintObject(e, object, rim, looks.TellingGlyph(shown), {0.2f, 0.2f, 0.8f, 0.8f});
  // The plate's shine.
  Fill(e.canvas, Minus(Circle(c, r * 0.84f), Circle({c.x + r * 0.2f, c.y + r * 0.25f}, r * 0.9f)), Paint::Solid({1, 1, 1}, 0.08f), 2);
}

}  // namespace dw::art
