// The bust every portrait is made of: a figure lit from the upper left, in the character's colours.
#include <cmath>

#include "app/art/painters.hpp"

namespace dw::art {

namespace {

// The figure's measures, in pixels, from the frame.
struct Figure {
  Point head;         // the face's centre
  float rx, ry;       // the face's radii
  float shoulderY;    // where the shoulders start
  float bodyHalf;     // half the shoulders' width
  float bottom;       // the canvas's bottom
};

// How a mood sets the face: the upper lid's fall over the eye (0 open, 1 shut), the brows' inner
// ends raised (+) or knitted down (-), the mouth's curve (+ a smile), its width and its opening.
struct Mood {
  const char* name;
  float lid, brow, curve, width, open;
};

// The first row doubles as the fallback in MoodOf, so "calm" has to stay on top. The opening is
// above zero for "grin" and "sleepy", the two moods for which Face fills an open mouth.
constexpr Mood kMoods[] = {
    {"calm", 0.0f, 0.0f, 0.03f, 0.14f, 0.0f},   {"smile", 0.15f, 0.1f, 0.12f, 0.2f, 0.0f},
    {"grin", 0.3f, -0.15f, 0.16f, 0.26f, 0.09f}, {"stern", 0.35f, -0.45f, -0.04f, 0.16f, 0.0f},
    {"sad", 0.2f, 0.5f, -0.1f, 0.12f, 0.0f},     {"sleepy", 0.55f, 0.1f, 0.0f, 0.1f, 0.04f},
};

// Searches the table from the top by name. A mood that isn't listed gets the first row instead of
// failing. The reference points into a table that lives as long as the program, so callers may
// keep it.
const Mood& MoodOf(const PortraitLook& look) {
  for (const Mood& m : kMoods)
    if (look.mood == m.name) return m;
  return kMoods[0];
}

// Turns the frame's fractions of the canvas into pixels. The sizes all come from the width: on a
// 200-pixel canvas with f.width 1, rx is 40, ry is 46.4 and bodyHalf is 80. The painters below
// place nearly everything in multiples of these, so a bust keeps its proportions at any size.
Figure Measure(const Easel& e, BustFrame f) {
  const float width = e.w * f.width;
  Figure g;
  g.rx = width * 0.2f;
  g.ry = g.rx * 1.16f;
  g.head = {e.w * f.cx, e.h * f.top + g.ry * 1.45f};
  g.shoulderY = g.head.y + g.ry * 1.45f;
  g.bodyHalf = width * 0.4f;
  // Two pixels past the canvas height, so shapes that end here run over the lower edge rather than
  // stopping short of it.
  g.bottom = e.h + 2;
  return g;
}

// The gradient's axis is tied to the head, not to the shape being filled. Back hair, bun and
// fringe are filled separately, yet with the same reach they share one axis and so one fall of
// light. At the default reach the axis runs from 2.5 ry above the face's centre to 5 ry below it;
// a larger reach spreads the same change over a taller shape.
Paint Lit(const Figure& g, Rgb colour, float reach = 2.5f) {
  // Light from the upper left, shade to the lower right, a touch of the dusk in the shadow.
  return Paint::Linear({g.head.x - g.rx * reach, g.head.y - g.ry * reach}, Lighter(colour, 0.18f),
                       {g.head.x + g.rx * reach, g.head.y + g.ry * reach * 2}, Mix(Darker(colour, 0.35f), palette::kDusk, 0.25f));
}

// Paints the hair that lies behind the figure. Body and Face go over it later, so what stays
// visible is the part that sticks out past them. The outline goes round from the upper left, over
// the crown, down the right side and back along the bottom.
void BackHair(Easel& e, const Figure& g, const PortraitLook& look) {
  const float x = g.head.x, y = g.head.y;
  std::vector<Point> outline;
  if (look.hairStyle == "long" || look.hairStyle == "wild") {
    // Lengths are measured from the shoulder line, which is 1.45 ry below the face's centre. Long
    // hair therefore ends 3.85 ry below the centre and wild hair 2.35 ry below it, but wild hair
    // spreads wider.
    const float length = look.hairStyle == "long" ? g.shoulderY + g.ry * 2.4f : g.shoulderY + g.ry * 0.9f;
    const float spread = look.hairStyle == "wild" ? 1.65f : 1.35f;
    // The two inner points at the bottom sit 0.3 ry higher than the outer ones, so the hair ends
    // in a tip on either side.
    outline = {{x - g.rx * 1.15f, y - g.ry * 0.9f}, {x, y - g.ry * 1.28f},          {x + g.rx * 1.15f, y - g.ry * 0.9f},
               {x + g.rx * spread, y + g.ry * 0.8f}, {x + g.rx * (spread + 0.1f), length}, {x + g.rx * 0.5f, length - g.ry * 0.3f},
               {x - g.rx * 0.5f, length - g.ry * 0.3f}, {x - g.rx * (spread + 0.1f), length}, {x - g.rx * spread, y + g.ry * 0.8f}};
  } else if (look.hairStyle == "bun") {
    // The knot is filled before the cap of hair, which then covers its lower part. Its centre is
    // 1.15 ry up, close to the cap's crown at 1.2 ry, so roughly the upper half shows.
    Fill(e.canvas, Circle({x + g.rx * 0.2f, y - g.ry * 1.15f}, g.rx * 0.55f), Lit(g, look.hair), 1.5f);
    outline = {{x - g.rx * 1.12f, y - g.ry * 0.5f}, {x, y - g.ry * 1.2f}, {x + g.rx * 1.12f, y - g.ry * 0.5f}, {x + g.rx * 1.1f, y + g.ry * 0.4f},
               {x - g.rx * 1.1f, y + g.ry * 0.4f}};
  } else {
    // This branch takes the bob and any style not named above, "old" included. A bob's lower edge
    // is 0.9 ry below the face's centre, just short of the chin at 1.02 ry; for the rest it is
    // 0.35 ry below.
    const float below = look.hairStyle == "bob" ? 0.75f : 0.2f;
    outline = {{x - g.rx * 1.15f, y - g.ry * 0.6f}, {x, y - g.ry * 1.25f},          {x + g.rx * 1.15f, y - g.ry * 0.6f},
               {x + g.rx * 1.2f, y + g.ry * below}, {x + g.rx * 0.9f, y + g.ry * (below + 0.15f)}, {x - g.rx * 0.9f, y + g.ry * (below + 0.15f)},
               {x - g.rx * 1.2f, y + g.ry * below}};
  }
  Fill(e.canvas, Blob(outline), Lit(g, Darker(look.hair, 0.15f)).Mottled(0.12f, g.rx * 0.3f, e.NextSeed()), 1.5f);
}

void Body(Easel& e, const Figure& g, const PortraitLook& look) {
  const float x = g.head.x, top = g.shoulderY, half = g.bodyHalf;
  // Sloping shoulders, the arms' line falling away to the canvas's bottom.
  const std::vector<Point> torso = {{x - g.rx * 0.45f, top - g.ry * 0.3f}, {x + g.rx * 0.45f, top - g.ry * 0.3f},
                                    {x + half * 0.7f, top + g.ry * 0.05f},  {x + half * 0.95f, top + g.ry * 0.55f},
                                    {x + half, g.bottom + g.ry},            {x - half, g.bottom + g.ry},
                                    {x - half * 0.95f, top + g.ry * 0.55f}, {x - half * 0.7f, top + g.ry * 0.05f}};
  // A reach of 4 instead of 2.5 stretches the light down to 8 ry below the face's centre, because
  // the torso extends much further down than the hair or the head.
  Fill(e.canvas, Blob(torso), Lit(g, look.clothes, 4).Mottled(0.06f, g.rx * 0.8f, e.NextSeed()), 1.5f);
  // The neck with the chin's shadow, then the collar's opening.
  Fill(e.canvas, RoundRect({x - g.rx * 0.3f, g.head.y + g.ry * 0.5f, x + g.rx * 0.3f, top + g.ry * 0.1f}, g.rx * 0.2f),
       Paint::Linear({x, g.head.y + g.ry * 0.75f}, Darker(look.skin, 0.35f), {x, top}, look.skin), 1.2f);
  // The opening is a skin-coloured triangle laid on top of the clothes, not a hole in them. The
  // trim below follows its two slanting sides slightly further out, so the two sets of factors
  // need to change together.
  Fill(e.canvas, Polygon({{x - g.rx * 0.42f, top - g.ry * 0.2f}, {x + g.rx * 0.42f, top - g.ry * 0.2f}, {x, top + g.ry * 0.45f}}),
       Paint::Linear({x, top - g.ry * 0.2f}, look.skin, {x, top + g.ry * 0.45f}, Darker(look.skin, 0.15f)), 1.5f);
  const Rgb trim = Lighter(look.clothes, 0.35f);
  Fill(e.canvas, Stroke({{x - g.rx * 0.55f, top - g.ry * 0.24f}, {x, top + g.ry * 0.52f}, {x + g.rx * 0.55f, top - g.ry * 0.24f}}, g.rx * 0.08f),
       Paint::Solid(trim, 0.85f), 1.2f);
  // Soft folds where the arms meet the body.
  for (float side : {-1.0f, 1.0f})
    Fill(e.canvas, Stroke(Bezier({x + side * half * 0.55f, top + g.ry * 0.6f}, {x + side * half * 0.5f, top + g.ry * 1.2f}, {x + side * half * 0.58f, top + g.ry * 1.8f},
                                 {x + side * half * 0.55f, g.bottom}, 12),
                          g.rx * 0.04f, g.rx * 0.16f),
         Paint::Solid(Darker(look.clothes, 0.45f), 0.3f), g.rx * 0.1f);
}

// Paints the face over the neck and the back hair. The outline is widest 0.35 ry above the centre
// and narrows to 0.82 rx before the chin. The eyes are left to Eyes, which has to run afterwards.
void Face(Easel& e, const Figure& g, const PortraitLook& look, bool shadow) {
  const Shape face = Blob({{g.head.x - g.rx, g.head.y - g.ry * 0.35f}, {g.head.x, g.head.y - g.ry}, {g.head.x + g.rx, g.head.y - g.ry * 0.35f},
                           {g.head.x + g.rx * 0.82f, g.head.y + g.ry * 0.45f}, {g.head.x, g.head.y + g.ry * 1.02f},
                           {g.head.x - g.rx * 0.82f, g.head.y + g.ry * 0.45f}});
  // A shadowed figure gets the same outline filled with near-black and nothing else: returning
  // here skips blush, mouth and nose, so its mood has no effect on the face.
  if (shadow) {
    Fill(e.canvas, face, Paint::Radial(g.head, g.rx * 1.3f, {0.12f, 0.1f, 0.18f}, palette::kInk), 1.5f);
    return;
  }
  Fill(e.canvas, face,
       Paint::Radial({g.head.x - g.rx * 0.35f, g.head.y - g.ry * 0.4f}, g.rx * 2.1f, Lighter(look.skin, 0.12f), Darker(look.skin, 0.25f)), 1.2f);
  for (float side : {-1.0f, 1.0f})  // a warm blush
    Fill(e.canvas, Ellipse({g.head.x + side * g.rx * 0.5f, g.head.y + g.ry * 0.32f}, g.rx * 0.2f, g.ry * 0.09f),
         Paint::Solid({0.95f, 0.5f, 0.5f}, 0.22f), g.rx * 0.12f);
  const Mood& mood = MoodOf(look);
  // y grows downwards, so a positive curve lifts the mouth's corners and lowers its middle. For
  // "smile" with ry 46.4, the corners rise 46.4 * 0.12 * 0.3, about 1.7 pixels, while the inner
  // control points drop about 2.8. A negative curve, as in "sad", turns both round.
  const float mx = g.head.x, my = g.head.y + g.ry * 0.62f, half = g.rx * mood.width;
  const Rgb lips = Mix(Darker(look.skin, 0.5f), {0.7f, 0.3f, 0.3f}, 0.3f);
  // The opening goes in before the lip line, so that the line lies over its upper edge. For "grin"
  // it spans from 0.059 to 0.176 ry below the mouth's centre, while the middle of the lip line
  // comes to 0.048 ry, just above it.
  if (mood.open > 0)
    Fill(e.canvas, Blob({{mx - half, my - g.ry * mood.curve * 0.3f}, {mx, my + g.ry * (mood.curve * 0.2f + mood.open * 0.3f)}, {mx + half, my - g.ry * mood.curve * 0.3f},
                         {mx, my + g.ry * (mood.curve * 0.2f + mood.open * 1.6f)}}),
         Paint::Solid(Darker(lips, 0.3f), 0.9f), 1);
  Fill(e.canvas, Stroke(Bezier({mx - half, my - g.ry * mood.curve * 0.3f}, {mx - half * 0.4f, my + g.ry * mood.curve * 0.5f},
                               {mx + half * 0.4f, my + g.ry * mood.curve * 0.5f}, {mx + half, my - g.ry * mood.curve * 0.3f}, 10),
                        g.rx * 0.035f),
       Paint::Solid(lips, 0.85f), 1);
  Fill(e.canvas, Stroke({{g.head.x - g.rx * 0.04f, g.head.y + g.ry * 0.38f}, {g.head.x, g.head.y + g.ry * 0.42f}}, g.rx * 0.025f), Paint::Solid(Darker(look.skin, 0.3f), 0.5f), 1.5f);
}

// Builds the eyes from the white outwards, then lays lid, lashes and brow on top, so the order of
// the fills matters. The centres, 0.42 rx to either side and 0.1 ry below the face's centre, are
// repeated in Front for the glasses; move both together.
void Eyes(Easel& e, const Figure& g, const PortraitLook& look, bool shadow) {
  for (float side : {-1.0f, 1.0f}) {
    const Point c{g.head.x + side * g.rx * 0.42f, g.head.y + g.ry * 0.1f};
    // In shadow an eye is just a glow with a smaller, lighter core over it. The mood isn't read
    // here, so there is no lid or brow.
    if (shadow) {
      Glow(e.canvas, Ellipse(c, g.rx * 0.14f, g.ry * 0.05f), look.eyes, g.rx * 0.5f, 0.7f);
      Fill(e.canvas, Ellipse(c, g.rx * 0.13f, g.ry * 0.045f), Paint::Solid(Lighter(look.eyes, 0.5f)), 1);
      continue;
    }
    const float ew = g.rx * 0.21f, eh = g.ry * 0.17f;
    Fill(e.canvas, Ellipse(c, ew, eh), Paint::Solid({0.97f, 0.95f, 0.96f}), 1);
    // The snake accessory is split in two: the slit pupils are made here and the scales in Front.
    // With rx 40 and ry 46.4 the slit is about 1 pixel by 6.3 in half-sizes, against a round pupil
    // of radius 2.5.
    const bool slit = look.accessory == "snake";
    // The iris is dark at the top and light at the bottom, which reads as shade from the upper
    // lid.
    Fill(e.canvas, Ellipse({c.x, c.y + eh * 0.1f}, ew * 0.7f, eh * 0.95f),
         Paint::Linear({c.x, c.y - eh}, Darker(look.eyes, 0.45f), {c.x, c.y + eh}, Lighter(look.eyes, 0.25f)), 1);
    Fill(e.canvas, slit ? Ellipse({c.x, c.y + eh * 0.1f}, ew * 0.12f, eh * 0.8f) : Circle({c.x, c.y + eh * 0.15f}, ew * 0.3f),
         Paint::Solid(palette::kInk, 0.9f), 1);
    Fill(e.canvas, Ring({c.x, c.y + eh * 0.1f}, ew * 0.62f, ew * 0.08f), Paint::Solid(Darker(look.eyes, 0.55f), 0.5f), 1);
    // The two highlights use the same offsets in both eyes and are not mirrored by side, since the
    // light comes from one direction.
    Fill(e.canvas, Circle({c.x - ew * 0.25f, c.y - eh * 0.35f}, ew * 0.17f), Paint::Solid({1, 1, 1}, 0.95f), 1);
    Fill(e.canvas, Circle({c.x + ew * 0.22f, c.y + eh * 0.4f}, ew * 0.08f), Paint::Solid({1, 1, 1}, 0.6f), 1);
    Fill(e.canvas, Stroke(Bezier({c.x - ew * 0.7f, c.y + eh * 0.95f}, {c.x - ew * 0.2f, c.y + eh * 1.1f}, {c.x + ew * 0.3f, c.y + eh * 1.1f}, {c.x + ew * 0.8f, c.y + eh * 0.85f}, 8),
                          g.rx * 0.015f),
         Paint::Solid(Darker(look.skin, 0.45f), 0.5f), 1);
    // The upper lid falls as far as the mood lets it, then the lash line along it and the brow.
    const Mood& mood = MoodOf(look);
    // The height of the lash line's inner control points above the eye's centre. "calm" gives 1.35
    // eh, "sleepy" gives 1.35 - 0.55 * 2.2 = 0.14 eh, almost down on the centre. The skin of the
    // lid is cut at 0.75 of this height, because the middle of a cubic curve takes three quarters
    // of its height from those two points; the lid's edge thus meets the lashes.
    const float lid = eh * (1.35f - mood.lid * 2.2f);
    if (mood.lid > 0)
      Fill(e.canvas, Minus(Ellipse(c, ew * 1.05f, eh * 1.05f), RoundRect({c.x - ew * 1.2f, c.y - lid * 0.75f, c.x + ew * 1.2f, c.y + eh * 1.2f}, 0)),
           Paint::Solid(Darker(look.skin, 0.06f)), 1);
    // The right-hand end depends on the side so that both eyes slope down outwards. On the left
    // eye the outer end is 0.2 eh above the centre and the inner 0.3; on the right eye the inner
    // is 0.2 and the outer 0.1.
    Fill(e.canvas, Stroke(Bezier({c.x - ew * 1.15f, c.y - eh * 0.2f}, {c.x - ew * 0.5f, c.y - lid}, {c.x + ew * 0.5f, c.y - lid},
                                 {c.x + ew * 1.2f, c.y - eh * (side > 0 ? 0.1f : 0.3f)}, 12),
                          g.rx * 0.06f, g.rx * 0.03f),
         Paint::Solid(Darker(look.hair, 0.5f)), 1);
    // The brow's inner end is the one nearer the nose: raised in sorrow, knitted down in anger.
    const float inner = -side * ew * 0.9f, outer = side * ew * 0.9f;
    // The outer end moves against the inner one, by a quarter as much. "stern" puts the inner end
    // at 2.3 - 0.72 = 1.58 eh and the outer at 2.48; "sad" puts them at 3.1 and 2.1.
    Fill(e.canvas, Stroke({{c.x + inner, c.y - eh * (2.3f + mood.brow * 1.6f)}, {c.x + outer, c.y - eh * (2.3f - mood.brow * 0.4f)}}, g.rx * 0.045f, g.rx * 0.02f),
         Paint::Solid(Darker(look.hair, 0.3f), 0.8f), 1);
  }
}

// Paints the hair in front, after Face and Eyes so that the locks can fall over them. Its crown
// sits a little lower than that of the back hair, which leaves a darker rim behind it.
void Fringe(Easel& e, const Figure& g, const PortraitLook& look) {
  const float x = g.head.x, y = g.head.y;
  if (look.hairStyle == "old") {  // thin and swept back: a cap of hair
    // The second ellipse cuts the face out of the first. On the middle line, hair remains from
    // 0.55 to 1.17 ry above the centre. This style returns before the forehead shadow, the locks
    // and the shine.
    Fill(e.canvas, Minus(Ellipse({x, y - g.ry * 0.45f}, g.rx * 1.06f, g.ry * 0.72f), Ellipse({x, y + g.ry * 0.05f}, g.rx * 1.2f, g.ry * 0.6f)),
         Lit(g, look.hair), 1.5f);
    return;
  }
  // The fringe's shadow on the forehead.
  Fill(e.canvas, Ellipse({x, y - g.ry * 0.32f}, g.rx * 0.95f, g.ry * 0.3f), Paint::Solid(Darker(look.skin, 0.45f), 0.35f), g.rx * 0.15f);
  // Locks along the forehead: points down between the crown and the brows.
  std::vector<Point> outline = {{x - g.rx * 1.12f, y + g.ry * 0.05f}, {x - g.rx * 1.05f, y - g.ry * 0.75f}, {x, y - g.ry * 1.18f},
                                {x + g.rx * 1.05f, y - g.ry * 0.75f}, {x + g.rx * 1.12f, y + g.ry * 0.05f}};
  // The count is of gaps between tips: 5 gives six tips with five notches between them.
  const int locks = look.hairStyle == "wild" ? 7 : 5;
  // Runs from right to left because the outline so far ends at the right temple. Counting upwards
  // would make the polygon cross itself.
  for (int i = locks; i >= 0; --i) {
    const float t = static_cast<float>(i) / static_cast<float>(locks);
    const float lx = x + g.rx * (t * 2 - 1) * 1.02f;
    // The two outermost tips hang at a fixed 0.25 ry below the face's centre, framing the temples;
    // the ones between get a drawn length and end above the centre.
    const float depth = (i == 0 || i == locks) ? 0.25f : e.Draw(-0.22f, -0.02f);
    outline.push_back({lx, y + g.ry * depth});
    // The notch lies about halfway to the next tip: with 5 locks the tips are 0.408 rx apart and
    // the notch is 0.2 rx along. The last tip gets none, as the polygon closes from there to its
    // first point.
    if (i > 0) outline.push_back({lx - g.rx / static_cast<float>(locks), y - g.ry * e.Draw(0.45f, 0.6f)});
  }
  Fill(e.canvas, Polygon(outline), Lit(g, look.hair).Mottled(0.1f, g.rx * 0.25f, e.NextSeed()), 1.4f);
  // A soft shine on the crown, following its curve.
  std::vector<Point> shine;
  for (int i = 0; i <= 10; ++i) {
    // The angle goes from 216 to 279 degrees. With y pointing down that is an arc over the top,
    // starting at the upper left and ending just past the crown, on the side the light comes from.
    const float a = 3.14159f * (1.2f + 0.35f * static_cast<float>(i) / 10);
    shine.push_back({x + std::cos(a) * g.rx * 0.78f, y - g.ry * 0.25f + std::sin(a) * g.ry * 0.68f});
  }
  Fill(e.canvas, Stroke(shine, g.rx * 0.07f, g.rx * 0.015f), Paint::Solid(Lighter(look.hair, 0.55f), 0.3f), g.rx * 0.05f);
}

// Paints the accessories that belong at the back. It has to run first, since the hair, body and
// face then cover their middle. Other accessories add nothing here.
void Behind(Easel& e, const Figure& g, const PortraitLook& look) {
  const std::string& a = look.accessory;
  if (a == "halo") {
    Glow(e.canvas, Ring({g.head.x, g.head.y - g.ry * 0.2f}, g.rx * 1.7f, g.rx * 0.12f), look.accent, g.rx * 0.6f, 0.55f);
    for (int i = 0; i < 12; ++i) {
      // 0.5236 is a twelfth of a full turn in radians, 30 degrees, so twelve steps close the
      // circle. Both coordinates are scaled by rx, not ry, to keep it round.
      const float angle = static_cast<float>(i) * 0.5236f;
      const Point from{g.head.x + std::cos(angle) * g.rx * 1.85f, g.head.y - g.ry * 0.2f + std::sin(angle) * g.rx * 1.85f};
      const Point to{g.head.x + std::cos(angle) * g.rx * 2.3f, g.head.y - g.ry * 0.2f + std::sin(angle) * g.rx * 2.3f};
      Fill(e.canvas, Stroke({from, to}, g.rx * 0.1f, g.rx * 0.02f), Paint::Solid(look.accent, 0.7f), 1.5f);
    }
  } else if (a == "clock") {
    // The hour marks run from 1.7 to 1.84 rx, which fits them between the inner ring at 1.65 and
    // the outer one at 1.9.
    const Point c{g.head.x, g.head.y - g.ry * 0.1f};
    Fill(e.canvas, Ring(c, g.rx * 1.9f, g.rx * 0.06f), Paint::Solid(look.accent, 0.6f), 1.5f);
    Fill(e.canvas, Ring(c, g.rx * 1.65f, g.rx * 0.025f), Paint::Solid(look.accent, 0.45f), 1.2f);
    for (int i = 0; i < 12; ++i) {
      const float angle = static_cast<float>(i) * 0.5236f;
      Fill(e.canvas, Stroke({{c.x + std::cos(angle) * g.rx * 1.7f, c.y + std::sin(angle) * g.rx * 1.7f},
                             {c.x + std::cos(angle) * g.rx * 1.84f, c.y + std::sin(angle) * g.rx * 1.84f}},
                            g.rx * 0.05f),
           Paint::Solid(look.accent, 0.7f), 1);
    }
  } else if (a == "veil") {
    // The lower corners are at 0.9 of bodyHalf, inside the torso's own width at the bottom, so the
    // body hides them and the veil shows around the head.
    Fill(e.canvas, Blob({{g.head.x - g.rx * 1.35f, g.head.y - g.ry * 0.7f}, {g.head.x, g.head.y - g.ry * 1.45f}, {g.head.x + g.rx * 1.35f, g.head.y - g.ry * 0.7f},
                         {g.head.x + g.bodyHalf * 0.9f, g.bottom}, {g.head.x - g.bodyHalf * 0.9f, g.bottom}}),
         Paint::Linear({g.head.x, g.head.y - g.ry}, Mix(look.clothes, look.accent, 0.3f), {g.head.x, g.bottom}, look.clothes, 0.85f, 0.6f), 2);
  }
}

// Paints what is worn or held in front, over the finished figure. One accessory is handled per
// look, and a name with no branch here leaves the figure as it is.
void Front(Easel& e, const Figure& g, const PortraitLook& look) {
  const std::string& a = look.accessory;
  const float x = g.head.x, y = g.head.y;
  const Paint accent = Paint::Solid(look.accent);
  if (a == "glasses") {
    for (float side : {-1.0f, 1.0f})
      Fill(e.canvas, Ring({x + side * g.rx * 0.42f, y + g.ry * 0.1f}, g.rx * 0.25f, g.rx * 0.04f), Paint::Solid(palette::kInk, 0.85f), 1);
    // The bridge ends at 0.17 rx on both sides, which is the lens's centre at 0.42 less its radius
    // of 0.25, so it just meets the rims.
    Fill(e.canvas, Stroke({{x - g.rx * 0.17f, y + g.ry * 0.08f}, {x + g.rx * 0.17f, y + g.ry * 0.08f}}, g.rx * 0.035f), Paint::Solid(palette::kInk, 0.85f), 1);
  } else if (a == "nursecap") {
    Fill(e.canvas, Polygon({{x - g.rx * 0.6f, y - g.ry * 0.85f}, {x + g.rx * 0.6f, y - g.ry * 0.85f}, {x + g.rx * 0.45f, y - g.ry * 1.3f}, {x - g.rx * 0.45f, y - g.ry * 1.3f}}),
         Paint::Linear({x, y - g.ry * 1.3f}, {0.98f, 0.98f, 1}, {x, y - g.ry * 0.85f}, {0.8f, 0.82f, 0.9f}), 1.2f);
    Fill(e.canvas, Union(RoundRect({x - g.rx * 0.07f, y - g.ry * 1.22f, x + g.rx * 0.07f, y - g.ry * 0.95f}, 1),
                         RoundRect({x - g.rx * 0.15f, y - g.ry * 1.13f, x + g.rx * 0.15f, y - g.ry * 1.04f}, 1)),
         Paint::Solid({0.85f, 0.25f, 0.3f}), 1);
  } else if (a == "horns" || a == "hat") {
    if (a == "hat") {
      // Brim, then crown, then band: the crown stands on the brim and the band wraps the crown.
      // The crown's highest corner is off to the right, which gives the hat its bent tip.
      Fill(e.canvas, Ellipse({x, y - g.ry * 0.82f}, g.rx * 1.9f, g.ry * 0.22f), Lit(g, Darker(look.accent, 0.55f)), 1.5f);
      Fill(e.canvas, Polygon({{x - g.rx * 0.85f, y - g.ry * 0.85f}, {x + g.rx * 0.85f, y - g.ry * 0.85f}, {x + g.rx * 0.6f, y - g.ry * 2.1f},
                              {x + g.rx * 1.3f, y - g.ry * 2.7f}, {x + g.rx * 0.05f, y - g.ry * 2.2f}}),
           Lit(g, Darker(look.accent, 0.5f)), 1.5f);
      Fill(e.canvas, Stroke({{x - g.rx * 0.85f, y - g.ry * 1.0f}, {x + g.rx * 0.85f, y - g.ry * 1.0f}}, g.ry * 0.1f), accent, 1.2f);
    } else {
      for (float side : {-1.0f, 1.0f})
        Fill(e.canvas, Stroke(Bezier({x + side * g.rx * 0.55f, y - g.ry * 0.85f}, {x + side * g.rx * 0.75f, y - g.ry * 1.5f},
                                     {x + side * g.rx * 1.4f, y - g.ry * 1.6f}, {x + side * g.rx * 1.6f, y - g.ry * 2.0f}, 16),
                              g.rx * 0.22f, g.rx * 0.02f),
             Paint::Linear({x, y - g.ry}, look.accent, {x, y - g.ry * 2}, Lighter(look.accent, 0.5f)), 1.2f);
    }
  } else if (a == "snake") {
    for (float side : {-1.0f, 1.0f})
      for (int i = 0; i < 4; ++i)
        Fill(e.canvas, Ellipse({x + side * g.rx * (0.78f - static_cast<float>(i % 2) * 0.08f), y + g.ry * (0.05f + static_cast<float>(i) * 0.1f)}, g.rx * 0.06f, g.ry * 0.04f),
             Paint::Solid(look.accent, 0.6f), 1);
  } else if (a == "branch") {
    std::vector<Point> twig = Bezier({x + g.rx * 0.4f, y - g.ry * 0.8f}, {x + g.rx * 1.0f, y - g.ry * 1.2f}, {x + g.rx * 1.3f, y - g.ry * 1.1f}, {x + g.rx * 1.6f, y - g.ry * 1.5f}, 12);
    Fill(e.canvas, Stroke(twig, g.rx * 0.1f, g.rx * 0.03f), Paint::Solid({0.3f, 0.22f, 0.16f}), 1.2f);
    // Leaves sit on points 3, 6 and 9 of the twig and turn further towards its end: -0.1, 0.5 and
    // 1.1 radians. A twig with fewer points needs a shorter loop, as the index isn't checked.
    for (int i = 3; i < 12; i += 3)
      Fill(e.canvas, RotatedEllipse(twig[static_cast<size_t>(i)], g.rx * 0.13f, g.rx * 0.05f, -0.7f + static_cast<float>(i) * 0.2f), Paint::Solid(look.accent, 0.9f), 1);
  } else if (a == "talisman") {
    // bodyHalf is twice rx, so with rx 40 the slip runs from 28 to 48 pixels right of the middle.
    // That makes it 20 wide, and the glyph, at 0.7 of the width, is 14.
    const Bounds slip{x + g.bodyHalf * 0.35f, g.shoulderY + g.ry * 0.4f, x + g.bodyHalf * 0.6f, g.shoulderY + g.ry * 1.9f};
    Fill(e.canvas, RoundRect(slip, 2), Paint::Linear({slip.x0, slip.y0}, {0.96f, 0.88f, 0.6f}, {slip.x1, slip.y1}, {0.85f, 0.7f, 0.4f}), 1);
    DrawGlyph(e, "敕", {(slip.x0 + slip.x1) / 2, (slip.y0 + slip.y1) / 2}, (slip.x1 - slip.x0) * 0.7f, Paint::Solid({0.75f, 0.12f, 0.12f}));
  } else if (a == "lamp") {
    const Point c{x + g.bodyHalf * 0.62f, g.shoulderY + g.ry * 1.6f};
    // The glow comes first so that the handle and the lamp's body stay crisp on top of it.
    Glow(e.canvas, Circle(c, g.rx * 0.4f), palette::kWarm, g.rx * 1.2f, 0.55f);
    Fill(e.canvas, Stroke({{c.x, c.y - g.rx * 0.6f}, {c.x, c.y - g.rx * 0.35f}}, g.rx * 0.05f), Paint::Solid({0.25f, 0.2f, 0.18f}), 1);
    Fill(e.canvas, RoundRect({c.x - g.rx * 0.26f, c.y - g.rx * 0.36f, c.x + g.rx * 0.26f, c.y + g.rx * 0.32f}, g.rx * 0.1f),
         Paint::Radial(c, g.rx * 0.35f, {1, 0.95f, 0.75f}, palette::kWarm), 1.2f);
  } else if (a == "cards") {
    for (int i = 0; i < 3; ++i) {
      // The cards are turned by -0.4, -0.05 and 0.3 radians and shifted to the right one by one,
      // so a later card overlaps the one before it like a fan.
      const float angle = -0.4f + static_cast<float>(i) * 0.35f;
      const Point c{x + g.bodyHalf * 0.55f + static_cast<float>(i) * g.rx * 0.15f, g.shoulderY + g.ry * 1.5f};
      const float cw = g.rx * 0.3f, ch = g.rx * 0.48f, cs = std::cos(angle), sn = std::sin(angle);
      // Turns an offset from the card's centre into a canvas point. The gradient's ends go through
      // it as well, so the shading tilts with the card.
      auto corner = [&](float u, float v) { return Point{c.x + u * cs - v * sn, c.y + u * sn + v * cs}; };
      Fill(e.canvas, Polygon({corner(-cw, -ch), corner(cw, -ch), corner(cw, ch), corner(-cw, ch)}),
           Paint::Linear(corner(0, -ch), Lighter(look.accent, 0.3f), corner(0, ch), Darker(look.accent, 0.3f)), 1);
      Fill(e.canvas, Circle(c, cw * 0.35f), Paint::Solid({1, 0.9f, 0.6f}, 0.8f), 1);
    }
  } else if (a == "sword") {
    // The blade stands on the viewer's left, 1.4 rx from the middle and so clear of the face. It
    // rises from the canvas's bottom to about the height of the face's centre. Its gradient has
    // the same y at both ends, so the sheen runs across the blade, not along it.
    const float sx = x - g.bodyHalf * 0.7f;
    Fill(e.canvas, Polygon({{sx - g.rx * 0.06f, g.bottom}, {sx - g.rx * 0.06f, g.shoulderY - g.ry * 1.2f}, {sx, g.shoulderY - g.ry * 1.5f},
                            {sx + g.rx * 0.06f, g.shoulderY - g.ry * 1.2f}, {sx + g.rx * 0.06f, g.bottom}}),
         Paint::Linear({sx - g.rx * 0.06f, 0}, {0.92f, 0.94f, 1}, {sx + g.rx * 0.06f, 0}, {0.5f, 0.55f, 0.65f}), 1);
    Fill(e.canvas, RoundRect({sx - g.rx * 0.3f, g.shoulderY + g.ry * 1.5f, sx + g.rx * 0.3f, g.shoulderY + g.ry * 1.62f}, 2), accent, 1);
  } else if (a == "coat") {
    for (float side : {-1.0f, 1.0f})
      Fill(e.canvas, Polygon({{x + side * g.rx * 0.5f, g.shoulderY - g.ry * 0.2f}, {x + side * g.bodyHalf * 0.55f, g.shoulderY + g.ry * 0.2f},
                              {x + side * g.rx * 0.35f, g.bottom}, {x + side * g.rx * 0.12f, g.shoulderY + g.ry * 0.9f}}),
           Paint::Solid(Lighter(look.clothes, 0.2f), 0.9f), 1.5f);
  } else if (a == "ribbon") {
    for (float side : {-1.0f, 1.0f})
      Fill(e.canvas, Polygon({{x + g.rx * 0.55f, y - g.ry * 0.9f}, {x + g.rx * (0.55f + side * 0.4f), y - g.ry * (0.9f + 0.25f)}, {x + g.rx * (0.55f + side * 0.4f), y - g.ry * (0.9f - 0.25f)}}),
           accent, 1.2f);
  }
  // Kept apart from the chain above because the veil already has its backdrop from Behind and the
  // shadow its face and eyes; both get five glowing motes here.
  if (a == "veil" || a == "shadow")
    for (int i = 0; i < 5; ++i) {
      // Inside braces the x is worked out before the y, so the two draws come in a fixed order.
      const Point p{x + e.Draw(-1.6f, 1.6f) * g.rx, y + e.Draw(-1.6f, 0.6f) * g.ry};
      Glow(e.canvas, Circle(p, g.rx * 0.03f), look.accent, g.rx * 0.15f, 0.7f);
    }
}

}  // namespace

// Measures once and hands the same figure to all the painters, which is what keeps their parts
// aligned. They run from back to front, each covering what came before, so changing the order
// changes what is hidden. The rim light comes last because it works on the canvas as painted so
// far.
void PaintPortrait(Easel& e, const PortraitLook& look, BustFrame frame) {
  const Figure g = Measure(e, frame);
  // "shadow" is an accessory, but it acts as a switch for Face and Eyes. Hair and clothes keep the
  // look's own colours.
  const bool shadow = look.accessory == "shadow";
  Behind(e, g, look);
  BackHair(e, g, look);
  Body(e, g, look);
  Face(e, g, look, shadow);
  Eyes(e, g, look, shadow);
  Fringe(e, g, look);
  Front(e, g, look);
  // The dusk behind lights the figure's upper left edge in the character's own colour.
  RimLight(e.canvas, Lighter(look.accent, 0.3f), -0.7f, -0.7f, g.rx * 0.09f, 0.55f);
}

}  // namespace dw::art
