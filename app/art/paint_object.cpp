// Objects: the small things of the story (a lamp, a tarot card, a talisman, a key…) as insets over
// a scene, as an event's vignette and as an emblem's sign. The fixtures of the wards are in
// paint_fixtures.cpp, the places and traces an event comes upon in paint_places.cpp.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "app/art/painters.hpp"

namespace dw::art {

namespace objects {

// The gradient spans a square of side s about c, from a lighter upper left to a lower right that
// is darkened and pulled towards dusk. With c at (50, 50) and s 40 it runs from (30, 30) to (70,
// 70). Parts given the same c and s share one fall of light, while a part given its own centre and
// a smaller s gets the whole range to itself.
Paint Lit(Point c, float s, Rgb colour) {
  return Paint::Linear({c.x - s * 0.5f, c.y - s * 0.5f}, Lighter(colour, 0.25f), {c.x + s * 0.5f, c.y + s * 0.5f}, Mix(Darker(colour, 0.4f), palette::kDusk, 0.2f));
}

// Turns the four corners about c before filling. The angle is in radians, and as y grows downwards
// a positive one turns clockwise on the canvas. The paint is not turned along with them: a
// gradient's points stay canvas coordinates, so a caller who wants the shading to follow the tilt
// must rotate them itself, as Casing does.
void Tilted(Easel& e, Point c, float w, float h, float angle, const Paint& paint) {
  const float cs = std::cos(angle), sn = std::sin(angle);
  auto at = [&](float u, float v) { return Point{c.x + u * cs - v * sn, c.y + u * sn + v * cs}; };
  Fill(e.canvas, Polygon({at(-w / 2, -h / 2), at(w / 2, -h / 2), at(w / 2, h / 2), at(-w / 2, h / 2)}), paint, 1.2f);
}

// The shaft starts at -0.1 s, which is the ring's centre at -0.22 s plus its radius of 0.12 s, so
// bow and shaft meet. Both bits hang from the shaft before its end at 0.38 s.
void Key(Easel& e, Point c, float s, Rgb t) {
  const Rgb gold = Mix({0.85f, 0.7f, 0.35f}, t, 0.2f);
  Fill(e.canvas, Ring({c.x - s * 0.22f, c.y}, s * 0.12f, s * 0.06f), Lit(c, s, gold), 1);
  Fill(e.canvas, Stroke({{c.x - s * 0.1f, c.y}, {c.x + s * 0.38f, c.y}}, s * 0.06f), Lit(c, s, gold), 1);
  for (float x : {0.26f, 0.36f}) Fill(e.canvas, Stroke({{c.x + s * x, c.y}, {c.x + s * x, c.y + s * 0.12f}}, s * 0.05f), Lit(c, s, gold), 1);
}

}  // namespace objects

namespace {

using objects::Key, objects::kMetal, objects::kPaper, objects::kWood, objects::Lit, objects::Thing, objects::Tilted;

// The tint goes unnamed because the lamp keeps its own warm colours, but the parameter must stay
// for the function to fit the table in Things. The glow goes down first so that the body lies over
// it, and the two wooden caps come last to cover the body's top and bottom edges.
void Lamp(Easel& e, Point c, float s, Rgb) {
  Glow(e.canvas, Circle(c, s * 0.2f), palette::kWarm, s * 0.6f, 0.6f);
  Fill(e.canvas, Ring({c.x, c.y - s * 0.32f}, s * 0.08f, s * 0.02f), Paint::Solid(kWood), 1);
  Fill(e.canvas, RoundRect({c.x - s * 0.2f, c.y - s * 0.26f, c.x + s * 0.2f, c.y + s * 0.26f}, s * 0.06f), Paint::Radial(c, s * 0.3f, {1, 0.96f, 0.8f}, palette::kWarm), 1.2f);
  Fill(e.canvas, RoundRect({c.x - s * 0.24f, c.y + s * 0.22f, c.x + s * 0.24f, c.y + s * 0.3f}, 2), Paint::Solid(kWood), 1);
  Fill(e.canvas, RoundRect({c.x - s * 0.24f, c.y - s * 0.3f, c.x + s * 0.24f, c.y - s * 0.23f}, 2), Paint::Solid(kWood), 1);
}

// Three fanned cards at -0.35, 0 and 0.35 radians and 0.18 s apart, the outer two sunk by 0.04 s
// so that the fan arches. Later cards lie over earlier ones.
void Tarot(Easel& e, Point c, float s, Rgb t) {
  for (int i = 0; i < 3; ++i) {
    const float a = -0.35f + 0.35f * static_cast<float>(i);
    const Point p{c.x + s * 0.18f * static_cast<float>(i - 1), c.y + std::abs(static_cast<float>(i - 1)) * s * 0.04f};
    // The pale card is larger than the face by 0.06 s both ways, which leaves an even border of
    // 0.03 s. Both need the same centre and angle, or the border turns crooked.
    Tilted(e, p, s * 0.36f, s * 0.58f, a, Paint::Solid(Lighter(t, 0.6f)));
    Tilted(e, p, s * 0.3f, s * 0.52f, a, Lit(p, s * 0.5f, Mix(t, palette::kDusk, 0.4f)));
    Fill(e.canvas, Circle(p, s * 0.07f), Paint::Solid(palette::kWarm, 0.9f), 1);
  }
}

// Paper and ink have fixed colours, so the tint is ignored. The angle goes to the strip alone; the
// two glyphs are placed by their own offsets, which need adjusting by hand if the tilt changes.
void Talisman(Easel& e, Point c, float s, Rgb) {
  Tilted(e, c, s * 0.32f, s * 0.8f, 0.12f, Paint::Linear({c.x, c.y - s * 0.4f}, {0.98f, 0.88f, 0.55f}, {c.x, c.y + s * 0.4f}, {0.85f, 0.66f, 0.35f}));
  DrawGlyph(e, "敕", {c.x - s * 0.03f, c.y - s * 0.15f}, s * 0.2f, Paint::Solid({0.7f, 0.1f, 0.1f}));
  DrawGlyph(e, "令", {c.x + s * 0.01f, c.y + s * 0.12f}, s * 0.2f, Paint::Solid({0.7f, 0.1f, 0.1f}));
}

// The darker sheet, shifted and turned a little further, shows as an edge behind the top one.
// Notice calls this too and puts its seal on the result, so moving the lines of writing here
// affects the notice as well.
void Paper(Easel& e, Point c, float s, Rgb t) {
  Tilted(e, {c.x + s * 0.04f, c.y + s * 0.03f}, s * 0.6f, s * 0.75f, -0.1f, Paint::Solid(Darker(kPaper, 0.2f)));
  Tilted(e, c, s * 0.6f, s * 0.75f, -0.05f, Lit(c, s, kPaper));
  // Each line rises by 0.02 s over a run of 0.42 s, a slope of about 0.05 that matches the top
  // sheet's tilt of -0.05. The sixth line stops at the middle, like the end of a paragraph.
  for (int i = 0; i < 6; ++i)
    Fill(e.canvas, Stroke({{c.x - s * 0.22f, c.y - s * 0.25f + s * 0.09f * static_cast<float>(i)}, {c.x + s * (i == 5 ? 0.0f : 0.2f), c.y - s * 0.27f + s * 0.09f * static_cast<float>(i)}}, s * 0.015f),
         Paint::Solid(Mix(palette::kInk, t, 0.3f), 0.6f), 1);
}

// The corner radius of 4 is in canvas units and does not grow with s, unlike the rest of the chip.
void Chip(Easel& e, Point c, float s, Rgb t) {
  Glow(e.canvas, RoundRect({c.x - s * 0.3f, c.y - s * 0.3f, c.x + s * 0.3f, c.y + s * 0.3f}, 4), t, s * 0.3f, 0.3f);
  // Seven pins a side, from -0.24 s to 0.24 s. They begin right at the body's edge at 0.3 s and
  // are drawn before it, so that the body hides their inner ends.
  for (int i = -3; i <= 3; ++i)
    for (float side : {-1.0f, 1.0f}) {
      // Here the side picks the top or bottom edge, and i moves the pin along it.
      Fill(e.canvas, Stroke({{c.x + s * 0.08f * static_cast<float>(i), c.y + side * s * 0.3f}, {c.x + s * 0.08f * static_cast<float>(i), c.y + side * s * 0.42f}}, s * 0.03f), Paint::Solid(kMetal), 1);
      // The same pin with the axes swapped, for the left and right edges.
      Fill(e.canvas, Stroke({{c.x + side * s * 0.3f, c.y + s * 0.08f * static_cast<float>(i)}, {c.x + side * s * 0.42f, c.y + s * 0.08f * static_cast<float>(i)}}, s * 0.03f), Paint::Solid(kMetal), 1);
    }
  // The body has a fixed dark colour; the tint shows in the glow and in the ring at its centre.
  Fill(e.canvas, RoundRect({c.x - s * 0.3f, c.y - s * 0.3f, c.x + s * 0.3f, c.y + s * 0.3f}, 4), Lit(c, s, {0.18f, 0.2f, 0.26f}), 1);
  Fill(e.canvas, Ring(c, s * 0.1f, s * 0.03f), Paint::Solid(t), 1);
}

// Rows of three, two and three scales. The odd row is shifted by 0.1 s, half the 0.2 s between
// neighbours, so its scales sit in the gaps of the rows beside it.
void Scale(Easel& e, Point c, float s, Rgb t) {
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3 - (row % 2); ++col) {
      // Rows are 0.16 s apart, while a scale reaches 0.1 s above its point and 0.14 s below. Each
      // row therefore covers the tips of the one above by 0.08 s, which depends on drawing from
      // top to bottom.
      const Point p{c.x + s * (0.2f * static_cast<float>(col) - 0.2f + (row % 2) * 0.1f), c.y + s * (0.16f * static_cast<float>(row) - 0.16f)};
      Fill(e.canvas, Blob({{p.x - s * 0.12f, p.y - s * 0.05f}, {p.x, p.y - s * 0.1f}, {p.x + s * 0.12f, p.y - s * 0.05f}, {p.x, p.y + s * 0.14f}}),
           Paint::Radial({p.x - s * 0.04f, p.y - s * 0.04f}, s * 0.16f, Lighter(t, 0.5f), Darker(t, 0.3f)), 1.2f);
    }
}

// The curve's points serve twice: as the branch itself, tapering from 0.06 s to 0.015 s, and as
// the places where twigs and leaves grow, so these stay attached if the curve is changed.
void Branch(Easel& e, Point c, float s, Rgb t) {
  const auto line = Bezier({c.x - s * 0.4f, c.y + s * 0.3f}, {c.x - s * 0.1f, c.y + s * 0.1f}, {c.x + s * 0.1f, c.y - s * 0.1f}, {c.x + s * 0.4f, c.y - s * 0.35f}, 16);
  Fill(e.canvas, Stroke(line, s * 0.06f, s * 0.015f), Paint::Solid(kWood), 1.2f);
  // Picks points 4, 8 and 12, leaving both ends bare. The curve must keep more than 12 points for
  // these indices to hold.
  for (int i = 4; i < 16; i += 4) {
    const Point p = line[static_cast<size_t>(i)];
    // i % 8 is 4, 0, 4 in turn, so the twig's end lies 0.06 s above its root, then 0.02 s below,
    // then 0.06 s above again.
    Fill(e.canvas, Stroke({p, {p.x + s * 0.12f, p.y + s * 0.02f - static_cast<float>(i % 8) * s * 0.02f}}, s * 0.025f, s * 0.005f), Paint::Solid(kWood), 1);
    Fill(e.canvas, RotatedEllipse({p.x - s * 0.05f, p.y - s * 0.06f}, s * 0.06f, s * 0.025f, -0.8f), Paint::Solid(Mix(t, {0.5f, 0.45f, 0.3f}, 0.5f)), 1);
  }
}

// Painted from the back forwards: the saucer, the handle, then the bowl, which covers the handle's
// inner half because the ring is centred on the bowl's rim at 0.25 s.
void Cup(Easel& e, Point c, float s, Rgb t) {
  Fill(e.canvas, Ellipse({c.x, c.y + s * 0.22f}, s * 0.38f, s * 0.08f), Lit(c, s, {0.92f, 0.92f, 0.97f}), 1.2f);
  Fill(e.canvas, Ring({c.x + s * 0.25f, c.y}, s * 0.08f, s * 0.035f), Paint::Solid({0.9f, 0.9f, 0.95f}), 1);
  Fill(e.canvas, Blob({{c.x - s * 0.25f, c.y - s * 0.12f}, {c.x + s * 0.25f, c.y - s * 0.12f}, {c.x + s * 0.18f, c.y + s * 0.15f}, {c.x - s * 0.18f, c.y + s * 0.15f}}),
       Lit(c, s * 0.6f, {0.95f, 0.95f, 1}), 1.2f);
  // The drink's surface sits at the height of the rim and is 0.01 s narrower on each side, so a
  // thin edge of the cup remains around it.
  Fill(e.canvas, Ellipse({c.x, c.y - s * 0.12f}, s * 0.24f, s * 0.05f), Paint::Solid(Mix({0.55f, 0.35f, 0.2f}, t, 0.2f)), 1);
  // Only the starting points differ, by 0.1 s. Both threads share the remaining control points and
  // so join at the top.
  for (int i = 0; i < 2; ++i)  // a thread of steam long gone cold
    Fill(e.canvas, Stroke(Bezier({c.x - s * 0.05f + static_cast<float>(i) * s * 0.1f, c.y - s * 0.2f}, {c.x - s * 0.12f, c.y - s * 0.3f}, {c.x + s * 0.08f, c.y - s * 0.38f}, {c.x, c.y - s * 0.48f}, 10), s * 0.015f, 0.5f),
         Paint::Solid({1, 1, 1}, 0.25f), 2);
}

// Print and picture share the angle 0.08 to keep their edges parallel. The picture is raised by
// 0.03 s, which leaves a margin of 0.05 s above it and 0.11 s below, as on an instant print.
void Photo(Easel& e, Point c, float s, Rgb t) {
  Tilted(e, c, s * 0.7f, s * 0.56f, 0.08f, Paint::Solid({0.95f, 0.93f, 0.88f}));
  Tilted(e, {c.x, c.y - s * 0.03f}, s * 0.6f, s * 0.4f, 0.08f, Paint::Linear({c.x, c.y - s * 0.2f}, Mix(t, palette::kWarm, 0.5f), {c.x, c.y + s * 0.2f}, Darker(t, 0.4f)));
  // Two dim figures, each a head and a body joined into one shape so that a single translucent
  // fill paints both.
  for (float x : {-0.12f, 0.1f}) Fill(e.canvas, Union(Circle({c.x + s * x, c.y - s * 0.08f}, s * 0.045f), Ellipse({c.x + s * x, c.y + s * 0.06f}, s * 0.07f, s * 0.09f)), Paint::Solid(palette::kInk, 0.6f), 1.5f);
}

// The three faces meet at the near corner, (0, 0.05 s) from the centre, and repeat each other's
// edge points exactly. Move a shared corner in one polygon and it must move in the others, or a
// gap opens between faces.
void Box(Easel& e, Point c, float s, Rgb t) {
  Fill(e.canvas, Polygon({{c.x - s * 0.35f, c.y - s * 0.1f}, {c.x, c.y - s * 0.25f}, {c.x + s * 0.35f, c.y - s * 0.1f}, {c.x, c.y + s * 0.05f}}), Paint::Solid(Lighter(Mix(kWood, t, 0.3f), 0.3f)), 1);
  // The left face has the plain mixed colour, the top a lighter one and the right a darker one, so
  // the light seems to come from the upper left as it does in Lit.
  Fill(e.canvas, Polygon({{c.x - s * 0.35f, c.y - s * 0.1f}, {c.x, c.y + s * 0.05f}, {c.x, c.y + s * 0.38f}, {c.x - s * 0.35f, c.y + s * 0.22f}}), Paint::Solid(Mix(kWood, t, 0.3f)), 1);
  Fill(e.canvas, Polygon({{c.x + s * 0.35f, c.y - s * 0.1f}, {c.x, c.y + s * 0.05f}, {c.x, c.y + s * 0.38f}, {c.x + s * 0.35f, c.y + s * 0.22f}}), Paint::Solid(Darker(Mix(kWood, t, 0.3f), 0.35f)), 1);
  // The two bars of the cross are joined before filling. At 0.9 opacity, separate fills would
  // leave a stronger patch where they overlap.
  Fill(e.canvas, Union(RoundRect({c.x - s * 0.2f, c.y + s * 0.1f, c.x - s * 0.12f, c.y + s * 0.22f}, 1), RoundRect({c.x - s * 0.25f, c.y + s * 0.13f, c.x - s * 0.07f, c.y + s * 0.19f}, 1)),
       Paint::Solid({0.85f, 0.25f, 0.25f}, 0.9f), 1);
}

// Body and neck overlap between -0.1 s and the centre, so they are united first; filled one by
// one, the translucent glass would look denser there. Both gradient points have y 0, which makes
// the colour change from left to right only.
void Bottle(Easel& e, Point c, float s, Rgb t) {
  Fill(e.canvas, Union(RoundRect({c.x - s * 0.2f, c.y - s * 0.1f, c.x + s * 0.2f, c.y + s * 0.38f}, s * 0.08f), RoundRect({c.x - s * 0.07f, c.y - s * 0.35f, c.x + s * 0.07f, c.y}, s * 0.02f)),
       Paint::Linear({c.x - s * 0.2f, 0}, Mix(t, {1, 1, 1}, 0.4f), {c.x + s * 0.2f, 0}, Darker(t, 0.3f), 0.75f, 0.75f), 1.2f);
  // The stopper reaches down to -0.32 s, past the neck's top at -0.35 s, so no gap shows between
  // them.
  Fill(e.canvas, RoundRect({c.x - s * 0.08f, c.y - s * 0.42f, c.x + s * 0.08f, c.y - s * 0.32f}, 2), Paint::Solid(kWood), 1);
  // The liquid keeps 0.03 s away from the glass at the sides and bottom, and the streak of light
  // is drawn after it so as to shine over both.
  Fill(e.canvas, RoundRect({c.x - s * 0.17f, c.y + s * 0.1f, c.x + s * 0.17f, c.y + s * 0.35f}, s * 0.06f), Paint::Solid(t, 0.6f), 1);
  Fill(e.canvas, Stroke({{c.x - s * 0.12f, c.y - s * 0.05f}, {c.x - s * 0.12f, c.y + s * 0.25f}}, s * 0.03f), Paint::Solid({1, 1, 1}, 0.4f), 1.5f);
}

// The blade points upwards, its gradient running across the 0.1 s of its width so that one edge
// gleams.
void Blade(Easel& e, Point c, float s, Rgb t) {
  Fill(e.canvas, Polygon({{c.x - s * 0.05f, c.y + s * 0.2f}, {c.x - s * 0.05f, c.y - s * 0.35f}, {c.x, c.y - s * 0.45f}, {c.x + s * 0.05f, c.y - s * 0.35f}, {c.x + s * 0.05f, c.y + s * 0.2f}}),
       Paint::Linear({c.x - s * 0.05f, 0}, {0.95f, 0.96f, 1}, {c.x + s * 0.05f, 0}, Mix(kMetal, t, 0.3f)), 1);
  // The guard starts at 0.18 s and hides the blade's square foot at 0.2 s; the grip then begins
  // where the guard ends, at 0.24 s.
  Fill(e.canvas, RoundRect({c.x - s * 0.18f, c.y + s * 0.18f, c.x + s * 0.18f, c.y + s * 0.24f}, 2), Paint::Solid(Mix({0.8f, 0.65f, 0.3f}, t, 0.3f)), 1);
  Fill(e.canvas, RoundRect({c.x - s * 0.035f, c.y + s * 0.24f, c.x + s * 0.035f, c.y + s * 0.44f}, 2), Paint::Solid(kWood), 1);
}

void DoorThing(Easel& e, Point c, float s, Rgb t) {
  // Glow, frame, leaf, light and knob all take their place from these bounds, so the door can be
  // resized here alone.
  const Bounds d{c.x - s * 0.25f, c.y - s * 0.42f, c.x + s * 0.25f, c.y + s * 0.42f};
  Glow(e.canvas, RoundRect(d, 3), t, s * 0.3f, 0.3f);
  // The frame is the same rectangle grown by 0.03 s and filled whole. The leaf must follow it,
  // leaving just the rim in sight.
  Fill(e.canvas, RoundRect(d.Grown(s * 0.03f), 3), Paint::Solid(Darker(kWood, 0.3f)), 1);
  Fill(e.canvas, RoundRect(d, 3), Lit(c, s, Mix(kWood, t, 0.3f)), 1);
  // A wedge of light along the left edge, 0.14 s wide at the foot and narrowing to a point near
  // the top.
  Fill(e.canvas, Polygon({{d.x0, d.y1}, {d.x0 + s * 0.12f, d.y0 + s * 0.05f}, {d.x0 + s * 0.14f, d.y1}}), Paint::Solid(Lighter(t, 0.4f), 0.7f), 2);
  Fill(e.canvas, Circle({d.x1 - s * 0.08f, c.y}, s * 0.03f), Paint::Solid(palette::kWarm), 1);
}

// Case, face, marks and hands are stacked in that order. The face is 0.07 s smaller than the case,
// which leaves the metal rim.
void Clock(Easel& e, Point c, float s, Rgb t) {
  Fill(e.canvas, Circle(c, s * 0.4f), Lit(c, s, Mix({0.8f, 0.65f, 0.35f}, t, 0.3f)), 1);
  Fill(e.canvas, Circle(c, s * 0.33f), Paint::Radial(c, s * 0.35f, {0.98f, 0.96f, 0.9f}, Mix(kPaper, t, 0.3f)), 1);
  for (int i = 0; i < 12; ++i) {
    // 0.5236 is a twelfth of a full turn in radians, so the marks stand 30 degrees apart. At 0.27
    // s from the centre they lie well within the face's 0.33 s.
    const float a = static_cast<float>(i) * 0.5236f;
    Fill(e.canvas, Circle({c.x + std::cos(a) * s * 0.27f, c.y + std::sin(a) * s * 0.27f}, s * 0.015f), Paint::Solid(palette::kInk, 0.8f), 1);
  }
  // The shorter, thicker hand is about 0.19 s long and the other about 0.23 s. Both are fixed, so
  // the clock shows the same time wherever it is painted.
  Fill(e.canvas, Stroke({c, {c.x + s * 0.12f, c.y - s * 0.15f}}, s * 0.03f), Paint::Solid(palette::kInk), 1);
  Fill(e.canvas, Stroke({c, {c.x - s * 0.05f, c.y + s * 0.22f}}, s * 0.02f), Paint::Solid(palette::kInk), 1);
}

// The headboard comes first and the mattress laps over it by 0.02 s, joining the two.
void Bed(Easel& e, Point c, float s, Rgb t) {
  Fill(e.canvas, RoundRect({c.x - s * 0.45f, c.y - s * 0.3f, c.x - s * 0.4f, c.y + s * 0.25f}, 2), Paint::Solid(kMetal), 1);
  Fill(e.canvas, RoundRect({c.x - s * 0.42f, c.y - s * 0.05f, c.x + s * 0.45f, c.y + s * 0.1f}, s * 0.04f), Lit(c, s, Lighter(t, 0.5f)), 1.2f);
  Fill(e.canvas, RoundRect({c.x - s * 0.38f, c.y - s * 0.15f, c.x - s * 0.15f, c.y - s * 0.03f}, s * 0.05f), Paint::Solid({0.95f, 0.95f, 1}), 1.2f);
  // The legs run from the mattress's lower edge at 0.1 s to 0.25 s, the same floor level the
  // headboard reaches.
  for (float x : {-0.38f, 0.4f}) Fill(e.canvas, RoundRect({c.x + s * x, c.y + s * 0.1f, c.x + s * (x + 0.04f), c.y + s * 0.25f}, 1), Paint::Solid(kMetal), 1);
}

// The coin is gold whatever the tint, which is why that parameter has no name. The square hole is
// a darker patch painted on, not a cut, so what lies behind does not show through it.
void Coin(Easel& e, Point c, float s, Rgb) {
  const Rgb gold{0.85f, 0.68f, 0.3f};
  Fill(e.canvas, Circle(c, s * 0.3f), Paint::Radial({c.x - s * 0.1f, c.y - s * 0.1f}, s * 0.4f, Lighter(gold, 0.4f), Darker(gold, 0.3f)), 1);
  Fill(e.canvas, RoundRect({c.x - s * 0.08f, c.y - s * 0.08f, c.x + s * 0.08f, c.y + s * 0.08f}, 1), Paint::Solid(Darker(gold, 0.5f)), 1);
}

// Every step is a slab reaching to the same right edge at 0.42 s. Each starts 0.13 s further right
// than the one below and 0.12 s higher, exactly a slab's height, so the slabs stack without gaps.
void Stairs(Easel& e, Point c, float s, Rgb t) {
  for (int i = 0; i < 6; ++i) {
    const float x = c.x - s * 0.4f + s * 0.13f * static_cast<float>(i), y = c.y + s * 0.35f - s * 0.12f * static_cast<float>(i);
    // The mix with dusk grows from 0 on the lowest step to 0.5 on the sixth, letting the flight
    // fade as it climbs.
    Fill(e.canvas, RoundRect({x, y - s * 0.12f, c.x + s * 0.42f, y}, 1), Paint::Solid(Mix(Lighter(t, 0.3f), palette::kDusk, 0.1f * static_cast<float>(i))), 1);
    Fill(e.canvas, RoundRect({x, y - s * 0.12f, c.x + s * 0.42f, y - s * 0.1f}, 0), Paint::Solid(Lighter(t, 0.6f), 0.7f), 1);
  }
}

// Flat folds told apart by shade: the wings are lightened by 0.5 and 0.3, the body by 0.15. The
// body is drawn last to cover the points where the wings meet it.
void Crane(Easel& e, Point c, float s, Rgb t) {
  Fill(e.canvas, Polygon({{c.x - s * 0.4f, c.y - s * 0.25f}, {c.x, c.y + s * 0.05f}, {c.x - s * 0.05f, c.y + s * 0.2f}}), Lit(c, s, Lighter(t, 0.5f)), 1);
  Fill(e.canvas, Polygon({{c.x + s * 0.35f, c.y - s * 0.3f}, {c.x + s * 0.02f, c.y + s * 0.05f}, {c.x + s * 0.08f, c.y + s * 0.18f}}), Lit(c, s, Lighter(t, 0.3f)), 1);
  Fill(e.canvas, Polygon({{c.x - s * 0.3f, c.y + s * 0.15f}, {c.x + s * 0.35f, c.y + s * 0.12f}, {c.x + s * 0.05f, c.y + s * 0.28f}}), Paint::Solid(Lighter(t, 0.15f)), 1);
}

// The tint takes only a fifth of the colour, so the heart stays red under any of them.
void Heart(Easel& e, Point c, float s, Rgb t) {
  const Rgb red = Mix({0.85f, 0.2f, 0.3f}, t, 0.2f);
  Glow(e.canvas, Circle(c, s * 0.25f), red, s * 0.3f, 0.35f);
  // The points start at the dip between the lobes and go round clockwise. Left and right mirror
  // each other, so a change on one side needs its twin on the other.
  Fill(e.canvas, Blob({{c.x, c.y - s * 0.15f}, {c.x + s * 0.2f, c.y - s * 0.32f}, {c.x + s * 0.36f, c.y - s * 0.1f}, {c.x, c.y + s * 0.32f}, {c.x - s * 0.36f, c.y - s * 0.1f}, {c.x - s * 0.2f, c.y - s * 0.32f}}),
       Paint::Radial({c.x - s * 0.1f, c.y - s * 0.15f}, s * 0.5f, Lighter(red, 0.4f), Darker(red, 0.4f)), 1.2f);
}

// Each layer lies inside the one before, from white to iris to pupil, so the order matters. The
// iris's radius of 0.17 s is kept below the white's half height of 0.2 s, or it would spill over
// the lids.
void Eye(Easel& e, Point c, float s, Rgb t) {
  Fill(e.canvas, Ellipse(c, s * 0.42f, s * 0.2f), Paint::Solid({0.95f, 0.94f, 0.97f}), 1.2f);
  Fill(e.canvas, Circle(c, s * 0.17f), Paint::Radial(c, s * 0.17f, Lighter(t, 0.3f), Darker(t, 0.5f)), 1);
  Fill(e.canvas, Circle(c, s * 0.07f), Paint::Solid(palette::kInk), 1);
  // The glint sits up and to the left and is drawn last, since it overlaps the pupil's edge.
  Fill(e.canvas, Circle({c.x - s * 0.05f, c.y - s * 0.05f}, s * 0.03f), Paint::Solid({1, 1, 1}), 1);
}

void SunThing(Easel& e, Point c, float s, Rgb t) {
  const Rgb sun = Mix({1, 0.65f, 0.25f}, t, 0.2f);
  Glow(e.canvas, Circle(c, s * 0.22f), sun, s * 0.35f, 0.5f);
  for (int i = 0; i < 12; ++i) {
    const float a = static_cast<float>(i) * 0.5236f;
    // Rays run from 0.27 s to 0.42 s and narrow outwards. They start 0.05 s beyond the disc's edge
    // at 0.22 s, which keeps a dark gap around it.
    Fill(e.canvas, Stroke({{c.x + std::cos(a) * s * 0.27f, c.y + std::sin(a) * s * 0.27f}, {c.x + std::cos(a) * s * 0.42f, c.y + std::sin(a) * s * 0.42f}}, s * 0.05f, 1), Paint::Solid(sun), 1);
  }
  Fill(e.canvas, Circle(c, s * 0.22f), Paint::Radial(c, s * 0.22f, {1, 0.95f, 0.75f}, sun), 1);
}

// The glow comes from the full disc, so it also fills the hollow of the crescent.
void Moon(Easel& e, Point c, float s, Rgb t) {
  Glow(e.canvas, Circle(c, s * 0.3f), Mix(palette::kMoon, t, 0.3f), s * 0.3f, 0.35f);
  // The disc that is cut away has its centre about 0.16 s off, up and to the right, and a radius
  // of 0.26 s. It passes the moon's edge on that side and leaves a crescent about 0.2 s thick at
  // the lower left.
  Fill(e.canvas, Minus(Circle(c, s * 0.3f), Circle({c.x + s * 0.14f, c.y - s * 0.08f}, s * 0.26f)), Paint::Solid(Mix(palette::kMoon, t, 0.2f)), 1.2f);
}

// The roof is painted first and the walls start at -0.08 s, above the eaves at -0.05 s, so that
// the two overlap instead of leaving a seam.
void House(Easel& e, Point c, float s, Rgb t) {
  Fill(e.canvas, Polygon({{c.x - s * 0.42f, c.y - s * 0.05f}, {c.x, c.y - s * 0.4f}, {c.x + s * 0.42f, c.y - s * 0.05f}}), Paint::Solid(Darker(Mix(kWood, t, 0.3f), 0.3f)), 1.2f);
  Fill(e.canvas, RoundRect({c.x - s * 0.33f, c.y - s * 0.08f, c.x + s * 0.33f, c.y + s * 0.35f}, 2), Lit(c, s, Mix(kPaper, t, 0.4f)), 1);
  Fill(e.canvas, RoundRect({c.x - s * 0.08f, c.y + s * 0.1f, c.x + s * 0.08f, c.y + s * 0.35f}, 2), Paint::Solid(Darker(kWood, 0.2f)), 1);
  // The window's halo goes over the wall but under the pane, which keeps the pane's own edge
  // crisp.
  Glow(e.canvas, RoundRect({c.x + s * 0.14f, c.y, c.x + s * 0.26f, c.y + s * 0.1f}, 1), palette::kWarm, s * 0.1f, 0.4f);
  Fill(e.canvas, RoundRect({c.x + s * 0.14f, c.y, c.x + s * 0.26f, c.y + s * 0.1f}, 1), Paint::Solid(palette::kWarm), 1);
}

// Needle and barrel lie on the same diagonal through c, each point having its x and y offsets
// equal and opposite. Keep that when moving an end, or the barrel slips off the needle's line.
void Needle(Easel& e, Point c, float s, Rgb t) {
  Fill(e.canvas, Stroke({{c.x - s * 0.35f, c.y + s * 0.35f}, {c.x + s * 0.38f, c.y - s * 0.38f}}, s * 0.05f, 0.5f), Paint::Solid(kMetal), 1);
  Fill(e.canvas, Stroke({{c.x - s * 0.3f, c.y + s * 0.3f}, {c.x - s * 0.05f, c.y + s * 0.05f}}, s * 0.12f), Paint::Solid(Mix(t, {0.4f, 0.8f, 0.4f}, 0.5f), 0.8f), 1);
}

// The whole pill is painted pale, then part of it again in the tint. Both fills must use the same
// ellipse for their edges to agree.
void Pill(Easel& e, Point c, float s, Rgb t) {
  Fill(e.canvas, RotatedEllipse(c, s * 0.35f, s * 0.14f, -0.6f), Paint::Solid({0.95f, 0.95f, 0.98f}), 1.2f);
  // The polygon takes away the upper right of the ellipse. Its slanting edge passes about 0.07 s
  // to the lower left of the centre, so the coloured end is somewhat the smaller one.
  Fill(e.canvas, Minus(RotatedEllipse(c, s * 0.35f, s * 0.14f, -0.6f), Polygon({{c.x - s, c.y - s * 1.2f}, {c.x + s * 0.7f, c.y + s * 1.05f}, {c.x + s, c.y + s}, {c.x + s, c.y - s}})), Paint::Solid(t), 1.2f);
}

// The strip of pages ends at 0.3 s, short of the cover's edge at 0.32 s, so a line of cover still
// frames it.
void Book(Easel& e, Point c, float s, Rgb t) {
  Fill(e.canvas, RoundRect({c.x - s * 0.32f, c.y - s * 0.4f, c.x + s * 0.32f, c.y + s * 0.4f}, 3), Lit(c, s, Mix(t, kWood, 0.4f)), 1);
  Fill(e.canvas, RoundRect({c.x + s * 0.24f, c.y - s * 0.36f, c.x + s * 0.3f, c.y + s * 0.36f}, 1), Paint::Solid(kPaper), 1);
  Fill(e.canvas, RoundRect({c.x - s * 0.18f, c.y - s * 0.2f, c.x + s * 0.14f, c.y - s * 0.1f}, 1), Paint::Solid(Lighter(t, 0.5f), 0.8f), 1);
}

// The stem is painted first and ends at -0.05 s, beneath the flower's centre, which covers its
// tip.
void Flower(Easel& e, Point c, float s, Rgb t) {
  Fill(e.canvas, Stroke(Bezier({c.x, c.y + s * 0.45f}, {c.x - s * 0.05f, c.y + s * 0.2f}, {c.x + s * 0.05f, c.y + s * 0.1f}, {c.x, c.y - s * 0.05f}, 10), s * 0.03f), Paint::Solid({0.3f, 0.45f, 0.3f}), 1);
  for (int i = 0; i < 6; ++i) {
    // 1.047 is a sixth of a full turn. The same angle sets where a petal lies and how it is
    // turned, so that the petals spread outwards from the centre.
    const float a = static_cast<float>(i) * 1.047f;
    Fill(e.canvas, RotatedEllipse({c.x + std::cos(a) * s * 0.13f, c.y - s * 0.1f + std::sin(a) * s * 0.13f}, s * 0.12f, s * 0.06f, a), Paint::Solid(Lighter(t, 0.3f), 0.9f), 1);
  }
  Fill(e.canvas, Circle({c.x, c.y - s * 0.1f}, s * 0.06f), Paint::Solid(palette::kWarm), 1);
}

// A fox mask, white and smiling, its eyes and cheeks painted red.
void Mask(Easel& e, Point c, float s, Rgb t) {
  // The tint has a small share here, so the painted marks stay red on any mask.
  const Rgb red = Mix({0.82f, 0.16f, 0.18f}, t, 0.15f);
  // The cord is drawn before the face, which hides its lower end behind the forehead.
  Fill(e.canvas, Stroke({{c.x, c.y - s * 0.5f}, {c.x, c.y - s * 0.2f}}, s * 0.01f), Paint::Solid(red, 0.8f), 1);
  // The outline runs from the chin up the right side, over the two ears, which peak at 0.3 s out
  // and 0.42 s up, and down the left side. The right and left points mirror each other.
  Fill(e.canvas, Blob({{c.x, c.y + s * 0.36f}, {c.x + s * 0.18f, c.y + s * 0.12f}, {c.x + s * 0.3f, c.y - s * 0.1f}, {c.x + s * 0.3f, c.y - s * 0.42f}, {c.x + s * 0.12f, c.y - s * 0.24f},
                      {c.x - s * 0.12f, c.y - s * 0.24f}, {c.x - s * 0.3f, c.y - s * 0.42f}, {c.x - s * 0.3f, c.y - s * 0.1f}, {c.x - s * 0.18f, c.y + s * 0.12f}}),
       Paint::Radial({c.x - s * 0.08f, c.y - s * 0.12f}, s * 0.55f, {1, 0.98f, 0.95f}, Mix(kPaper, t, 0.35f)), 1.2f);
  for (float side : {-1.0f, 1.0f}) {
    auto at = [&](float x, float y) { return Point{c.x + side * s * x, c.y + s * y}; };  // mirrored for each side
    Fill(e.canvas, Polygon({at(0.25f, -0.33f), at(0.15f, -0.21f), at(0.25f, -0.17f)}), Paint::Solid(red, 0.85f), 1.5f);
    Fill(e.canvas, Stroke(Bezier(at(0.05f, -0.05f), at(0.1f, -0.1f), at(0.16f, -0.1f), at(0.22f, -0.13f), 8), s * 0.045f, s * 0.01f), Paint::Solid(red), 1);
    // The helper mirrors positions but not angles, so the slant of the eye must change its sign
    // with the side; without that both eyes would lean the same way.
    Fill(e.canvas, RotatedEllipse(at(0.12f, -0.04f), s * 0.055f, s * 0.014f, -side * 0.35f), Paint::Solid(palette::kInk), 1);
    Fill(e.canvas, Circle(at(0.05f, -0.17f), s * 0.018f), Paint::Solid(red), 1);
  }
  Fill(e.canvas, Ellipse({c.x, c.y + s * 0.3f}, s * 0.035f, s * 0.025f), Paint::Solid(palette::kInk), 1);
  Fill(e.canvas, Stroke(Bezier({c.x - s * 0.1f, c.y + s * 0.14f}, {c.x - s * 0.04f, c.y + s * 0.2f}, {c.x + s * 0.04f, c.y + s * 0.2f}, {c.x + s * 0.1f, c.y + s * 0.14f}, 10), s * 0.014f), Paint::Solid(red), 1);
}

// A toothed wheel of `teeth` cogs around a rim of radius r, with its axle's hole.
Shape Cogwheel(Point p, float r, int teeth) {
  std::vector<Point> outline;
  // Each tooth owns one step of the circle, so the count must be above zero. With 14 teeth a step
  // is about 0.449 radians, or 25.7 degrees, and the outline gets 56 corners.
  const float step = 6.2832f / static_cast<float>(teeth);
  for (int i = 0; i < teeth; ++i)
    for (auto [at, reach] : {std::pair{-0.3f, 0.8f}, std::pair{-0.17f, 1.0f}, std::pair{0.17f, 1.0f}, std::pair{0.3f, 0.8f}}) {
      // The offsets are parts of a step around the tooth's middle: it rises from 0.8 r at -0.3 to
      // the full radius at -0.17 and falls again from 0.17 to 0.3. The remaining 0.4 of a step is
      // the gap before the next tooth.
      const float a = step * (static_cast<float>(i) + at);
      outline.push_back({p.x + std::cos(a) * r * reach, p.y + std::sin(a) * r * reach});
    }
  // The axle's hole is cut out of the shape, so whatever was painted behind the wheel shows
  // through it.
  return Minus(Polygon(std::move(outline)), Circle(p, r * 0.18f));
}

// Two wheels of a broken works; a shred of hot light caught between the teeth.
void Gear(Easel& e, Point c, float s, Rgb t) {
  const Rgb brass = Mix({0.78f, 0.6f, 0.36f}, t, 0.25f);
  // The centres are about 0.47 s apart while the radii add up to 0.53 s, so the teeth reach into
  // each other. The small wheel's tips come to about 0.30 s from the big one's centre, just short
  // of the bottom of its gaps at 0.288 s. Change a radius and this distance must change too.
  const Point big{c.x - s * 0.08f, c.y + s * 0.04f}, small{c.x + s * 0.27f, c.y - s * 0.27f};
  // The small wheel is drawn first, leaving the big one on top where the teeth overlap.
  Fill(e.canvas, Cogwheel(small, s * 0.17f, 9), Lit(small, s * 0.4f, Darker(brass, 0.25f)), 1.2f);
  Fill(e.canvas, Cogwheel(big, s * 0.36f, 14), Lit(big, s * 0.8f, brass), 1.2f);
  Fill(e.canvas, Ring(big, s * 0.2f, s * 0.06f), Paint::Solid(Darker(brass, 0.3f), 0.6f), 1);
  // About 0.35 s from the big wheel's centre, between the bottom of its gaps at 0.288 s and its
  // tips at 0.36 s, on the side facing the small wheel.
  const Point hot{big.x + s * 0.25f, big.y - s * 0.24f};
  Glow(e.canvas, Circle(hot, s * 0.03f), palette::kWarm, s * 0.18f, 0.8f);
  Fill(e.canvas, Circle(hot, s * 0.03f), Paint::Solid({1, 0.95f, 0.8f}), 1);
}

// A feather standing in the sand, burning at its tip and never burning down.
void Feather(Easel& e, Point c, float s, Rgb t) {
  // The curve must yield at least 17 points, as the loop below reads indices 0 to 16.
  const auto spine = Bezier({c.x - s * 0.22f, c.y + s * 0.42f}, {c.x - s * 0.1f, c.y + s * 0.1f}, {c.x + s * 0.02f, c.y - s * 0.15f}, {c.x + s * 0.22f, c.y - s * 0.34f}, 16);
  std::vector<Point> vane;
  for (int side : {1, -1})
    for (int i = 0; i <= 16; ++i) {
      // One side is walked from base to tip and the other back from tip to base, so the 34 points
      // form a single closed loop. Walking both the same way would make the outline cross itself.
      const size_t k = static_cast<size_t>(side > 0 ? i : 16 - i);
      // The neighbours before and after p give the direction of the spine there. At either end the
      // missing neighbour is replaced by p itself, which keeps the index in range.
      const Point p = spine[k], q = spine[std::min<size_t>(k + 1, 16)], o = spine[k > 0 ? k - 1 : 0];
      // The lower limit on the length avoids a division by zero should the neighbours coincide.
      const float dx = q.x - o.x, dy = q.y - o.y, len = std::max(std::hypot(dx, dy), 1e-3f);
      // The first fifth has no width and stays a bare quill. From there half a sine wave swells to
      // 0.12 s at u 0.6 and closes again at the tip; at k 10, u is 0.625 and the width about 0.119
      // s. The second side is a fifth narrower, so the feather is not quite even.
      const float u = static_cast<float>(k) / 16, width = u < 0.2f ? 0 : s * 0.12f * std::sin(3.1416f * (u - 0.2f) / 0.8f) * (side > 0 ? 1.0f : 0.8f);
      // Steps away from the spine at a right angle to its direction, to one side or the other by
      // the sign.
      vane.push_back({p.x - dy / len * width * static_cast<float>(side), p.y + dx / len * width * static_cast<float>(side)});
    }
  Fill(e.canvas, Polygon(vane), Paint::Linear(spine.front(), Mix(kPaper, t, 0.3f), spine.back(), Mix(palette::kWarm, {1, 0.4f, 0.2f}, 0.3f)), 1.5f);
  Fill(e.canvas, Stroke(spine, s * 0.02f, s * 0.008f), Paint::Solid(Lighter(kPaper, 0.4f)), 1);
  // The flame is set from a point 0.04 s below the spine's end and painted last, so it covers the
  // tip.
  objects::Flame(e, {spine.back().x, spine.back().y + s * 0.04f}, s * 0.26f, Mix(palette::kWarm, {1, 0.45f, 0.2f}, 0.4f));
}

// A briefcase dropped on the steps, an unfinished report slipping out of it.
void Briefcase(Easel& e, Point c, float s, Rgb t) {
  const Rgb leather = Mix({0.4f, 0.25f, 0.17f}, t, 0.2f), brass = Mix({0.85f, 0.7f, 0.38f}, t, 0.2f);
  // The sheets come before the case, whose top edge at -0.13 s then hides their lower parts and
  // makes them seem to stick out of it.
  Tilted(e, {c.x + s * 0.12f, c.y - s * 0.12f}, s * 0.34f, s * 0.26f, 0.25f, Paint::Solid(kPaper));
  Tilted(e, {c.x + s * 0.2f, c.y - s * 0.08f}, s * 0.3f, s * 0.24f, 0.45f, Paint::Solid(Darker(kPaper, 0.1f)));
  // The handle's ends lie at -0.12 s, just inside the case, which is painted over them.
  Fill(e.canvas, Stroke(Bezier({c.x - s * 0.14f, c.y - s * 0.12f}, {c.x - s * 0.12f, c.y - s * 0.3f}, {c.x + s * 0.12f, c.y - s * 0.3f}, {c.x + s * 0.14f, c.y - s * 0.12f}, 12), s * 0.045f),
       Paint::Solid(Darker(leather, 0.3f)), 1);
  Fill(e.canvas, RoundRect({c.x - s * 0.4f, c.y - s * 0.13f, c.x + s * 0.4f, c.y + s * 0.34f}, s * 0.05f), Lit(c, s, leather), 1.2f);
  Fill(e.canvas, Stroke({{c.x - s * 0.4f, c.y - s * 0.01f}, {c.x + s * 0.4f, c.y - s * 0.01f}}, s * 0.012f), Paint::Solid(Darker(leather, 0.45f)), 1);
  // The clasps are centred on the lid's seam at -0.01 s, reaching 0.04 s above and below it; move
  // the seam and they must follow.
  for (float x : {-0.24f, 0.24f}) Fill(e.canvas, RoundRect({c.x + s * (x - 0.04f), c.y - s * 0.05f, c.x + s * (x + 0.04f), c.y + s * 0.03f}, 2), Lit(c, s, brass), 1);
}

// A spent brass case at `p`, `length` long, turned by `angle`; `hot` ones still glow.
void Casing(Easel& e, Point p, float length, float angle, Rgb brass, bool hot) {
  const float cs = std::cos(angle), sn = std::sin(angle);
  if (hot) Glow(e.canvas, Circle(p, length * 0.25f), palette::kWarm, length * 0.6f, 0.45f);
  // The gradient's ends are half the case's thickness from its axis, 0.15 of the length, and are
  // turned by the same angle. The highlight thus keeps to one long side of the case however it
  // lies.
  Tilted(e, p, length, length * 0.3f, angle, Paint::Linear({p.x + sn * length * 0.15f, p.y - cs * length * 0.15f}, Lighter(brass, 0.45f), {p.x - sn * length * 0.15f, p.y + cs * length * 0.15f}, Darker(brass, 0.4f)));
  // The rim at the back end is slightly thicker than the body, 0.34 of the length against 0.3, so
  // that it stands out on both sides. The dark ellipse at the other end is the open mouth.
  Tilted(e, {p.x - cs * length * 0.48f, p.y - sn * length * 0.48f}, length * 0.06f, length * 0.34f, angle, Paint::Solid(Darker(brass, 0.3f)));
  Fill(e.canvas, RotatedEllipse({p.x + cs * length * 0.5f, p.y + sn * length * 0.5f}, length * 0.05f, length * 0.14f, angle), Paint::Solid(palette::kInk, 0.9f), 1);
}

// Casings strewn over the floor; one still smokes.
void Shells(Easel& e, Point c, float s, Rgb t) {
  const Rgb brass = Mix({0.84f, 0.66f, 0.34f}, t, 0.2f);
  // Each row holds x and y as parts of s from the centre, the angle in radians, and a last number
  // above 0 for a casing that is still hot. Later rows are painted over earlier ones.
  constexpr float kStrewn[][4] = {{-0.28f, 0.22f, 0.3f, 0}, {0.05f, 0.3f, -0.5f, 0}, {0.3f, 0.18f, 2.6f, 0}, {-0.08f, 0.08f, 1.9f, 1}, {0.22f, 0.36f, 0.9f, 0}, {-0.32f, 0.38f, -2.4f, 0}};
  for (const auto& at : kStrewn) Casing(e, {c.x + s * at[0], c.y + s * at[1]}, s * 0.22f, at[2], brass, at[3] > 0);
  // The smoke starts 0.03 s above the fourth casing, the hot one. The two are linked only by these
  // numbers, so moving that row means moving the curve as well.
  Fill(e.canvas, Stroke(Bezier({c.x - s * 0.08f, c.y + s * 0.05f}, {c.x - s * 0.16f, c.y - s * 0.12f}, {c.x + s * 0.06f, c.y - s * 0.22f}, {c.x - s * 0.02f, c.y - s * 0.4f}, 14), s * 0.03f, s * 0.01f),
       Paint::Solid({1, 1, 1}, 0.2f), 3);
}

// A rag doll sitting sewn from scraps, button-eyed; a thread runs from it to something unseen.
void Doll(Easel& e, Point c, float s, Rgb t) {
  const Rgb cloth = Mix({0.78f, 0.62f, 0.55f}, t, 0.3f), patch = Mix({0.5f, 0.55f, 0.72f}, t, 0.3f);
  // The thread goes first, so that the arm covers its start. Its far end at 0.6 s lies beyond the
  // half s that the other objects mostly keep to.
  Fill(e.canvas, Stroke(Bezier({c.x + s * 0.18f, c.y + s * 0.02f}, {c.x + s * 0.4f, c.y + s * 0.1f}, {c.x + s * 0.35f, c.y - s * 0.4f}, {c.x + s * 0.6f, c.y - s * 0.5f}, 16), s * 0.008f),
       Paint::Solid({0.85f, 0.2f, 0.25f}, 0.9f), 1);
  for (float side : {-1.0f, 1.0f}) {
    // Legs and arms are painted before the body, which hides where they join it. The left leg
    // takes the patch colour, so the doll looks mended.
    Fill(e.canvas, Stroke({{c.x + side * s * 0.08f, c.y + s * 0.26f}, {c.x + side * s * 0.24f, c.y + s * 0.38f}}, s * 0.1f), Lit(c, s, side < 0 ? patch : cloth), 1.2f);
    Fill(e.canvas, Stroke({{c.x + side * s * 0.12f, c.y - s * 0.02f}, {c.x + side * s * 0.22f, c.y + s * 0.18f}}, s * 0.08f), Lit(c, s, cloth), 1.2f);
  }
  Fill(e.canvas, RoundRect({c.x - s * 0.14f, c.y - s * 0.06f, c.x + s * 0.14f, c.y + s * 0.3f}, s * 0.08f), Lit(c, s, cloth), 1.2f);
  // The head overlaps the body by 0.01 s. It is lit around its own centre, which rounds it
  // separately from the rest.
  Fill(e.canvas, Circle({c.x, c.y - s * 0.2f}, s * 0.15f), Lit({c.x, c.y - s * 0.2f}, s * 0.4f, Lighter(cloth, 0.1f)), 1.2f);
  for (float side : {-1.0f, 1.0f}) Fill(e.canvas, Ring({c.x + side * s * 0.06f, c.y - s * 0.22f}, s * 0.025f, s * 0.02f), Paint::Solid(palette::kInk, 0.9f), 1);
  // Crooked stitches: the seam down its front and the mouth.
  for (int i = 0; i < 6; ++i) {
    // Six slanted stitches, 0.05 s apart; every second one is shifted by 0.015 s to make the seam
    // uneven.
    const float y = c.y - s * 0.02f + s * 0.05f * static_cast<float>(i), x = c.x + s * 0.015f * static_cast<float>(i % 2);
    Fill(e.canvas, Stroke({{x - s * 0.03f, y - s * 0.01f}, {x + s * 0.03f, y + s * 0.01f}}, s * 0.01f), Paint::Solid(palette::kInk, 0.7f), 1);
  }
  Fill(e.canvas, Stroke({{c.x - s * 0.05f, c.y - s * 0.13f}, {c.x + s * 0.05f, c.y - s * 0.12f}}, s * 0.01f), Paint::Solid(palette::kInk, 0.7f), 1);
}

// A jigsaw piece `k` across: knobs out to the right and top, sockets in on the left and bottom,
// so that the same piece fits its neighbours.
Shape Piece(Point p, float k) {
  // The square body of the piece; p is its centre, with the knobs reaching beyond k.
  const Shape square = RoundRect({p.x - k / 2, p.y - k / 2, p.x + k / 2, p.y + k / 2}, k * 0.05f);
  // Knobs are centred 0.62 k from the middle and sockets 0.38 k. A neighbour on the right lies k
  // away, so its left socket falls at k - 0.38 k = 0.62 k, exactly on this piece's knob. If one of
  // these numbers changes, the other must too, so that they still add up to 1.
  return Minus(Minus(Union({square, Circle({p.x + k * 0.62f, p.y}, k * 0.16f), Circle({p.x, p.y - k * 0.62f}, k * 0.16f)}), Circle({p.x - k * 0.38f, p.y}, k * 0.16f)),
               Circle({p.x, p.y + k * 0.38f}, k * 0.16f));
}

// Something white that puts itself together and is always one piece short.
void Puzzle(Easel& e, Point c, float s, Rgb t) {
  const float k = s * 0.32f;
  // The lower right place of the two by two square; the loop fills the other three.
  const Point missing{c.x + k / 2, c.y + k / 2};
  Glow(e.canvas, Circle(c, k * 0.8f), Lighter(t, 0.5f), k, 0.3f);
  for (auto [dx, dy] : {std::pair{-0.5f, -0.5f}, std::pair{0.5f, -0.5f}, std::pair{-0.5f, 0.5f}}) {
    const Point p{c.x + k * dx, c.y + k * dy};
    // The full piece in a dark colour, then a 0.94 copy over it, leaves a thin dark edge that
    // keeps the joints between white pieces visible.
    Fill(e.canvas, Piece(p, k), Paint::Solid(Darker(t, 0.5f), 0.8f), 1);
    Fill(e.canvas, Piece(p, k * 0.94f), Paint::Radial({p.x - k * 0.2f, p.y - k * 0.25f}, k, {1, 1, 1}, Mix(kPaper, t, 0.45f)), 1.2f);
  }
  // A piece less its own copy at 0.92 leaves only a thin outline, so the place reads as empty.
  Fill(e.canvas, Minus(Piece(missing, k), Piece(missing, k * 0.92f)), Paint::Solid(Lighter(t, 0.5f), 0.45f), 1.5f);  // the gap it leaves
}

// A glowing shard of a remembered afternoon: a window's light caught inside it.
void Shard(Easel& e, Point c, float s, Rgb t) {
  // The order matters beyond the polygon: the bright edge at the end picks corners 4, 0 and 1, the
  // upper left, the top and the right.
  const std::vector<Point> corners = {{c.x - s * 0.04f, c.y - s * 0.42f}, {c.x + s * 0.22f, c.y - s * 0.1f}, {c.x + s * 0.12f, c.y + s * 0.38f}, {c.x - s * 0.2f, c.y + s * 0.22f}, {c.x - s * 0.24f, c.y - s * 0.12f}};
  Glow(e.canvas, Polygon(corners), palette::kWarm, s * 0.3f, 0.45f);
  Fill(e.canvas, Polygon(corners), Paint::Linear({c.x, c.y - s * 0.4f}, {1, 0.95f, 0.8f}, {c.x, c.y + s * 0.4f}, Mix(palette::kWarm, t, 0.4f)), 1.2f);
  // The two bars are united so that the translucent paint does not darken twice where they cross.
  Fill(e.canvas, Union(Stroke({{c.x - s * 0.12f, c.y - s * 0.16f}, {c.x - s * 0.12f, c.y + s * 0.2f}}, s * 0.025f), Stroke({{c.x - s * 0.18f, c.y + s * 0.02f}, {c.x + s * 0.12f, c.y + s * 0.02f}}, s * 0.025f)),
       Paint::Solid(Darker(palette::kWarm, 0.5f), 0.35f), 2);  // the window's cross
  Fill(e.canvas, Stroke({corners[4], corners[0], corners[1]}, s * 0.015f), Paint::Solid({1, 1, 1}, 0.7f), 1);
}

// A notice on the wall, sealed with a red stamp.
void Notice(Easel& e, Point c, float s, Rgb t) {
  // The sheet must come first, as the seal is stamped over its writing.
  Paper(e, c, s, t);
  // Beside the short last line of the writing, which ends at the middle, 0.12 s left of the seal's
  // centre.
  const Point seal{c.x + s * 0.12f, c.y + s * 0.2f};
  const Rgb red{0.78f, 0.14f, 0.14f};
  Fill(e.canvas, Ring(seal, s * 0.1f, s * 0.018f), Paint::Solid(red, 0.85f), 1);
  DrawGlyph(e, "封", seal, s * 0.12f, Paint::Solid(red, 0.85f));
}

// A bone from a to b, `w` thick, knobbed at both ends.
void Bone(Easel& e, Point a, Point b, float w, const Paint& paint) {
  // (nx, ny) points across the bone and is 0.45 w long. The lower limit on the length keeps the
  // division valid when both ends are the same point; the knobs at each end then simply fall
  // together.
  const float len = std::max(std::hypot(b.x - a.x, b.y - a.y), 1e-3f), nx = -(b.y - a.y) / len * w * 0.45f, ny = (b.x - a.x) / len * w * 0.45f;
  std::vector<Shape> parts = {Stroke({a, b}, w)};
  // Two circles of radius 0.6 w at each end, set 0.45 w to either side, make the knob 2.1 w across
  // against a shaft of w.
  for (Point p : {a, b})
    for (float side : {-1.0f, 1.0f}) parts.push_back(Circle({p.x + side * nx, p.y + side * ny}, w * 0.6f));
  // All five parts are filled as one shape, so no seams show between shaft and knobs.
  Fill(e.canvas, Union(std::move(parts)), paint, 1.2f);
}

// A skeleton half put together (or long picked clean): a spine with its ribs, and bones beside it.
void Bones(Easel& e, Point c, float s, Rgb t) {
  const Rgb bone = Mix({0.9f, 0.86f, 0.76f}, t, 0.2f);
  const auto spine = Bezier({c.x - s * 0.42f, c.y + s * 0.02f}, {c.x - s * 0.15f, c.y - s * 0.2f}, {c.x + s * 0.15f, c.y - s * 0.2f}, {c.x + s * 0.44f, c.y + s * 0.05f}, 14);
  // Eight ribs, on points 3 to 10, leaving the spine bare towards both ends.
  for (size_t i = 3; i < 11; ++i) {
    const Point v = spine[i];
    // Scales the rib's length by its distance from the middle, 6.5: points 6 and 7 get about 0.94
    // and points 3 and 10 about 0.56, which rounds the rib cage.
    const float k = 1 - std::abs(static_cast<float>(i) - 6.5f) / 8;
    Fill(e.canvas, Stroke(Bezier(v, {v.x - s * 0.08f, v.y + s * 0.05f}, {v.x - s * 0.06f, v.y + s * 0.3f * k}, {v.x + s * 0.04f, v.y + s * 0.38f * k}, 10), s * 0.03f, s * 0.012f), Lit(c, s, Darker(bone, 0.1f)), 1.2f);
  }
  // The vertebrae come after the ribs to cover the points where they start.
  for (const Point& v : spine) Fill(e.canvas, Ellipse(v, s * 0.035f, s * 0.028f), Lit(c, s, bone), 1.2f);
  Bone(e, {c.x - s * 0.28f, c.y + s * 0.38f}, {c.x + s * 0.02f, c.y + s * 0.3f}, s * 0.04f, Lit(c, s, bone));
  Bone(e, {c.x + s * 0.12f, c.y + s * 0.4f}, {c.x + s * 0.36f, c.y + s * 0.26f}, s * 0.035f, Lit(c, s, bone));
}

// A soft orb with the name's telling glyph: the object nothing else fits.
void Orb(Easel& e, Point c, float s, Rgb t, const std::string& glyph) {
  // Takes a glyph on top of the usual parameters, which is why it is not in the table of Things
  // and is called directly by PaintObject.
  Glow(e.canvas, Circle(c, s * 0.3f), t, s * 0.3f, 0.45f);
  Fill(e.canvas, Circle(c, s * 0.32f), Paint::Radial({c.x - s * 0.1f, c.y - s * 0.12f}, s * 0.45f, Lighter(t, 0.55f), Mix(Darker(t, 0.4f), palette::kDusk, 0.4f)), 1.2f);
  DrawGlyph(e, glyph, c, s * 0.3f, Paint::Solid(Lighter(t, 0.85f)), s * 0.006f, 0.92f);
}

// Maps the names that PaintObject looks up to their painters. The table is built once, on the
// first call, and handed out by reference. A new object needs a painter with the common parameters
// and a row here; without the row its name falls through to the orb.
const std::map<std::string, Thing>& Things() {
  static const std::map<std::string, Thing> things = {
      {"lamp", Lamp},   {"tarot", Tarot}, {"talisman", Talisman}, {"paper", Paper},   {"chip", Chip},   {"scale", Scale},
      {"branch", Branch}, {"cup", Cup},   {"key", Key},           {"photo", Photo},   {"box", Box},     {"bottle", Bottle},
      {"blade", Blade}, {"door", DoorThing}, {"clock", Clock},    {"bed", Bed},       {"coin", Coin},   {"stairs", Stairs},
      {"crane", Crane}, {"heart", Heart}, {"eye", Eye},           {"sun", SunThing},  {"moon", Moon},   {"house", House},
      {"needle", Needle}, {"pill", Pill}, {"book", Book},         {"flower", Flower}, {"mask", Mask},     {"gear", Gear},
      {"feather", Feather}, {"briefcase", Briefcase}, {"shells", Shells}, {"doll", Doll}, {"puzzle", Puzzle}, {"shard", Shard},
      {"notice", Notice}, {"bones", Bones}};
  return things;
}

}  // namespace

// The area is given as parts of the canvas, from 0 to 1. The name serves only as the glyph of the
// orb, so callers sure of their object may pass an empty one, as PaintMapPoint does.
void PaintObject(Easel& e, const std::string& object, Rgb tint, const std::string& name, Area area) {
  const Point c{(area.x0 + area.x1) / 2 * e.w, (area.y0 + area.y1) / 2 * e.h};
  // The smaller side decides, so that the object fits an area of any shape. For the area 0.38 to
  // 0.98 by 0.06 to 0.94 on a canvas of 300 by 200, the sides are 180 and 176: s is 176 and the
  // centre (204, 100).
  const float s = std::min((area.x1 - area.x0) * e.w, (area.y1 - area.y0) * e.h);
  // Every object stands in a little light of its own.
  Glow(e.canvas, Circle(c, s * 0.25f), Mix(tint, palette::kWarm, 0.3f), s * 0.35f, 0.18f);
  // The first table that knows the name wins, so an entry in Things hides one of the same name
  // among the fixtures or places.
  for (const auto* things : {&Things(), &objects::FixtureThings(), &objects::PlaceThings()})
    if (const auto it = things->find(object); it != things->end()) return it->second(e, c, s, tint);
  // Reached when no table has the name, an empty one included, so something is painted for every
  // request.
  Orb(e, c, s, tint, name);
}

}  // namespace dw::art
