// Fixtures as an event's object: what stands in the wards, the basements and the training
// grounds (a monitor, a vending machine, a telephone, pipes, a window, a target).
#include <algorithm>
#include <cmath>
#include <tuple>

#include "app/art/painters.hpp"

namespace dw::art::objects {

namespace {

// A monitor's glowing glass in a dark case, split into its camera feeds; in one, someone looks back.
void Screen(Easel& e, Point c, float s, Rgb t) {
  // The glass runs from 0.3s above the centre to 0.2s below it, so its middle lies at c.y - 0.05s.
  // The feeds and the dividing bars are placed from that middle and must move with it.
  const Bounds glass{c.x - s * 0.36f, c.y - s * 0.3f, c.x + s * 0.36f, c.y + s * 0.2f};
  // The stand goes down first and starts at the glass's lower edge, so the case painted over it
  // hides the joint.
  Fill(e.canvas, Polygon({{c.x - s * 0.1f, glass.y1}, {c.x + s * 0.1f, glass.y1}, {c.x + s * 0.2f, c.y + s * 0.38f}, {c.x - s * 0.2f, c.y + s * 0.38f}}), Lit(c, s, Darker(kMetal, 0.5f)), 1);
  Fill(e.canvas, RoundRect(glass.Grown(s * 0.05f), s * 0.05f), Lit(c, s, Mix(Darker(kMetal, 0.55f), t, 0.15f)), 1.2f);
  Glow(e.canvas, RoundRect(glass, s * 0.02f), t, s * 0.25f, 0.3f);
  Fill(e.canvas, RoundRect(glass, s * 0.02f), Paint::Radial(c, s * 0.45f, Mix(t, {1, 1, 1}, 0.25f), Darker(t, 0.55f)), 1);
  // Each feed an empty corridor: its two walls running to the far end.
  for (float fx : {-0.18f, 0.18f})
    for (float fy : {-0.175f, 0.075f}) {
      // The offsets are the middles of the four quarters: the upper half runs from -0.3 to -0.05
      // and is centred on -0.175, the lower from -0.05 to 0.2 and on 0.075. The vanishing point v
      // sits 0.02s above that middle.
      const Point v{c.x + s * fx, c.y + s * (fy - 0.02f)};
      // A wall starts 0.16s to the side of v and closes to 0.03s at the far end. A quarter reaches
      // 0.18s to either side, so the strokes stay within their own feed.
      for (float side : {-1.0f, 1.0f})
        Fill(e.canvas, Stroke({{v.x + side * s * 0.16f, v.y + s * 0.11f}, {v.x + side * s * 0.03f, v.y}}, s * 0.008f), Paint::Solid(Darker(t, 0.6f), 0.6f), 1);
    }
  // Both bars are joined into one shape, so the translucent ink is laid once where they cross.
  Fill(e.canvas, Union(Stroke({{c.x, glass.y0}, {c.x, glass.y1}}, s * 0.012f), Stroke({{glass.x0, c.y - s * 0.05f}, {glass.x1, c.y - s * 0.05f}}, s * 0.012f)), Paint::Solid(palette::kInk, 0.8f), 1);
  // The point lies in the lower right feed, 0.02s above the glass's bottom edge. Painted before
  // the scan lines, the figure is striped by them like the rest of the picture.
  Figure(e, {c.x + s * 0.18f, c.y + s * 0.18f}, s * 0.17f, Paint::Solid(Lighter(kPaper, 0.3f), 0.9f));
  // The glass is 0.5s high and the step is 0.025s, which makes about 20 lines. With s at zero the
  // two edges coincide and the loop does not run.
  for (float y = glass.y0; y < glass.y1; y += s * 0.025f) Fill(e.canvas, Stroke({{glass.x0, y}, {glass.x1, y}}, s * 0.006f), Paint::Solid(palette::kInk, 0.12f), 1);
}

// A vending machine still lit at the corridor's end: rows of bottles behind its glass.
void Vending(Easel& e, Point c, float s, Rgb t) {
  // The glass keeps to the left of the cabinet, which reaches 0.26s either way; the strip from
  // 0.08s to 0.26s is left for the buttons and the coin slot.
  const Bounds glass{c.x - s * 0.2f, c.y - s * 0.36f, c.x + s * 0.08f, c.y + s * 0.16f};
  Fill(e.canvas, RoundRect({c.x - s * 0.26f, c.y - s * 0.44f, c.x + s * 0.26f, c.y + s * 0.42f}, s * 0.03f), Lit(c, s, Mix(kMetal, t, 0.35f)), 1.2f);
  Glow(e.canvas, RoundRect(glass, 2), Mix(t, {1, 1, 1}, 0.4f), s * 0.2f, 0.35f);
  Fill(e.canvas, RoundRect(glass, 2), Paint::Linear({0, glass.y0}, Mix(t, {1, 1, 1}, 0.6f), {0, glass.y1}, Mix(t, palette::kDusk, 0.3f)), 1);
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 3; ++col) {
      // x is a bottle's middle and y its foot. The columns fall at 0.05, 0.14 and 0.23 of s across
      // a glass 0.28s wide; the last row stands 0.5s down a height of 0.52s, just inside the lower
      // edge.
      const float x = glass.x0 + s * (0.05f + 0.09f * static_cast<float>(col)), y = glass.y0 + s * (0.11f + 0.13f * static_cast<float>(row));
      // row * 3 + col counts from 0 to 11, so the hue runs from 0 to 0.88 and no two bottles share
      // one.
      Fill(e.canvas, RoundRect({x - s * 0.025f, y - s * 0.08f, x + s * 0.025f, y}, s * 0.012f), Paint::Solid(FromHsv(0.08f * static_cast<float>(row * 3 + col), 0.45f, 0.85f)), 1);
      Fill(e.canvas, Stroke({{glass.x0, y + s * 0.005f}, {glass.x1, y + s * 0.005f}}, s * 0.008f), Paint::Solid(Darker(kMetal, 0.4f)), 1);
    }
  // The slanting reflection lies on the pane, so it has to follow the bottles behind it.
  Fill(e.canvas, Stroke({{glass.x0 + s * 0.04f, glass.y0 + s * 0.02f}, {glass.x0 + s * 0.2f, glass.y1 - s * 0.02f}}, s * 0.03f), Paint::Solid({1, 1, 1}, 0.12f), 2);
  // The buttons run down from 0.3s to 0.09s above the centre, which ends them clear of the coin
  // slot that starts at c.y.
  for (int i = 0; i < 4; ++i) Fill(e.canvas, Circle({c.x + s * 0.17f, c.y - s * (0.3f - 0.07f * static_cast<float>(i))}, s * 0.018f), Paint::Solid(i == 0 ? palette::kWarm : Lighter(t, 0.5f)), 1);
  Fill(e.canvas, RoundRect({c.x + s * 0.15f, c.y, c.x + s * 0.19f, c.y + s * 0.1f}, 1), Paint::Solid(palette::kInk), 1);  // the coin slot
  // The hatch the bottles drop into is centred on c.x - 0.06s, the same axis as the glass above
  // it.
  Fill(e.canvas, RoundRect({c.x - s * 0.18f, c.y + s * 0.24f, c.x + s * 0.06f, c.y + s * 0.34f}, 2), Paint::Solid(palette::kInk, 0.85f), 1);
}

// A chest of drawers; the top one locked, its key left in the lock.
void Drawers(Easel& e, Point c, float s, Rgb t) {
  const Rgb wood = Mix(kWood, t, 0.2f);
  Fill(e.canvas, RoundRect({c.x - s * 0.36f, c.y - s * 0.28f, c.x + s * 0.36f, c.y + s * 0.4f}, s * 0.02f), Lit(c, s, wood), 1.2f);
  // The top board juts out 0.06s past the body on both sides and overlaps it by 0.02s, so no gap
  // opens between them.
  Fill(e.canvas, RoundRect({c.x - s * 0.42f, c.y - s * 0.34f, c.x + s * 0.42f, c.y - s * 0.26f}, s * 0.02f), Lit(c, s, Lighter(wood, 0.2f)), 1.2f);
  for (int i = 0; i < 3; ++i) {
    // Drawer tops fall at -0.22, -0.02 and 0.18 of s. A front is 0.16s high, which leaves 0.04s of
    // body between two drawers and ends the last one at 0.34s, above the body's foot at 0.4s.
    const float y = c.y - s * 0.22f + s * 0.2f * static_cast<float>(i);
    // Centring the light on the drawer at half the size gives each front its own run from bright
    // to dark, which sets it off from the body.
    Fill(e.canvas, RoundRect({c.x - s * 0.31f, y, c.x + s * 0.31f, y + s * 0.16f}, s * 0.015f), Lit({c.x, y}, s * 0.5f, Darker(wood, 0.15f)), 1);
    Fill(e.canvas, RoundRect({c.x - s * 0.06f, y + s * 0.06f, c.x + s * 0.06f, y + s * 0.09f}, s * 0.01f), Paint::Solid(Mix({0.8f, 0.65f, 0.35f}, t, 0.2f)), 1);
  }
  // The keyhole sits below the handle of the top drawer, whose front spans -0.22s to -0.06s.
  Fill(e.canvas, Circle({c.x, c.y - s * 0.1f}, s * 0.022f), Paint::Solid(palette::kInk), 1);
  // Key ends its stem at 0.38 of its own size. At 0.3s that is 0.114s, so from c.x - 0.11s the tip
  // lands on the keyhole; change the size and the offset together.
  Key(e, {c.x - s * 0.11f, c.y - s * 0.1f}, s * 0.3f, t);
}

// A desk telephone that will not stop ringing.
void Phone(Easel& e, Point c, float s, Rgb t) {
  const Rgb ivory = Mix({0.86f, 0.8f, 0.68f}, t, 0.2f);
  Fill(e.canvas, Polygon({{c.x - s * 0.36f, c.y + s * 0.32f}, {c.x + s * 0.36f, c.y + s * 0.32f}, {c.x + s * 0.24f, c.y - s * 0.04f}, {c.x - s * 0.24f, c.y - s * 0.04f}}), Lit(c, s, ivory), 1.5f);
  Fill(e.canvas, Circle({c.x, c.y + s * 0.15f}, s * 0.12f), Paint::Solid(Lighter(ivory, 0.3f)), 1);
  for (int i = 0; i < 10; ++i) {
    // Ten holes 0.55 rad apart cover 4.95 rad, from the upper right clockwise round the bottom,
    // and leave a gap of about 1.33 rad near the top of the dial.
    const float a = -1.2f + 0.55f * static_cast<float>(i);
    Fill(e.canvas, Circle({c.x + std::cos(a) * s * 0.085f, c.y + s * 0.15f + std::sin(a) * s * 0.085f}, s * 0.018f), Paint::Solid(Darker(ivory, 0.5f)), 1);
  }
  const auto handset = Bezier({c.x - s * 0.3f, c.y - s * 0.06f}, {c.x - s * 0.15f, c.y - s * 0.24f}, {c.x + s * 0.15f, c.y - s * 0.24f}, {c.x + s * 0.3f, c.y - s * 0.06f}, 16);
  // The ear and mouth pieces take their places from the curve's ends, so they follow the handset
  // if it is bent otherwise.
  Fill(e.canvas, Union({Stroke(handset, s * 0.07f), Ellipse(handset.front(), s * 0.09f, s * 0.05f), Ellipse(handset.back(), s * 0.09f, s * 0.05f)}), Lit(c, s, Lighter(ivory, 0.1f)), 1.2f);
  // It shakes on its cradle: strokes of the ringing on either side.
  for (float side : {-1.0f, 1.0f})
    for (int i = 0; i < 3; ++i) {
      // The three marks start at 0.3s, 0.2s and 0.1s above the centre. The first slants up by
      // 0.04s, the second is level and the third slants down, which makes a fan.
      const Point p{c.x + side * s * 0.4f, c.y - s * (0.3f - 0.1f * static_cast<float>(i))};
      Fill(e.canvas, Stroke({p, {p.x + side * s * 0.08f, p.y - s * (0.04f - 0.04f * static_cast<float>(i))}}, s * 0.02f, s * 0.008f), Paint::Solid(Lighter(t, 0.5f), 0.8f), 1);
    }
}

// A wooden target on its post, shot to pieces: a bite gone from its rim, holes through its rings.
void Target(Easel& e, Point c, float s, Rgb t) {
  const Point face{c.x, c.y - s * 0.08f};
  const Rgb wood = Mix(Lighter(kWood, 0.25f), t, 0.2f), red = Mix({0.7f, 0.2f, 0.18f}, t, 0.2f);
  // The post starts at the face's centre and is painted first, so the board hides its upper part.
  Fill(e.canvas, RoundRect({c.x - s * 0.04f, face.y, c.x + s * 0.04f, c.y + s * 0.44f}, 2), Lit(c, s, kWood), 1);
  // The bite's centre is about 0.37s from the face's, and its radius is 0.12s, so it eats in to
  // about 0.25s from the middle of a board 0.32s in radius.
  const Shape bitten = Circle({face.x + s * 0.3f, face.y - s * 0.22f}, s * 0.12f);
  Fill(e.canvas, Minus(Circle(face, s * 0.32f), bitten), Lit(face, s * 0.7f, wood), 1.2f);
  // The rings are cut with the same bite as the board, so that no red paint can hang in the gap.
  for (auto [r, w] : {std::pair{0.24f, 0.04f}, std::pair{0.14f, 0.04f}}) Fill(e.canvas, Minus(Ring(face, s * r, s * w), bitten), Paint::Solid(red, 0.85f), 1);
  Fill(e.canvas, Circle(face, s * 0.05f), Paint::Solid(red), 1);
  for (auto [dx, dy] : {std::pair{-0.12f, -0.1f}, std::pair{0.06f, 0.17f}, std::pair{-0.2f, 0.12f}, std::pair{0.15f, 0.02f}, std::pair{0.02f, -0.02f}})
    Fill(e.canvas, Circle({face.x + s * dx, face.y + s * dy}, s * 0.018f), Paint::Solid(palette::kInk, 0.9f), 1);
  Fill(e.canvas, Stroke({{face.x - s * 0.05f, face.y + s * 0.3f}, {face.x - s * 0.02f, face.y + s * 0.16f}, {face.x - s * 0.08f, face.y + s * 0.06f}}, s * 0.012f), Paint::Solid(palette::kInk, 0.7f), 1);
}

// Numbered pipes along a basement wall, humming; one leaks a pale blue fog.
void Pipes(Easel& e, Point c, float s, Rgb t) {
  const Rgb metal = Mix(Mix(kMetal, t, 0.3f), palette::kDusk, 0.3f);
  // The upright shaft is painted before the level pipes, which then pass in front of it.
  Shaft(e, c.x + s * 0.3f, c.y - s * 0.5f, c.y + s * 0.45f, s * 0.08f, Darker(metal, 0.15f));
  for (int i = 0; i < 3; ++i) {
    const float y = c.y - s * 0.24f + s * 0.22f * static_cast<float>(i), r = s * 0.045f;
    // The gradient runs across the pipe's thickness, light at y - r and dark at y + r, and that
    // alone makes the flat bar look round.
    Fill(e.canvas, RoundRect({c.x - s * 0.6f, y - r, c.x + s * 0.6f, y + r}, 2), Paint::Linear({0, y - r}, Lighter(metal, 0.35f), {0, y + r}, Darker(metal, 0.45f)), 1.2f);
    for (float x : {-0.22f, 0.12f})  // the flanges
      Fill(e.canvas, RoundRect({c.x + s * (x - 0.02f), y - r * 1.3f, c.x + s * (x + 0.02f), y + r * 1.3f}, 1), Paint::Linear({0, y - r}, Lighter(metal, 0.5f), {0, y + r}, Darker(metal, 0.5f)), 1);
    Fill(e.canvas, RoundRect({c.x - s * 0.42f, y - r * 0.6f, c.x - s * 0.32f, y + r * 0.6f}, 1), Paint::Solid(kPaper, 0.9f), 1);
    Fill(e.canvas, Stroke({{c.x - s * 0.4f, y}, {c.x - s * 0.34f, y}}, s * 0.008f), Paint::Solid(palette::kInk, 0.7f), 1);
  }
  // The leak is at the right-hand flange of the middle pipe: x matches the 0.12 above, and y lies
  // just inside the pipe's upper edge at -0.065s. Move the flange or the pipe and this must
  // follow.
  const Point leak{c.x + s * 0.12f, c.y - s * 0.06f};
  const Rgb fog{0.7f, 0.86f, 1};
  Glow(e.canvas, Circle(leak, s * 0.02f), fog, s * 0.1f, 0.6f);
  for (int i = 0; i < 5; ++i) {
    const Point p{leak.x + s * 0.05f * static_cast<float>(i), leak.y - s * 0.08f * static_cast<float>(i)};
    // From first puff to last the radius grows from 0.03s to 0.13s and the opacity falls from 0.6
    // to 0.2. The gradient has the circle's own radius and fades to nothing at the rim.
    Fill(e.canvas, Circle(p, s * (0.03f + 0.025f * static_cast<float>(i))), Paint::Radial(p, s * (0.03f + 0.025f * static_cast<float>(i)), Lighter(fog, 0.3f), fog, 0.6f - 0.1f * static_cast<float>(i), 0), s * 0.03f);
  }
}

// A window broken in from outside: a hole through one pane, cracks running from it, glass on the sill.
void BrokenWindow(Easel& e, Point c, float s, Rgb t) {
  const Bounds glass{c.x - s * 0.3f, c.y - s * 0.38f, c.x + s * 0.3f, c.y + s * 0.28f};
  const Rgb wood = Mix(kWood, t, 0.2f);
  Fill(e.canvas, RoundRect(glass.Grown(s * 0.05f), s * 0.02f), Lit(c, s, wood), 1.2f);
  Fill(e.canvas, RoundRect(glass, 1), Paint::Linear({glass.x0, glass.y0}, Mix(t, palette::kNight, 0.45f), {glass.x1, glass.y1}, Mix(t, palette::kNight, 0.8f)), 1);
  const Point hole{c.x + s * 0.14f, c.y - s * 0.2f};
  std::vector<Point> star;
  for (int i = 0; i < 14; ++i) {
    // Fourteen steps of 0.449 rad make a full turn. Odd points stay at 0.04s, even ones reach
    // 0.1s, 0.14s or 0.12s in turn, which gives a jagged star of seven uneven spikes.
    const float a = 0.449f * static_cast<float>(i), r = s * (i % 2 ? 0.04f : 0.1f + 0.02f * static_cast<float>(i % 3));
    star.push_back({hole.x + std::cos(a) * r, hole.y + std::sin(a) * r});
  }
  Fill(e.canvas, Polygon(star), Paint::Solid(palette::kInk), 1);
  for (int i = 0; i < 7; ++i) {
    const float a = 0.9f * static_cast<float>(i) + 0.3f;
    // Even points are the spikes, so i * 2 starts the cracks there, up to index 12 of 14. Their
    // far ends are turned about 0.3 rad from the spikes, so the cracks do not run straight
    // outwards.
    Fill(e.canvas, Stroke({star[static_cast<size_t>(i * 2)], {hole.x + std::cos(a) * s * 0.28f, hole.y + std::sin(a) * s * 0.22f}}, s * 0.008f, s * 0.002f), Paint::Solid(Lighter(t, 0.6f), 0.8f), 1);
  }
  // The glazing bars come after the hole and the cracks, so the wood stays whole where a crack
  // passes behind it.
  Fill(e.canvas, Union(Stroke({{c.x, glass.y0}, {c.x, glass.y1}}, s * 0.04f), Stroke({{glass.x0, c.y - s * 0.05f}, {glass.x1, c.y - s * 0.05f}}, s * 0.04f)), Lit(c, s, wood), 1);
  Fill(e.canvas, RoundRect({glass.x0 - s * 0.1f, glass.y1 + s * 0.04f, glass.x1 + s * 0.1f, glass.y1 + s * 0.1f}, 2), Lit(c, s, Lighter(wood, 0.15f)), 1);
  for (auto [dx, a] : {std::pair{-0.2f, 0.3f}, std::pair{0.05f, -0.6f}, std::pair{0.22f, 1.1f}})
    Tilted(e, {c.x + s * dx, glass.y1 + s * 0.03f}, s * 0.07f, s * 0.025f, a, Paint::Solid(Lighter(t, 0.6f), 0.8f));
}

// The instructor's sand table: lines drawn in the sand, little flags stuck in it.
void SandTable(Easel& e, Point c, float s, Rgb t) {
  const Rgb sand = Mix({0.84f, 0.72f, 0.52f}, t, 0.2f);
  // The order of the corners matters below: left, back, right, front.
  const std::vector<Point> top = {{c.x - s * 0.46f, c.y + s * 0.06f}, {c.x + s * 0.28f, c.y - s * 0.06f}, {c.x + s * 0.46f, c.y + s * 0.22f}, {c.x - s * 0.28f, c.y + s * 0.36f}};
  // These are the two sides of the tray that show, under the edges from front to right and from
  // front to left, 0.06s deep. The back corner, top[1], takes no part.
  Fill(e.canvas, Polygon({top[3], top[2], {top[2].x, top[2].y + s * 0.06f}, {top[3].x, top[3].y + s * 0.06f}, {top[0].x, top[0].y + s * 0.06f}, top[0]}), Paint::Solid(Darker(kWood, 0.1f)), 1);
  Fill(e.canvas, Polygon(top), Lit(c, s, sand).Mottled(0.12f, s * 0.05f, e.seed), 1.2f);
  Fill(e.canvas, Stroke(Bezier({c.x - s * 0.3f, c.y + s * 0.15f}, {c.x - s * 0.1f, c.y + s * 0.02f}, {c.x + s * 0.1f, c.y + s * 0.25f}, {c.x + s * 0.3f, c.y + s * 0.1f}, 14), s * 0.01f),
       Paint::Solid(Darker(sand, 0.4f), 0.7f), 1);
  for (auto [dx, dy, red] : {std::tuple{-0.25f, 0.12f, true}, std::tuple{-0.02f, 0.04f, false}, std::tuple{0.1f, 0.22f, true}, std::tuple{0.28f, 0.08f, false}, std::tuple{-0.12f, 0.26f, true}}) {
    const Point foot{c.x + s * dx, c.y + s * dy};
    Fill(e.canvas, Stroke({foot, {foot.x, foot.y - s * 0.14f}}, s * 0.01f), Paint::Solid(kWood), 1);
    // The pennant hangs from the top of the pole, 0.14s up, and its point lies midway between its
    // two corners there.
    Fill(e.canvas, Polygon({{foot.x, foot.y - s * 0.14f}, {foot.x + s * 0.08f, foot.y - s * 0.115f}, {foot.x, foot.y - s * 0.09f}}), Paint::Solid(red ? kBlood : Lighter(t, 0.7f)), 1);
  }
}

}  // namespace

// The table is built on the first call and kept for the life of the program. PaintObject looks
// here after its own Things(), so a key listed there too would hide the one here.
const std::map<std::string, Thing>& FixtureThings() {
  static const std::map<std::string, Thing> things = {
      {"screen", Screen}, {"vending", Vending},       {"drawers", Drawers},     {"phone", Phone},
      {"target", Target}, {"window", BrokenWindow}, {"sandtable", SandTable}, {"pipes", Pipes}};
  return things;
}

}  // namespace dw::art::objects
