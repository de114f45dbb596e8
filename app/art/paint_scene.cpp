// Scenes: a sky, the motif of the place, mist and light; every motif in the same dusk.
#include <cmath>
#include <functional>
#include <iterator>
#include <map>

#include "app/art/painters.hpp"
#include "app/art/reframe.hpp"

namespace dw::art {

namespace {

using Motif = std::function<void(Easel&, const SceneLook&)>;

// Declared ahead of its definition because Lighthouse, which comes earlier, paints itself on top
// of the whole sea.
void Sea(Easel& e, const SceneLook& s);

// The horizon is a fraction of the canvas height measured from the top, not a pixel row: 0.62 on a
// canvas 1000 high puts the join of the two gradients at 620.
void Sky(Easel& e, const SceneLook& s, float horizon) {
  Wash(e.canvas, Paint::Linear({0, 0}, Darker(s.sky, 0.35f), {0, e.h * horizon}, Mix(s.sky, s.light, 0.25f)));
  Wash(e.canvas, Paint::Linear({0, e.h * horizon}, Mix(s.sky, s.ground, 0.5f), {0, e.h}, Darker(s.ground, 0.3f)));
}

// Takes the horizon as the same kind of fraction as Sky and is painted after it. The polygon runs
// one pixel past the bottom, so that its lower boundary lies outside the picture.
void Floor(Easel& e, const SceneLook& s, float horizon) {
  Fill(e.canvas, Polygon({{0, e.h * horizon}, {e.w, e.h * horizon}, {e.w, e.h + 1}, {0, e.h + 1}}),
       Paint::Linear({0, e.h * horizon}, Mix(s.ground, s.sky, 0.3f), {0, e.h}, Darker(s.ground, 0.2f)).Mottled(0.15f, e.unit / 8, e.NextSeed()), 1);
}

// A window onto the dusk outside: the sky's gradient, the moon (or the sun, by the light's
// warmth), a few stars, and the frame's bars; its light spills into the room.
void Window(Easel& e, Bounds b, Rgb light, float strength) {
  const float w = b.x1 - b.x0, h = b.y1 - b.y0;
  // The glow goes down before the pane. The opaque pane then covers its middle, and only the light
  // around the window is left on the wall.
  Glow(e.canvas, RoundRect(b, 2), light, w * 0.6f, 0.28f * strength);
  Fill(e.canvas, RoundRect(b, 2), Paint::Linear({b.x0, b.y0}, Mix(palette::kNight, light, 0.25f), {b.x0, b.y1}, Mix(light, palette::kDusk, 0.35f), 1, 1), 1.5f);
  // The moon keeps to the middle half of the width and to 20–40% of the height, clear of the
  // roofs, whose highest point is at 68%. Inside braces the two draws run left to right, x before
  // y, which keeps the result repeatable.
  const Point moon{b.x0 + w * e.Draw(0.25f, 0.75f), b.y0 + h * e.Draw(0.2f, 0.4f)};
  Glow(e.canvas, Circle(moon, w * 0.08f), light, w * 0.25f, 0.45f * strength);
  Fill(e.canvas, Circle(moon, w * 0.07f), Paint::Solid(Lighter(light, 0.6f), strength), 1.2f);
  // Stars stop at 60% of the pane's height, above the roofs. The floor of 0.8 pixels holds them
  // visible in windows narrower than about 133 pixels, where 0.006 of the width would be less.
  for (int i = 0; i < 10; ++i)
    Fill(e.canvas, Circle({b.x0 + w * e.Draw(0.05f, 0.95f), b.y0 + h * e.Draw(0.05f, 0.6f)}, std::max(0.8f, w * 0.006f)), Paint::Solid(palette::kMoon, 0.6f * strength), 1);
  // Far roofs under the sky.
  Fill(e.canvas, Polygon({{b.x0, b.y1}, {b.x0, b.y0 + h * 0.8f}, {b.x0 + w * 0.3f, b.y0 + h * 0.75f}, {b.x0 + w * 0.32f, b.y0 + h * 0.68f}, {b.x0 + w * 0.55f, b.y0 + h * 0.7f},
                          {b.x0 + w * 0.6f, b.y0 + h * 0.78f}, {b.x1, b.y0 + h * 0.76f}, {b.x1, b.y1}}),
       Paint::Solid(Mix(palette::kInk, palette::kDusk, 0.4f), 0.9f), 1.5f);
  // The bar grows with the window but never falls under 2 pixels: a window 200 wide gets 7, one 40
  // wide gets 2 instead of 1.4.
  const float bar = std::max(2.0f, w * 0.035f);
  const Paint frame = Paint::Linear({b.x0, b.y0}, Mix(palette::kInk, light, 0.15f), {b.x1, b.y1}, palette::kInk, 0.95f, 0.95f);
  // The frame is the grown rectangle with the pane cut out, so it lies outside `b` and takes up
  // `bar` more pixels on each side than the caller asked for.
  Fill(e.canvas, Minus(RoundRect(b.Grown(bar), 3), RoundRect(b, 1)), frame, 1.5f);
  const float mx = (b.x0 + b.x1) / 2, my = (b.y0 + b.y1) / 2;
  // Both bars are joined into one shape before filling. Filled one by one, the slightly
  // transparent paint would lie twice where they cross and show a darker square.
  Fill(e.canvas, Union(RoundRect({mx - bar / 2, b.y0, mx + bar / 2, b.y1}, 0), RoundRect({b.x0, my - bar / 2, b.x1, my + bar / 2}, 0)), frame, 1.2f);
}

// Everything is aimed at one drawn vanishing point. Floor, ceiling and the two walls leave open
// only a small rectangle around it, where the sky still shows as the far end. Basement paints its
// pipes over the finished result.
void Corridor(Easel& e, const SceneLook& s) {
  Sky(e, s, 0.55f);
  const Point vanish = e.At(e.Draw(0.34f, 0.66f), e.Draw(0.36f, 0.5f));
  // Half sizes of the far end: it is 18% of the width across and 26% of the height tall. Floor,
  // ceiling, walls, doors and lamps all rely on these two values, so they meet at the same
  // corners.
  const float ww = e.w * 0.09f, wh = e.h * 0.13f;
  // Floor and ceiling run to the far end; walls on both sides.
  Fill(e.canvas, Polygon({{0, e.h}, {e.w, e.h}, {vanish.x + ww, vanish.y + wh}, {vanish.x - ww, vanish.y + wh}}),
       Paint::Linear({0, e.h}, Darker(s.ground, 0.1f), {0, vanish.y}, Mix(s.ground, s.light, 0.2f)).Mottled(0.12f, e.unit / 10, e.NextSeed()), 1);
  Fill(e.canvas, Polygon({{0, 0}, {e.w, 0}, {vanish.x + ww, vanish.y - wh}, {vanish.x - ww, vanish.y - wh}}),
       Paint::Linear({0, 0}, Darker(s.sky, 0.5f), {0, vanish.y}, s.sky), 1);
  // The sign mirrors one set of formulas onto both walls: -1 gives the left wall, starting at x 0,
  // and 1 the right, starting at the full width.
  for (float side : {-1.0f, 1.0f}) {
    const float edge = side < 0 ? 0 : e.w;
    Fill(e.canvas, Polygon({{edge, 0}, {vanish.x + side * ww, vanish.y - wh}, {vanish.x + side * ww, vanish.y + wh}, {edge, e.h}}),
         Paint::Linear({edge, 0}, Darker(s.sky, 0.2f), {vanish.x, 0}, Mix(s.sky, s.light, 0.15f)).Mottled(0.1f, e.unit / 7, e.NextSeed()), 1);
    // Doors down the wall, smaller towards the far end.
    for (int i = 0; i < 4; ++i) {
      // Here t runs from 0 at the picture's edge to 1 at the far end. The doors start at 0.12,
      // 0.32, 0.52 and 0.72, so the last one ends at 0.8, short of the end wall.
      const float t0 = 0.12f + static_cast<float>(i) * 0.2f, t1 = t0 + 0.08f;
      // Turns a place on the wall into pixels: t goes along it, v up (negative) or down from the
      // vanishing point's height in units of the local half height. On a canvas 1000 high that
      // half height is 500 at t 0, 315 at t 0.5 and 130 at t 1, which is what shrinks the doors.
      auto along = [&](float t, float v) {
        const float x = edge + (vanish.x + side * ww - edge) * t;
        const float half = e.h / 2 + (wh - e.h / 2) * t;
        return Point{x, vanish.y + half * v};
      };
      Fill(e.canvas, Polygon({along(t0, -0.35f), along(t1, -0.35f), along(t1, 0.95f), along(t0, 0.95f)}), Paint::Solid(Darker(s.sky, 0.45f), 0.85f), 1);
      // The first and third doors get a lit pane. It is inset by 0.015 on each side, which leaves
      // 0.05 of the door's 0.08, so a narrower door needs a smaller inset.
      if (i % 2 == 0) Fill(e.canvas, Polygon({along(t0 + 0.015f, -0.25f), along(t1 - 0.015f, -0.25f), along(t1 - 0.015f, 0.1f), along(t0 + 0.015f, 0.1f)}), Paint::Solid(s.light, 0.25f), 1);
    }
  }
  // Ceiling lights, and the glow at the far end.
  for (int i = 0; i < 4; ++i) {
    const float t = 0.15f + static_cast<float>(i) * 0.22f;
    // The lamps close in on the far ceiling edge as t grows. With a height of 1000 the nearest
    // hangs about 402 above the vanishing point and the farthest, at t 0.81, about 191, still
    // above the end wall's top at 130.
    const Point p{vanish.x, vanish.y - wh - (e.h * 0.45f - wh) * (1 - t)};
    // The added 3 pixels keep the farthest lamps from shrinking to nothing.
    const float r = e.w * 0.07f * (1 - t) + 3;
    Glow(e.canvas, Ellipse(p, r, r * 0.2f), s.light, r * 1.4f, 0.4f);
    Fill(e.canvas, Ellipse(p, r, r * 0.18f), Paint::Solid(Lighter(s.light, 0.6f), 0.9f), 1);
  }
  // Laid after the walls, so that the light of the far end spills over their inner edges.
  Glow(e.canvas, RoundRect({vanish.x - ww, vanish.y - wh, vanish.x + ww, vanish.y + wh}, 2), s.light, ww * 2, 0.45f);
  Mist(e, 0.5f, 1.0f, Mix(s.sky, s.light, 0.4f), 0.25f);
}

// Works from back to front: wall, floor, window, falling light, bed, curtain. Lounge calls it
// first and adds to the finished room, so moving the window or the bed changes that scene too.
void Room(Easel& e, const SceneLook& s) {
  Sky(e, s, 0.7f);
  Fill(e.canvas, Polygon({{0, 0}, {e.w, 0}, {e.w, e.h * 0.7f}, {0, e.h * 0.7f}}),
       Paint::Linear({0, 0}, Darker(s.sky, 0.3f), {e.w, e.h * 0.7f}, Mix(s.sky, s.light, 0.12f)).Mottled(0.1f, e.unit / 6, e.NextSeed()), 1);
  Floor(e, s, 0.7f);
  // The window's place on the wall is the room's own.
  const float wx = e.Draw(0.44f, 0.62f), ww = e.Draw(0.2f, 0.3f);
  // The window's right edge reaches 0.92 of the width at most (0.62 + 0.3). The curtain starts at
  // about 0.88 and is painted later, so a far-right window ends up partly behind it.
  Window(e, {e.w * wx, e.h * 0.12f, e.w * (wx + ww), e.h * 0.5f}, s.light, 0.9f);
  // The light from the window falls through the air and across the floor.
  Fill(e.canvas, Polygon({{e.w * wx, e.h * 0.12f}, {e.w * (wx + ww), e.h * 0.12f}, {e.w * (wx + ww * 0.5f), e.h}, {e.w * (wx - 0.28f), e.h}}),
       Paint::Linear({0, e.h * 0.12f}, s.light, {0, e.h}, s.light, 0.1f, 0.02f), e.unit * 0.06f, Blend::Add);
  // Uses the same lower corners as the beam through the air, at `wx + ww * 0.5` and `wx - 0.28`. A
  // new slant has to be set in both, or the patch on the floor no longer lies where the beam
  // lands.
  Fill(e.canvas, Polygon({{e.w * wx, e.h * 0.7f}, {e.w * (wx + ww), e.h * 0.7f}, {e.w * (wx + ww * 0.5f), e.h}, {e.w * (wx - 0.28f), e.h}}), Paint::Solid(s.light, 0.12f), e.unit * 0.03f);
  // A bed with a folded blanket, and a curtain.
  const Bounds bed{e.w * 0.08f, e.h * 0.55f, e.w * 0.5f, e.h * 0.78f};
  // The darker base comes first and reaches lower than the bed itself, so the lighter rectangle
  // painted next leaves only its lower part showing.
  Fill(e.canvas, RoundRect({bed.x0, bed.y0 + e.h * 0.05f, bed.x1, bed.y1 + e.h * 0.08f}, e.unit * 0.02f), Paint::Solid(Darker(s.ground, 0.3f)), 1.5f);
  Fill(e.canvas, RoundRect(bed, e.unit * 0.03f), Paint::Linear({bed.x0, bed.y0}, Lighter(Mix(s.sky, s.light, 0.3f), 0.3f), {bed.x0, bed.y1}, Mix(s.sky, s.ground, 0.5f)), 1.5f);
  Fill(e.canvas, RoundRect({bed.x0 + e.w * 0.02f, bed.y0 - e.h * 0.03f, bed.x0 + e.w * 0.12f, bed.y0 + e.h * 0.05f}, e.unit * 0.02f), Paint::Solid(Lighter(s.sky, 0.45f), 0.9f), 1.5f);
  Fill(e.canvas, Polygon({{e.w * 0.9f, 0}, {e.w * 0.99f, 0}, {e.w * 1.0f, e.h * 0.72f}, {e.w * 0.88f, e.h * 0.72f}}), Paint::Solid(Mix(s.sky, s.light, 0.25f), 0.8f).Mottled(0.2f, e.unit / 20, e.NextSeed()), 3);
}

void Lounge(Easel& e, const SceneLook& s) {
  // The room has to be complete before the screen goes on. The screen ends at 0.34 of the width
  // and the window starts no further left than 0.44, so the two do not collide.
  Room(e, s);
  // A television no one watches: a dim screen on a cabinet, and a sofa.
  const Bounds tv{e.w * 0.12f, e.h * 0.22f, e.w * 0.34f, e.h * 0.42f};
  Fill(e.canvas, RoundRect(tv.Grown(e.unit * 0.015f), 4), Paint::Solid(palette::kInk), 1.5f);
  // The screen is half transparent in the middle and denser at the rim, so the dark case painted
  // beneath it dims the picture.
  Fill(e.canvas, RoundRect(tv, 3), Paint::Radial({(tv.x0 + tv.x1) / 2, (tv.y0 + tv.y1) / 2}, e.w * 0.14f, Mix(s.light, palette::kMoon, 0.6f), s.sky, 0.5f, 0.9f), 1);
  Glow(e.canvas, RoundRect(tv, 3), palette::kMoon, e.unit * 0.08f, 0.12f);
}

void Meeting(Easel& e, const SceneLook& s) {
  Sky(e, s, 0.6f);
  Floor(e, s, 0.6f);
  // The three windows span 0.15–0.30, 0.42–0.57 and 0.69–0.84 of the width. Each call draws its
  // own moon and stars, so they differ from one another.
  for (int i = 0; i < 3; ++i) Window(e, {e.w * (0.15f + 0.27f * static_cast<float>(i)), e.h * 0.1f, e.w * (0.3f + 0.27f * static_cast<float>(i)), e.h * 0.45f}, s.light, 0.5f);
  // The long table in perspective, chairs along it.
  Fill(e.canvas, Polygon({{e.w * 0.42f, e.h * 0.58f}, {e.w * 0.58f, e.h * 0.58f}, {e.w * 0.85f, e.h}, {e.w * 0.15f, e.h}}),
       Paint::Linear({0, e.h * 0.58f}, Mix(s.ground, s.light, 0.2f), {0, e.h}, Darker(s.ground, 0.2f)), 1.5f);
  for (int i = 0; i < 4; ++i)
    for (float side : {-1.0f, 1.0f}) {
      // The steps 0.2, 0.42, 0.64 and 0.86 run from far to near. Nearer chairs are therefore
      // painted later, over those behind them.
      const float t = 0.2f + static_cast<float>(i) * 0.22f;
      // One t moves a chair outwards, down and up in size together, following the widening table.
      // At 0.2 the chairs stand 0.15 of the width from the middle, at 0.86 about 0.35.
      const float x = e.w * (0.5f + side * (0.09f + 0.3f * t)), y = e.h * (0.6f + 0.38f * t), r = e.unit * (0.02f + 0.06f * t);
      Fill(e.canvas, RoundRect({x - r, y - r * 2.2f, x + r, y}, r * 0.3f), Paint::Solid(palette::kInk, 0.8f), 1.5f);
    }
}

void Ruin(Easel& e, const SceneLook& s) {
  Sky(e, s, 0.75f);
  Glow(e.canvas, Circle(e.At(0.7f, 0.3f), e.unit * 0.05f), s.light, e.unit * 0.5f, 0.4f);
  // The ward's blocks, tilted and broken, with windows dark and a few burning.
  for (int i = 0; i < 6; ++i) {
    // The blocks stand at even steps and are then shifted by up to 20 pixels. That shift is in
    // pixels, so it counts for more on a small canvas than on a large one.
    const float x = e.w * (0.05f + 0.16f * static_cast<float>(i)) + e.Draw(-20, 20), bw = e.w * e.Draw(0.1f, 0.16f), top = e.h * e.Draw(0.2f, 0.55f);
    // Lowers the left shoulder and raises the right by the same amount, or the reverse when
    // negative, so the roof leans while the walls stay upright.
    const float tilt = e.Draw(-0.08f, 0.08f) * e.h;
    Fill(e.canvas, Polygon({{x, e.h}, {x, top + tilt}, {x + bw * 0.4f, top - e.h * 0.03f}, {x + bw * 0.7f, top + e.h * 0.04f}, {x + bw, top - tilt}, {x + bw, e.h}}),
         Paint::Linear({0, top}, Mix(palette::kInk, s.sky, 0.35f), {0, e.h}, palette::kInk).Mottled(0.2f, e.unit / 15, e.NextSeed()), 1.2f);
    for (int r = 0; r < 5; ++r)
      for (int c = 0; c < 3; ++c) {
        // The columns sit at 0.15, 0.43 and 0.71 of the block's width. With a window 0.14 wide the
        // last one ends at 0.85, inside the wall.
        const float wx = x + bw * (0.15f + 0.28f * static_cast<float>(c)), wy = top + e.h * (0.08f + 0.09f * static_cast<float>(r));
        // Low blocks have no room for all five rows: with the top at 0.55 the fifth row would
        // begin at 0.99. Skipping comes before the draw below, so a skipped window uses up none of
        // the random sequence.
        if (wy > e.h * 0.95f) continue;
        // About 15 windows in 100 are lit. The draw is made once and kept, because both the colour
        // and the opacity depend on it.
        const bool lit = e.Draw(0, 1) < 0.15f;
        Fill(e.canvas, RoundRect({wx, wy, wx + bw * 0.14f, wy + e.h * 0.04f}, 1), Paint::Solid(lit ? s.light : Darker(s.sky, 0.5f), lit ? 0.9f : 0.6f), 1);
      }
  }
  Mist(e, 0.55f, 1.0f, Mix(s.ground, s.light, 0.3f), 0.35f);
}

void Basement(Easel& e, const SceneLook& s) {
  Corridor(e, s);
  // Pipes along the ceiling.
  for (int i = 0; i < 3; ++i) {
    // The ends lie at 5, 11 and 17% of the height and the middles near 32, 33 and 35%. The pipes
    // thus bunch together towards the far end, as the ceiling does.
    const float y = e.h * (0.05f + 0.06f * static_cast<float>(i));
    Fill(e.canvas, Stroke({{0, y}, {e.w * 0.5f, e.h * 0.3f + y * 0.3f}, {e.w, y}}, e.unit * 0.025f), Paint::Linear({0, y}, Darker(s.sky, 0.6f), {0, y + 20}, Mix(s.sky, s.light, 0.2f)), 1.5f);
  }
}

void Desert(Easel& e, const SceneLook& s) {
  Sky(e, s, 0.62f);
  // The caged sun: a disk behind bars, low over the dunes.
  const Point sun = e.At(0.62f, 0.36f);
  const float r = e.unit * 0.14f;
  Glow(e.canvas, Circle(sun, r), s.light, r * 2.8f, 0.6f);
  Fill(e.canvas, Circle(sun, r), Paint::Radial(sun, r, Lighter(s.light, 0.6f), s.light), 1.5f);
  // Seven bars, 0.3 of the radius apart, reach from -0.9 to 0.9 of it, so the outermost still
  // cross the disk.
  for (int i = -3; i <= 3; ++i)
    Fill(e.canvas, Stroke({{sun.x + static_cast<float>(i) * r * 0.3f, sun.y - r * 1.35f}, {sun.x + static_cast<float>(i) * r * 0.3f, sun.y + r * 1.35f}}, r * 0.05f),
         Paint::Solid(Darker(s.ground, 0.4f), 0.85f), 1);
  Fill(e.canvas, Ring(sun, r * 1.35f, r * 0.06f), Paint::Solid(Darker(s.ground, 0.4f), 0.85f), 1);
  // Dunes go from far to near, with bases at 0.6, 0.72 and 0.84 of the height, each covering the
  // foot of the one before. The light's share falls from 0.35 to 0.11 while the dusk's rises from
  // 0 to 0.4.
  for (int layer = 0; layer < 3; ++layer) {
    const float base = e.h * (0.6f + 0.12f * static_cast<float>(layer));
    std::vector<Point> dune = {{0, e.h + 1}};
    // The layer shifts the wave's phase by 2.1 radians, so that the crests of the three dunes do
    // not line up.
    for (int i = 0; i <= 8; ++i) dune.push_back({e.w * static_cast<float>(i) / 8, base - e.h * 0.06f * std::sin(static_cast<float>(i) * 0.9f + static_cast<float>(layer) * 2.1f)});
    dune.push_back({e.w, e.h + 1});
    const Rgb c = Mix(Mix(s.ground, s.light, 0.35f - 0.12f * static_cast<float>(layer)), palette::kDusk, 0.2f * static_cast<float>(layer));
    Fill(e.canvas, Polygon(dune), Paint::Linear({0, base - e.h * 0.06f}, Lighter(c, 0.1f), {0, e.h}, Darker(c, 0.3f)).Mottled(0.1f, e.unit / 10, e.NextSeed()), 2);
  }
}

void Palace(Easel& e, const SceneLook& s) {
  Sky(e, s, 0.7f);
  // The floor begins at 0.72 of the height and the pillars reach down to 0.78, so their feet stand
  // on it and not on its far edge.
  Floor(e, s, 0.72f);
  // Pillars and arches deep underground, jade lamps between them.
  for (int i = 0; i < 5; ++i) {
    const float x = e.w * (0.1f + 0.2f * static_cast<float>(i)), pw = e.w * 0.05f;
    Fill(e.canvas, RoundRect({x - pw, e.h * 0.08f, x + pw, e.h * 0.78f}, 2),
         Paint::Linear({x - pw, 0}, Mix(s.sky, s.light, 0.2f), {x + pw, 0}, Darker(s.sky, 0.5f)).Mottled(0.15f, e.unit / 20, e.NextSeed()), 1.5f);
    // An arch and its lamp belong to the gap between a pillar and the next, and five pillars have
    // four gaps. The next turn of the loop paints its pillar over the arch's right end.
    if (i < 4) {
      Fill(e.canvas, Stroke(Bezier({x + pw, e.h * 0.25f}, {x + pw * 2, e.h * 0.05f}, {x + e.w * 0.2f - pw * 2, e.h * 0.05f}, {x + e.w * 0.2f - pw, e.h * 0.25f}, 16), e.unit * 0.03f),
           Paint::Solid(Darker(s.sky, 0.3f)), 1.5f);
      const Point lamp{x + e.w * 0.1f, e.h * 0.5f};
      Glow(e.canvas, Circle(lamp, e.unit * 0.015f), s.light, e.unit * 0.12f, 0.5f);
      Fill(e.canvas, Circle(lamp, e.unit * 0.012f), Paint::Solid(Lighter(s.light, 0.5f)), 1);
    }
  }
  Mist(e, 0.6f, 1.0f, Mix(s.sky, s.light, 0.3f), 0.3f);
}

// Paints ridges only, so the caller must lay the sky first. Bases step down by 0.14 of the height
// from 0.4. Five layers still start inside the picture, while a sixth would have its base at 1.1,
// below it.
void Mountains(Easel& e, const SceneLook& s, int layers) {
  for (int layer = 0; layer < layers; ++layer) {
    const float base = e.h * (0.4f + 0.14f * static_cast<float>(layer));
    std::vector<Point> ridge = {{0, e.h + 1}};
    float y = base;
    for (int i = 0; i <= 16; ++i) {
      // The absolute value folds the wave upwards, so peaks rise up to 12% of the height above the
      // base and valleys come back to it. The draw then roughens each point by up to 2% either
      // way.
      y = base - e.h * 0.12f * std::abs(std::sin(static_cast<float>(i) * 0.55f + static_cast<float>(layer) * 1.7f)) + e.Draw(-0.02f, 0.02f) * e.h;
      ridge.push_back({e.w * static_cast<float>(i) / 16, y});
    }
    ridge.push_back({e.w, e.h + 1});
    // 1 for the farthest ridge, falling towards the viewer: four layers give 1, 0.75, 0.5 and
    // 0.25. Times 0.7 it sets how far a ridge fades into the sky's colour.
    const float far = 1 - static_cast<float>(layer) / static_cast<float>(layers);
    const Rgb c = Mix(Darker(s.ground, 0.2f), Mix(s.sky, s.light, 0.2f), far * 0.7f);
    Fill(e.canvas, Polygon(ridge), Paint::Linear({0, base - e.h * 0.12f}, c, {0, e.h}, Darker(c, 0.4f)).Mottled(0.12f, e.unit / 12, e.NextSeed()), 2);
    // Mist is laid inside the loop so that it settles at the foot of this ridge and the next,
    // nearer one rises in front of it. Dividing by the height turns the pixel row back into a
    // fraction.
    Mist(e, base / e.h - 0.05f, base / e.h + 0.15f, Mix(s.sky, s.light, 0.35f), 0.35f);
  }
}

void Mountain(Easel& e, const SceneLook& s) {
  Sky(e, s, 0.5f);
  Glow(e.canvas, Circle(e.At(0.25f, 0.2f), e.unit * 0.06f), s.light, e.unit * 0.3f, 0.3f);
  Mountains(e, s, 4);
  // A torii gate on the nearest slope.
  const float x = e.w * 0.7f, y = e.h * 0.62f, gw = e.w * 0.09f, gh = e.h * 0.2f;
  const Paint red = Paint::Solid(Mix({0.55f, 0.12f, 0.1f}, s.sky, 0.3f));
  // The gate is measured from its middle `x` and its foot `y`, with `gw` as half its width. The
  // posts go a fifth of its height below the foot, to stand in the slope.
  Fill(e.canvas, RoundRect({x - gw, y - gh, x - gw * 0.8f, y + gh * 0.2f}, 1), red, 1);
  Fill(e.canvas, RoundRect({x + gw * 0.8f, y - gh, x + gw, y + gh * 0.2f}, 1), red, 1);
  // The top beam is wider above (1.35) than below (1.2), which gives its ends their outward slant.
  Fill(e.canvas, Polygon({{x - gw * 1.35f, y - gh * 1.05f}, {x + gw * 1.35f, y - gh * 1.05f}, {x + gw * 1.2f, y - gh * 0.92f}, {x - gw * 1.2f, y - gh * 0.92f}}), red, 1);
  Fill(e.canvas, RoundRect({x - gw * 1.05f, y - gh * 0.75f, x + gw * 1.05f, y - gh * 0.68f}, 1), red, 1);
}

void Graveyard(Easel& e, const SceneLook& s) {
  Sky(e, s, 0.6f);
  Glow(e.canvas, Circle(e.At(0.75f, 0.2f), e.unit * 0.07f), palette::kMoon, e.unit * 0.3f, 0.35f);
  Fill(e.canvas, Circle(e.At(0.75f, 0.2f), e.unit * 0.06f), Paint::Solid(Mix(palette::kMoon, s.light, 0.3f), 0.9f), 1.5f);
  Mountains(e, s, 2);
  for (int i = 0; i < 9; ++i) {
    // One depth sets both place and size. At 0 a stone stands at 0.7 of the height with a half
    // width of 0.025 units, at 1 at 0.95 with 0.065, so nearer stones are lower and larger.
    const float depth = e.Draw(0, 1), x = e.w * e.Draw(0.03f, 0.97f), y = e.h * (0.7f + 0.25f * depth), gw = e.unit * (0.025f + 0.04f * depth);
    // The circle is as wide as the slab and centred on its top edge, which rounds the head and
    // makes the stone 3.6 half widths tall. As one shape, both parts share a single shading.
    Fill(e.canvas, Union(RoundRect({x - gw, y - gw * 2.6f, x + gw, y}, gw * 0.25f), Circle({x, y - gw * 2.6f}, gw)),
         Paint::Linear({x - gw, 0}, Mix(s.ground, s.light, 0.25f), {x + gw, 0}, palette::kInk).Mottled(0.2f, gw, e.NextSeed()), 1.5f);
  }
  Mist(e, 0.6f, 1.0f, Mix(s.sky, s.light, 0.3f), 0.4f);
}

// Also the scene for a motif name that the table does not hold, so it must work with every look.
void Dream(Easel& e, const SceneLook& s) {
  Sky(e, s, 0.8f);
  Stars(e, 60, 0, 0.7f, palette::kMoon);
  // Islands of the dream floating in the dusk, with a soft light on their tops.
  for (int i = 0; i < 4; ++i) {
    const Point c = e.At(e.Draw(0.1f, 0.9f), e.Draw(0.35f, 0.8f));
    const float r = e.unit * e.Draw(0.08f, 0.2f);
    // The top is flat at `c.y` and the underside tapers to 1.2 radii below, fading to 0.3 opacity
    // so that the island melts into the dusk. The ellipse is painted after it, to cover the
    // straight upper edge.
    Fill(e.canvas, Polygon({{c.x - r, c.y}, {c.x + r, c.y}, {c.x + r * 0.3f, c.y + r * 0.9f}, {c.x - r * 0.2f, c.y + r * 1.2f}}),
         Paint::Linear(c, Mix(s.ground, s.sky, 0.4f), {c.x, c.y + r}, palette::kInk, 1, 0.3f), 2);
    Fill(e.canvas, Ellipse(c, r, r * 0.15f), Paint::Solid(Mix(s.light, s.sky, 0.4f), 0.8f), 2);
  }
  Mist(e, 0.7f, 1.0f, Mix(s.sky, s.light, 0.3f), 0.4f);
}

// Serves two motif names. Only "eye" gets the water below, so the function reads the motif itself
// as well as the colours.
void Eye(Easel& e, const SceneLook& s) {
  Sky(e, s, 0.65f);
  Stars(e, 40, 0, 0.6f, s.light);
  const Point c = e.At(0.5f, 0.4f);
  const float rx = e.w * 0.28f, ry = e.h * 0.16f;
  Glow(e.canvas, Ellipse(c, rx, ry), s.light, e.unit * 0.2f, 0.3f);
  Fill(e.canvas, Ellipse(c, rx, ry), Paint::Radial(c, rx, Mix(palette::kMoon, s.light, 0.3f), Darker(s.sky, 0.2f)), 2);
  Fill(e.canvas, Circle(c, ry * 0.9f), Paint::Radial(c, ry, Lighter(s.light, 0.4f), Darker(s.light, 0.5f)), 1.5f);
  Fill(e.canvas, Ellipse(c, ry * 0.18f, ry * 0.7f), Paint::Solid(palette::kInk), 1.5f);
  Fill(e.canvas, Circle({c.x - ry * 0.3f, c.y - ry * 0.35f}, ry * 0.12f), Paint::Solid({1, 1, 1}, 0.8f), 1);
  if (s.motif == "eye") {
    // The sea of consciousness below it.
    for (int i = 0; i < 14; ++i) {
      // Fourteen lines go from 0.7 to 0.986 of the height, thickening from 1.5 to 5.4 pixels
      // towards the viewer. The eye ends at 0.56, so they stay clear of it.
      const float y = e.h * (0.7f + 0.022f * static_cast<float>(i));
      Fill(e.canvas, Stroke({{0, y}, {e.w * 0.3f, y - 4}, {e.w * 0.6f, y + 3}, {e.w, y}}, 1.5f + static_cast<float>(i) * 0.3f), Paint::Solid(s.light, 0.12f), 2);
    }
  }
}

void Nightmare(Easel& e, const SceneLook& s) {
  Sky(e, s, 0.9f);
  // Thorns climbing from below and red eyes in the dark.
  for (int i = 0; i < 14; ++i) {
    const float x = e.w * e.Draw(0, 1), top = e.h * e.Draw(0.3f, 0.8f);
    // Each thorn starts 5 pixels below the picture so that its root is never seen. The sideways
    // bends are in pixels, while the thickness follows the canvas.
    Fill(e.canvas, Stroke(Bezier({x, e.h + 5}, {x + e.Draw(-60, 60), e.h * 0.8f}, {x + e.Draw(-80, 80), top + 40}, {x + e.Draw(-40, 40), top}, 16), e.unit * 0.03f, 1),
         Paint::Solid(palette::kInk, 0.9f), 1.5f);
  }
  for (int i = 0; i < 6; ++i) {
    const Point c = e.At(e.Draw(0.1f, 0.9f), e.Draw(0.2f, 0.6f));
    // The draw for the place is made once per pair, outside this loop, so both eyes share a height
    // and stand 0.02 units to either side.
    for (float side : {-1.0f, 1.0f}) {
      const Point p{c.x + side * e.unit * 0.02f, c.y};
      Glow(e.canvas, Ellipse(p, e.unit * 0.01f, e.unit * 0.004f), s.light, e.unit * 0.03f, 0.6f);
    }
  }
  Mist(e, 0.6f, 1.0f, Mix(s.sky, s.light, 0.25f), 0.4f);
}

void Gap(Easel& e, const SceneLook& s) {
  Sky(e, s, 0.5f);
  Stars(e, 90, 0, 1, palette::kMoon);
  // Shards of other dreams drifting, and one small lamp.
  for (int i = 0; i < 10; ++i) {
    const Point c = e.At(e.Draw(0, 1), e.Draw(0, 1));
    // The angle is in radians, and 6.28 is about one full turn.
    const float r = e.unit * e.Draw(0.02f, 0.06f), a = e.Draw(0, 6.28f);
    // The corners lie at the angle, 2.2 and 4 radians on, and the third only at 0.6 of the radius.
    // The uneven turns and the short corner make splinters instead of regular triangles.
    Fill(e.canvas, Polygon({{c.x + std::cos(a) * r, c.y + std::sin(a) * r}, {c.x + std::cos(a + 2.2f) * r, c.y + std::sin(a + 2.2f) * r}, {c.x + std::cos(a + 4) * r * 0.6f, c.y + std::sin(a + 4) * r * 0.6f}}),
         Paint::Solid(Mix(s.light, s.sky, 0.5f), 0.5f), 1.5f);
  }
  const Point lamp = e.At(0.5f, 0.62f);
  // The lamp takes a fixed warm colour, not the look's light, so it stays the same in every
  // palette.
  Glow(e.canvas, Circle(lamp, e.unit * 0.02f), palette::kWarm, e.unit * 0.2f, 0.5f);
  Fill(e.canvas, Circle(lamp, e.unit * 0.018f), Paint::Solid({1, 0.92f, 0.7f}), 1);
}

void Lighthouse(Easel& e, const SceneLook& s) {
  // The sea brings its own sky, moon and water. The tower's foot at 0.66 lies just below the
  // waterline at 0.62, so it stands in the water.
  Sea(e, s);
  const float x = e.w * 0.7f, base = e.h * 0.66f, top = e.h * 0.2f;
  Fill(e.canvas, Polygon({{x - e.w * 0.04f, base}, {x + e.w * 0.04f, base}, {x + e.w * 0.025f, top}, {x - e.w * 0.025f, top}}),
       Paint::Linear({x - 30, 0}, Mix(palette::kMoon, s.sky, 0.5f), {x + 30, 0}, palette::kInk), 1.2f);
  const Point lamp{x, top - e.h * 0.03f};
  // The beam fans out from the lamp to the left edge and fades from 0.35 to nothing. It goes under
  // the lamp's glow and disk, which hide its pointed start.
  Fill(e.canvas, Polygon({lamp, {0, top - e.h * 0.15f}, {0, top + e.h * 0.1f}}), Paint::Linear(lamp, s.light, {0, top}, s.light, 0.35f, 0), 6);
  Glow(e.canvas, Circle(lamp, e.unit * 0.025f), s.light, e.unit * 0.2f, 0.6f);
  Fill(e.canvas, Circle(lamp, e.unit * 0.02f), Paint::Solid(Lighter(s.light, 0.6f)), 1);
}

// Complete in itself, and also the ground layer for Lighthouse and Beach, which count on its
// waterline at 0.62 of the height.
void Sea(Easel& e, const SceneLook& s) {
  Sky(e, s, 0.62f);
  Stars(e, 40, 0, 0.45f, palette::kMoon);
  Glow(e.canvas, Circle(e.At(0.3f, 0.3f), e.unit * 0.06f), s.light, e.unit * 0.35f, 0.35f);
  Fill(e.canvas, Circle(e.At(0.3f, 0.3f), e.unit * 0.055f), Paint::Solid(Lighter(s.light, 0.4f), 0.9f), 1.5f);
  Fill(e.canvas, Polygon({{0, e.h * 0.62f}, {e.w, e.h * 0.62f}, {e.w, e.h + 1}, {0, e.h + 1}}),
       Paint::Linear({0, e.h * 0.62f}, Mix(s.ground, s.light, 0.25f), {0, e.h}, Darker(s.ground, 0.3f)), 1);
  // The moon's path on the water, and the waves.
  for (int i = 0; i < 18; ++i) {
    // The streaks are centred on 0.3 of the width, right under the moon, and their half width
    // grows from 0.03 to 0.2 of the width. If the moon moves, this centre has to move with it.
    const float y = e.h * (0.64f + 0.02f * static_cast<float>(i)), span = e.w * (0.03f + 0.01f * static_cast<float>(i));
    Fill(e.canvas, Stroke({{e.w * 0.3f - span, y}, {e.w * 0.3f + span, y}}, 1.5f + static_cast<float>(i) * 0.2f), Paint::Solid(s.light, 0.3f), 2);
    // Both ends are drawn freely across the width, so a wave may be a short dash or run over most
    // of the picture.
    Fill(e.canvas, Stroke({{e.Draw(0, e.w), y}, {e.Draw(0, e.w), y + 2}}, 1.2f), Paint::Solid(Lighter(s.ground, 0.3f), 0.2f), 2);
  }
}

void Beach(Easel& e, const SceneLook& s) {
  Sea(e, s);
  // The first and last points are only the corners below the picture that close the sand's shape.
  // The foam strokes the same list without exactly these two, so any further closing point would
  // show up as a white line.
  std::vector<Point> shore = {{0, e.h + 1}, {0, e.h * 0.78f}};
  // The shoreline swings between 0.77 and 0.83 of the height, and the sand hides the sea's lower
  // waves beneath it.
  for (int i = 1; i <= 8; ++i) shore.push_back({e.w * static_cast<float>(i) / 8, e.h * (0.8f + 0.03f * std::sin(static_cast<float>(i) * 1.3f))});
  shore.push_back({e.w, e.h + 1});
  Fill(e.canvas, Polygon(shore), Paint::Linear({0, e.h * 0.78f}, Mix(s.light, s.ground, 0.45f), {0, e.h}, Mix(s.ground, palette::kDusk, 0.3f)).Mottled(0.1f, e.unit / 20, e.NextSeed()), 3);
  // The foam's edge, and a small shell.
  Fill(e.canvas, Stroke(std::vector<Point>(shore.begin() + 1, shore.end() - 1), 2.5f), Paint::Solid({1, 1, 1}, 0.45f), 2);
  const Point shell = e.At(0.62f, 0.9f);
  Fill(e.canvas, Ellipse(shell, e.unit * 0.03f, e.unit * 0.022f), Paint::Radial(shell, e.unit * 0.03f, {1, 0.93f, 0.88f}, {0.85f, 0.65f, 0.6f}), 1.2f);
}

void TeaParty(Easel& e, const SceneLook& s) {
  Sky(e, s, 0.7f);
  Floor(e, s, 0.7f);
  Stars(e, 25, 0, 0.5f, s.light);
  // A long table with a white cloth, cold cups and a teapot, all empty chairs.
  Fill(e.canvas, RoundRect({e.w * 0.1f, e.h * 0.6f, e.w * 0.9f, e.h * 0.8f}, 6), Paint::Linear({0, e.h * 0.6f}, {0.92f, 0.9f, 0.95f}, {0, e.h * 0.8f}, Mix({0.7f, 0.7f, 0.8f}, s.sky, 0.4f)), 1.5f);
  for (int i = 0; i < 5; ++i) {
    // The places lie at 0.2 to 0.8 of the width, within the cloth that spans 0.1 to 0.9. A sixth
    // at 0.95 would hang off the table.
    const float x = e.w * (0.2f + 0.15f * static_cast<float>(i));
    Fill(e.canvas, RoundRect({x - e.unit * 0.03f, e.h * 0.56f, x + e.unit * 0.03f, e.h * 0.62f}, 4), Paint::Solid({0.95f, 0.95f, 1}), 1.2f);
    Fill(e.canvas, Ring({x + e.unit * 0.04f, e.h * 0.59f}, e.unit * 0.012f, e.unit * 0.006f), Paint::Solid({0.95f, 0.95f, 1}), 1);
    Fill(e.canvas, RoundRect({x - e.unit * 0.05f, e.h * 0.35f, x + e.unit * 0.05f, e.h * 0.58f}, 8), Paint::Solid(Darker(s.sky, 0.4f), 0.8f), 2);
  }
}

void Door(Easel& e, const SceneLook& s) {
  Sky(e, s, 0.8f);
  const Bounds door{e.w * 0.35f, e.h * 0.12f, e.w * 0.65f, e.h * 0.9f};
  Glow(e.canvas, RoundRect(door, 4), s.light, e.unit * 0.15f, 0.3f);
  Fill(e.canvas, Union(RoundRect(door, 4), Circle({e.w * 0.5f, door.y0 + e.w * 0.15f}, e.w * 0.15f)),
       Paint::Linear({door.x0, 0}, Mix(s.ground, s.light, 0.2f), {door.x1, 0}, Darker(s.ground, 0.3f)).Mottled(0.15f, e.unit / 20, e.NextSeed()), 2);
  // A thin lit slit, 0.006 of the width, down the middle of the door; the knob sits just to the
  // right of it.
  Fill(e.canvas, RoundRect({e.w * 0.497f, door.y0 + e.h * 0.1f, e.w * 0.503f, door.y1}, 1), Paint::Solid(s.light, 0.6f), 1.5f);
  Fill(e.canvas, Circle({e.w * 0.53f, e.h * 0.55f}, e.unit * 0.012f), Paint::Solid(s.light), 1);
  Mist(e, 0.3f, 1.0f, Mix(s.sky, s.light, 0.3f), 0.5f);
}

void Cloister(Easel& e, const SceneLook& s) {
  Sky(e, s, 0.75f);
  Floor(e, s, 0.75f);
  // White arches repeating into the distance.
  for (int i = 0; i < 5; ++i) {
    // The frames shrink by scales 1, 0.83, 0.66, 0.49 and 0.32. The second is 0.83 as wide as the
    // first, whose opening is 0.8, so it slightly overlaps the sides and leaves no gap there.
    const float scale = 1 - static_cast<float>(i) * 0.17f, cx = e.w * 0.5f, cy = e.h * 0.48f;
    const float aw = e.w * 0.42f * scale, ah = e.h * 0.5f * scale;
    // The opening is a rectangle with an ellipse for its head. It is cut 0.1 deeper than the
    // wall's lower edge, so no sill remains and the wall stands on two legs.
    const Shape arch = Minus(RoundRect({cx - aw, cy - ah, cx + aw, cy + ah * 0.6f}, 0),
                             Union(RoundRect({cx - aw * 0.8f, cy - ah * 0.3f, cx + aw * 0.8f, cy + ah * 0.7f}, 0), Ellipse({cx, cy - ah * 0.3f}, aw * 0.8f, ah * 0.55f)));
    const float fade = static_cast<float>(i) * 0.15f;
    Fill(e.canvas, arch, Paint::Linear({cx - aw, 0}, Mix(Lighter(s.sky, 0.6f), s.sky, fade), {cx + aw, 0}, Mix(s.sky, palette::kDusk, 0.2f + fade)), 1.5f);
  }
  Glow(e.canvas, Ellipse(e.At(0.5f, 0.5f), e.w * 0.08f, e.h * 0.15f), s.light, e.unit * 0.2f, 0.35f);
}

void Throne(Easel& e, const SceneLook& s) {
  // The arches come first and supply sky, floor and the glow at their centre, against which the
  // throne is then set.
  Cloister(e, s);
  const float x = e.w * 0.5f, base = e.h * 0.8f;
  Fill(e.canvas, Polygon({{x - e.w * 0.07f, base}, {x + e.w * 0.07f, base}, {x + e.w * 0.06f, e.h * 0.5f}, {x + e.w * 0.045f, e.h * 0.3f}, {x, e.h * 0.25f},
                          {x - e.w * 0.045f, e.h * 0.3f}, {x - e.w * 0.06f, e.h * 0.5f}}),
       Paint::Linear({x - 60, 0}, Lighter(s.light, 0.5f), {x + 60, 0}, Mix(s.sky, s.light, 0.3f)), 1.5f);
  Fill(e.canvas, RoundRect({x - e.w * 0.09f, e.h * 0.58f, x + e.w * 0.09f, e.h * 0.64f}, 3), Paint::Solid(Mix(s.light, s.sky, 0.3f)), 1.5f);
}

void Void(Easel& e, const SceneLook& s) {
  // The one motif that does not call Sky: a place without a horizon, brightest a little below the
  // centre and sinking into ink.
  Wash(e.canvas, Paint::Radial(e.At(0.5f, 0.55f), e.unit * 0.9f, Mix(s.sky, s.light, 0.15f), palette::kInk));
  Stars(e, 20, 0, 1, Mix(s.light, palette::kMoon, 0.5f));
  // One pool of light on a floor no one sees the edge of: where the dark is stood in.
  const Point pool = e.At(e.Draw(0.35f, 0.65f), 0.8f);
  // The cone widens to 0.22 of the width on either side at the pool's height, matching the ellipse
  // below. It is added to the picture, so it brightens the dark instead of covering it.
  Fill(e.canvas, Polygon({{pool.x - e.w * 0.05f, 0}, {pool.x + e.w * 0.05f, 0}, {pool.x + e.w * 0.22f, pool.y}, {pool.x - e.w * 0.22f, pool.y}}),
       Paint::Linear({0, 0}, s.light, {0, pool.y}, s.light, 0.04f, 0.16f), e.unit * 0.04f, Blend::Add);
  Glow(e.canvas, Ellipse(pool, e.w * 0.22f, e.h * 0.07f), s.light, e.unit * 0.12f, 0.35f);
  Fill(e.canvas, Ellipse(pool, e.w * 0.22f, e.h * 0.07f), Paint::Radial(pool, e.w * 0.22f, Mix(s.light, palette::kMoon, 0.4f), s.sky, 0.55f, 0.1f), 4);
  Mist(e, 0.4f, 0.9f, Mix(s.sky, s.light, 0.2f), 0.25f);
}

const std::map<std::string, Motif>& Motifs() {
  // Built on the first call and kept until the program ends. Every call returns the same map,
  // which is why an iterator from one call may be compared with the end from another.
  static const std::map<std::string, Motif> motifs = {
      {"corridor", Corridor}, {"room", Room},     {"lounge", Lounge},     {"meeting", Meeting},     {"ruin", Ruin},
      {"basement", Basement}, {"desert", Desert}, {"palace", Palace},     {"mountain", Mountain},   {"graveyard", Graveyard},
      {"dream", Dream},       {"eye", Eye},       {"greatdream", Eye},    {"nightmare", Nightmare}, {"gap", Gap},
      {"lighthouse", Lighthouse}, {"teaparty", TeaParty}, {"door", Door}, {"cloister", Cloister},   {"throne", Throne},
      {"void", Void},         {"sea", Sea},       {"beach", Beach}};
  return motifs;
}

}  // namespace

// Looks up the motif, lets it paint the full canvas, then picks a view and softens the result. An
// unknown name falls back to Dream, so a misspelt motif gives a picture and no error.
void PaintScene(Easel& e, const SceneLook& look) {
  const auto it = Motifs().find(look.motif);
  (it == Motifs().end() ? Dream : it->second)(e, look);
  // Places that share a motif are seen from their own spot: the name picks the view.
  static constexpr View kViews[] = {{false, 1, 0.5f, 0.5f},  {true, 1, 0.5f, 0.5f},     {false, 1.35f, 0.25f, 0.6f},
                                    {true, 1.35f, 0.25f, 0.6f}, {false, 1.4f, 0.75f, 0.4f}, {true, 1.4f, 0.75f, 0.4f}};
  // The remainder keeps the index inside the table: with six views, seed 14 picks index 2. Adding
  // or removing a view changes the one chosen for many existing names.
  Reframe(e.canvas, kViews[e.seed % std::size(kViews)]);
  // Softened a little, as paint is: no edge of the scene as sharp as the figures before it.
  Soften(e.canvas, e.unit * 0.002f);
}

}  // namespace dw::art
