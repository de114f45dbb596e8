/*
 * Picks motif names out of a card's text and paints them as layered vector shapes. CardMotifs
 * matches the text against the rule table and returns names; PaintMotif looks a name up in the
 * painter table and calls that painter, or Orb for a name it lacks. Painters lay out their shapes
 * in a -1..1 square that Pose maps to canvas pixels, usually a glow first and then the fills from
 * back to front. Several draw from the easel's random source, whose state carries over from motif
 * to motif, so adding or reordering draws changes what is painted afterwards.
 */
#include "app/art/card_motifs.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace dw::art {

namespace {

// The first keywords are the most telling: a state the card lays on beats a plain blow.
const std::vector<Rule>& MotifRules() {
  // Row order matters twice: an earlier row wins when the caller's limit cuts the list, and the
  // fallback in CardMotifs picks a row by index, so adding or moving rows changes the picture of
  // cards that match nothing. Each value here has an entry in Painters; one without would be
  // painted as an orb.
  static const std::vector<Rule> rules = {
      {"中毒", "vial"},  {"毒", "vial"},     {"燃烧", "flame"},  {"火", "flame"},    {"炎", "flame"},   {"日", "flame"},
      {"阳", "flame"},   {"蛇", "serpent"},  {"鳞", "serpent"},  {"牙", "serpent"},  {"咬", "serpent"}, {"时间", "clock"},
      {"时光", "clock"}, {"时空", "clock"}, {"钟", "clock"},   {"延时", "clock"},  {"下回合", "clock"}, {"血", "drop"},     {"眼", "eye"},     {"弱点", "eye"},
      {"梦", "moon"},    {"眠", "moon"},     {"迷茫", "moon"},   {"骨", "bone"},     {"朽", "bone"},    {"腐", "bone"},
      {"溃", "bone"},    {"束缚", "chain"},  {"残废", "chain"},  {"缠", "chain"},    {"绳", "chain"},   {"抽牌", "cards"},
      {"加牌", "cards"}, {"力量", "star"},   {"兴奋", "star"},   {"敏捷", "star"},   {"墙", "shield"},  {"壁", "shield"},
      {"盾", "shield"},  {"护甲", "shield"}, {"群攻", "sweep"},  {"斩击", "blade"},  {"生命", "drop"},
  };
  return rules;
}

using Painter = std::function<void(Easel&, const Pose&, const PoolLook&, int)>;

constexpr Rgb kSteel{0.85f, 0.88f, 0.95f};

// Takes its own copy of the points and overwrites them with canvas positions. Despite the name it
// accepts other corner counts: ShieldMotif passes 8, StarMotif 16 and Drop 32.
Shape Quad(const Pose& p, std::vector<Point> local) {
  for (Point& at : local) at = p(at.x, at.y);
  return Polygon(std::move(local));
}

Shape Dot(const Pose& p, float x, float y, float r) { return Circle(p(x, y), r * p.size); }

// A child pose: the offset is read in the parent's turned and scaled square, sizes multiply and
// angles add. With a parent of size 100, x 0.5 and scale 0.6 give a child of size 60 whose centre
// lies 50 pixels along the parent's x axis.
Pose Turned(const Pose& p, float x, float y, float scale, float angle) { return {p(x, y), p.size * scale, p.angle + angle}; }

void Blade(Easel& e, const Pose& p, const PoolLook& look, int count) {
  for (int i = 0; i < count; ++i) {
    // Serves as the turn in radians and, times 0.6, as the sideways offset. Three blades get -0.5,
    // 0 and 0.5 at 0.8 of the size; a single one gets 0 and stands straight.
    const float spread = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * 0.5f;
    const Pose b = Turned(p, spread * 0.6f, 0, 1 - 0.1f * static_cast<float>(count - 1), spread);
    // Local y grows downwards, so the tip is at -1; guard, grip and pommel follow below the
    // blade's end at 0.42.
    const Shape edge = Quad(b, {{0, -1}, {0.12f, -0.78f}, {0.1f, 0.42f}, {-0.1f, 0.42f}, {-0.12f, -0.78f}});
    Glow(e.canvas, edge, look.glow, b.size * 0.25f, 0.35f);
    Fill(e.canvas, edge, Paint::Linear(b(-0.1f, 0), kSteel, b(0.1f, 0), Darker(kSteel, 0.35f)), 1.2f);
    Fill(e.canvas, Quad(b, {{-0.36f, 0.42f}, {0.36f, 0.42f}, {0.3f, 0.54f}, {-0.3f, 0.54f}}), Paint::Solid(look.accent), 1.2f);
    Fill(e.canvas, Quad(b, {{-0.06f, 0.54f}, {0.06f, 0.54f}, {0.06f, 0.86f}, {-0.06f, 0.86f}}), Paint::Solid(Darker(look.base, 0.4f)), 1.2f);
    Fill(e.canvas, Dot(b, 0, 0.92f, 0.08f), Paint::Solid(look.accent), 1.2f);
  }
}

void Sweep(Easel& e, const Pose& p, const PoolLook& look, int count) {
  for (int i = 0; i < count; ++i) {
    const Pose s = Turned(p, 0, 0.25f * static_cast<float>(i), 1 - 0.2f * static_cast<float>(i), 0.3f * static_cast<float>(i));
    // The cutting disc sits about 0.36 off centre, towards the upper right. There it reaches past
    // the 0.95 disc and opens it, while on the far side it leaves a crescent about 0.43 thick.
    const Shape arc = Minus(Dot(s, 0, 0, 0.95f), Dot(s, 0.28f, -0.22f, 0.88f));
    Glow(e.canvas, arc, look.glow, s.size * 0.3f, 0.5f);
    Fill(e.canvas, arc, Paint::Linear(s(-1, 0), Lighter(look.glow, 0.6f), s(0.6f, 0.8f), look.accent, 1, 0.2f), 1.5f);
  }
}

void ShieldMotif(Easel& e, const Pose& whole, const PoolLook& look, int count) {
  for (int i = count - 1; i >= 0; --i) {  // a layered guard: the back shields first
    // At i = 0 offset, shrink and turn all vanish, so the front shield fills the given pose. The
    // one behind it stands 0.35 to the right and 0.15 up, at 0.85 of the size.
    const Pose p = Turned(whole, 0.35f * static_cast<float>(i), -0.15f * static_cast<float>(i), 1 - 0.15f * static_cast<float>(i), 0.25f * static_cast<float>(i));
    const Shape shield = Quad(p, {{-0.7f, -0.85f}, {0, -0.95f}, {0.7f, -0.85f}, {0.68f, 0.05f}, {0.4f, 0.6f}, {0, 0.95f}, {-0.4f, 0.6f}, {-0.68f, 0.05f}});
    Glow(e.canvas, shield, look.glow, p.size * 0.3f, 0.3f);
    Fill(e.canvas, shield, Paint::Linear(p(0, -1), Lighter(look.accent, 0.3f), p(0, 1), Darker(look.accent, 0.4f)), 1.5f);
    const Paint mark = Paint::Solid(Lighter(look.glow, 0.4f), 0.8f);
    // Drawn once per shield, so layered shields can bear different devices: a ring, a cross or,
    // for the remaining value, a chevron.
    switch (e.random.Range(0, 2)) {  // the shield's own device
      case 0: Fill(e.canvas, Ring(p(0, -0.05f), p.size * 0.32f, p.size * 0.07f), mark, 1.2f); break;
      case 1: Fill(e.canvas, Union(Stroke({p(0, -0.6f), p(0, 0.55f)}, p.size * 0.14f), Stroke({p(-0.45f, -0.2f), p(0.45f, -0.2f)}, p.size * 0.14f)), mark, 1.2f); break;
      default: Fill(e.canvas, Stroke({p(-0.45f, -0.4f), p(0, 0.1f), p(0.45f, -0.4f)}, p.size * 0.14f), mark, 1.2f); break;
    }
  }
}

void Flame(Easel& e, const Pose& p, const PoolLook& look, int count) {
  for (int i = 0; i < count; ++i) {
    // Spreads the flames evenly: three stand at -0.8, 0 and 0.8. A single flame is handled apart
    // because the divisor count - 1 would be zero.
    const float x = count == 1 ? 0 : -0.8f + 1.6f * static_cast<float>(i) / static_cast<float>(count - 1);
    const float tall = e.Draw(0.7f, 1.1f);
    const Pose f = Turned(p, x, 0.1f, count == 1 ? 1 : 0.55f, e.Draw(-0.15f, 0.15f));
    // `tall` stretches just the two upper points, so high and low tongues keep the same base at
    // 0.8.
    const Shape tongue = Blob({f(-0.45f, 0.8f), f(-0.4f, 0.1f), f(-0.1f, -0.4f * tall), f(0.05f, -1.1f * tall), f(0.3f, -0.3f), f(0.45f, 0.2f), f(0.3f, 0.8f)});
    Glow(e.canvas, tongue, {1.0f, 0.55f, 0.2f}, f.size * 0.4f, 0.4f);
    // Added as light, so overlapping tongues and the pale core below brighten each other instead
    // of covering what is behind.
    Fill(e.canvas, tongue, Paint::Linear(f(0, 0.8f), {1.0f, 0.85f, 0.4f}, f(0, -1), Mix({0.9f, 0.25f, 0.1f}, look.accent, 0.3f)), 1.5f, Blend::Add);
    Fill(e.canvas, Blob({f(-0.2f, 0.7f), f(-0.15f, 0.1f), f(0.05f, -0.45f), f(0.2f, 0.2f), f(0.15f, 0.7f)}), Paint::Solid({1.0f, 0.95f, 0.7f}, 0.7f), 1.5f, Blend::Add);
  }
}

void Vial(Easel& e, const Pose& whole, const PoolLook& look, int count) {
  const Rgb venom = Mix({0.45f, 0.95f, 0.35f}, look.glow, 0.3f);
  for (int i = 0; i < count; ++i) {
    const float x = count == 1 ? 0 : -0.7f + 1.4f * static_cast<float>(i) / static_cast<float>(count - 1);
    // Several vials shrink to 0.6 and alternate between two heights, 0 and 0.3, which keeps
    // neighbours from standing in one flat row.
    const Pose p = Turned(whole, x, count == 1 ? 0 : 0.3f * static_cast<float>(i % 2), count == 1 ? 1 : 0.6f, e.Draw(-0.3f, 0.3f));
    const Shape body = Union(Dot(p, 0, 0.35f, 0.55f), Quad(p, {{-0.16f, -0.65f}, {0.16f, -0.65f}, {0.16f, -0.05f}, {-0.16f, -0.05f}}));
    Glow(e.canvas, body, venom, p.size * 0.3f, 0.3f);
    Fill(e.canvas, body, Paint::Solid(Mix(kSteel, look.base, 0.4f), 0.45f), 1.5f);
    // The liquid's surface, where a smaller value means a fuller vial. The inner disc spans -0.13
    // to 0.83, so the whole range leaves some liquid and some empty glass.
    const float level = e.Draw(-0.05f, 0.5f);
    // Cuts away everything above the surface. The disc is 0.07 smaller than the glass, which
    // leaves a rim, and the cut uses the vial's own pose, so the surface tilts with it.
    Fill(e.canvas, Minus(Dot(p, 0, 0.35f, 0.48f), Quad(p, {{-1, -1}, {1, -1}, {1, level}, {-1, level}})), Paint::Linear(p(0, level), venom, p(0, 0.85f), Darker(venom, 0.5f)), 1.5f);
    Fill(e.canvas, Quad(p, {{-0.2f, -0.85f}, {0.2f, -0.85f}, {0.18f, -0.62f}, {-0.18f, -0.62f}}), Paint::Solid({0.55f, 0.38f, 0.25f}), 1.2f);
    for (int k = 0; k < 5; ++k)
      Fill(e.canvas, Ring(p(e.Draw(-0.3f, 0.3f), e.Draw(-1.0f, 0.6f)), p.size * e.Draw(0.04f, 0.09f), p.size * 0.02f), Paint::Solid(Lighter(venom, 0.4f), 0.8f), 1);
  }
}

void Clock(Easel& e, const Pose& p, const PoolLook& look, int) {
  Glow(e.canvas, Dot(p, 0, 0, 0.9f), look.glow, p.size * 0.25f, 0.25f);
  Fill(e.canvas, Dot(p, 0, 0, 0.85f), Paint::Radial(p(0, 0), p.size * 0.85f, Mix(look.base, palette::kMoon, 0.3f), Darker(look.base, 0.3f), 0.7f, 0.7f), 1.5f);
  Fill(e.canvas, Ring(p(0, 0), p.size * 0.85f, p.size * 0.07f), Paint::Solid(look.accent), 1.2f);
  for (int i = 0; i < 12; ++i) {
    // 0.5236 is a twelfth of a turn in radians, so the twelve marks go once round the dial.
    const float a = static_cast<float>(i) * 0.5236f;
    Fill(e.canvas, Stroke({p(std::cos(a) * 0.62f, std::sin(a) * 0.62f), p(std::cos(a) * 0.74f, std::sin(a) * 0.74f)}, p.size * 0.04f), Paint::Solid(look.glow, 0.8f), 1);
  }
  // The hands are drawn independently, so they need not show a time a real clock could.
  const float hour = e.Draw(0, 6.28f), minute = e.Draw(0, 6.28f);
  Fill(e.canvas, Stroke({p(0, 0), p(std::cos(hour) * 0.4f, std::sin(hour) * 0.4f)}, p.size * 0.1f, p.size * 0.04f), Paint::Solid(Lighter(look.glow, 0.5f)), 1.2f);
  Fill(e.canvas, Stroke({p(0, 0), p(std::cos(minute) * 0.66f, std::sin(minute) * 0.66f)}, p.size * 0.06f, p.size * 0.02f), Paint::Solid(Lighter(look.glow, 0.5f)), 1.2f);
  Fill(e.canvas, Dot(p, 0, 0, 0.08f), Paint::Solid(look.accent), 1);
}

// Builds a spiral whose radius grows from 0.2 to 0.9, flattened to 0.7 in height, then strokes it
// as the body. The later steps rely on the reversed order, in which the first point is the head.
void Coil(Easel& e, const Pose& p, const PoolLook& look) {
  std::vector<Point> coil;
  const float turns = e.Draw(1.4f, 2.2f);
  for (int k = 0; k <= 60; ++k) {
    const float t = static_cast<float>(k) / 60, a = t * turns * 6.28f, r = 0.2f + 0.7f * t;
    coil.push_back(p(std::cos(a) * r, std::sin(a) * r * 0.7f + 0.15f));
  }
  std::reverse(coil.begin(), coil.end());  // from the head at the outside to the tail at the centre
  const Rgb scales = Mix({0.35f, 0.75f, 0.45f}, look.accent, 0.4f);
  Glow(e.canvas, Stroke(coil, p.size * 0.2f, p.size * 0.03f), look.glow, p.size * 0.2f, 0.25f);
  Fill(e.canvas, Stroke(coil, p.size * 0.22f, p.size * 0.03f), Paint::Linear(p(-1, -1), Lighter(scales, 0.3f), p(1, 1), Darker(scales, 0.4f)), 1.2f);
  const Point head = coil.front();
  // The heading is taken from the fourth point to the first, both already in canvas pixels, so the
  // pose's turn is included and must not be added again for the head, eye and tongue.
  const float a = std::atan2(coil[0].y - coil[3].y, coil[0].x - coil[3].x);
  Fill(e.canvas, RotatedEllipse(head, p.size * 0.22f, p.size * 0.14f, a), Paint::Solid(Darker(scales, 0.1f)), 1.2f);
  Fill(e.canvas, Circle({head.x + std::cos(a - 1.2f) * p.size * 0.08f, head.y + std::sin(a - 1.2f) * p.size * 0.08f}, p.size * 0.035f), Paint::Solid({1.0f, 0.85f, 0.2f}), 1);
  Fill(e.canvas, Stroke({{head.x + std::cos(a) * p.size * 0.2f, head.y + std::sin(a) * p.size * 0.2f}, {head.x + std::cos(a) * p.size * 0.4f, head.y + std::sin(a) * p.size * 0.4f}}, p.size * 0.025f), Paint::Solid({0.9f, 0.2f, 0.25f}), 1);
}

void Serpent(Easel& e, const Pose& whole, const PoolLook& look, int count) {
  for (int i = 0; i < count; ++i) {  // a brood coils side by side
    const Pose p = count == 1 ? whole : Turned(whole, i == 0 ? -0.5f : 0.55f, i == 0 ? 0.2f : -0.25f, 0.62f, static_cast<float>(i) * 2.5f);
    Coil(e, p, look);
  }
}

void Drop(Easel& e, const Pose& p, const PoolLook& look, int count) {
  for (int i = 0; i < count; ++i) {
    // The first drop fills the pose; further ones are upright-relative droplets at 0.35 of the
    // size, scattered around it.
    const Pose d = i == 0 ? p : Turned(p, e.Draw(-0.9f, 0.9f), e.Draw(-0.6f, 0.8f), 0.35f, 0);
    std::vector<Point> outline;
    for (int k = 0; k < 32; ++k) {
      // Walks the outline once without repeating the start. At k = 0 the point is (0, -0.8), the
      // sharp top; at k = 16 it is about (0, 1), the round bottom. The sin(t / 2) factor is what
      // narrows the upper end.
      const float t = static_cast<float>(k) / 32 * 6.28f;
      outline.push_back({std::sin(t) * std::sin(t / 2) * 0.7f, -std::cos(t) * 0.9f + 0.1f});
    }
    const Shape drop = Quad(d, outline);
    const Rgb blood = Mix({0.8f, 0.1f, 0.15f}, look.accent, 0.2f);
    Glow(e.canvas, drop, blood, d.size * 0.3f, 0.35f);
    Fill(e.canvas, drop, Paint::Radial(d(-0.15f, 0.3f), d.size, Lighter(blood, 0.3f), Darker(blood, 0.5f)), 1.2f);
    // Pose turns points but not ellipses, so the highlight needs the drop's angle added to its
    // own.
    Fill(e.canvas, RotatedEllipse(d(-0.18f, 0.25f), d.size * 0.08f, d.size * 0.18f, d.angle + 0.3f), Paint::Solid({1, 1, 1}, 0.5f), 1);
  }
}

void Eye(Easel& e, const Pose& p, const PoolLook& look, int) {
  const Shape almond = Blob({p(-1, 0), p(-0.5f, -0.45f), p(0, -0.55f), p(0.5f, -0.45f), p(1, 0), p(0.5f, 0.45f), p(0, 0.55f), p(-0.5f, 0.45f)});
  Glow(e.canvas, almond, look.glow, p.size * 0.35f, 0.35f);
  Fill(e.canvas, almond, Paint::Solid(Mix(palette::kMoon, look.base, 0.15f)), 1.5f);
  // Shared by iris, pupil and glint so that they move together. At 0.25 the iris reaches 0.61,
  // still inside the almond, so no clipping is needed.
  const float look_x = e.Draw(-0.25f, 0.25f);
  Fill(e.canvas, Dot(p, look_x, 0, 0.36f), Paint::Radial(p(look_x, 0), p.size * 0.36f, Lighter(look.accent, 0.3f), Darker(look.accent, 0.4f)), 1.2f);
  Fill(e.canvas, RotatedEllipse(p(look_x, 0), p.size * 0.07f, p.size * 0.28f, p.angle), Paint::Solid(palette::kInk), 1);
  Fill(e.canvas, Dot(p, look_x - 0.12f, -0.12f, 0.06f), Paint::Solid({1, 1, 1}, 0.8f), 1);
}

void Moon(Easel& e, const Pose& p, const PoolLook& look, int) {
  const Shape crescent = Minus(Dot(p, 0, 0, 0.8f), Dot(p, 0.38f, -0.22f, 0.7f));
  Glow(e.canvas, crescent, look.glow, p.size * 0.4f, 0.4f);
  Fill(e.canvas, crescent, Paint::Linear(p(-0.8f, 0), Lighter(look.glow, 0.6f), p(0.4f, 0.6f), look.glow), 1.5f);
  for (int i = 0; i < 4; ++i) Fill(e.canvas, Dot(p, e.Draw(0.1f, 1.0f), e.Draw(-0.9f, 0.6f), e.Draw(0.03f, 0.06f)), Paint::Solid(palette::kMoon, 0.9f), 1);
}

void Bone(Easel& e, const Pose& p, const PoolLook& look, int count) {
  const Rgb ivory = Mix({0.88f, 0.84f, 0.72f}, look.base, 0.2f);
  for (int i = 0; i < count; ++i) {
    const Pose b = Turned(p, 0, 0, 1, static_cast<float>(i) * 1.3f);
    // The knobs sit 0.12 either side of the axis with radius 0.14, so each pair overlaps and
    // merges with the shaft.
    const Shape bone = Union({Stroke({b(-0.65f, 0), b(0.65f, 0)}, b.size * 0.18f), Dot(b, -0.72f, -0.12f, 0.14f), Dot(b, -0.72f, 0.12f, 0.14f), Dot(b, 0.72f, -0.12f, 0.14f),
                              Dot(b, 0.72f, 0.12f, 0.14f)});
    Glow(e.canvas, bone, look.glow, b.size * 0.2f, 0.25f);
    Fill(e.canvas, bone, Paint::Linear(b(0, -0.3f), Lighter(ivory, 0.3f), b(0, 0.3f), Darker(ivory, 0.35f)), 1.2f);
  }
}

void Chain(Easel& e, const Pose& p, const PoolLook& look, int) {
  for (int i = 0; i < 5; ++i) {
    // Links stand 0.45 apart but are 0.6 long, so neighbours overlap. Odd ones end up turned by
    // 1.5708 * 0.3, about 0.47 radians.
    const float x = -0.9f + 0.45f * static_cast<float>(i), turn = i % 2 == 0 ? 0.0f : 1.5708f;
    const Point c = p(x, 0.15f * std::sin(static_cast<float>(i)));
    const Shape link = Minus(RotatedEllipse(c, p.size * 0.3f, p.size * 0.17f, p.angle + turn * 0.3f), RotatedEllipse(c, p.size * 0.2f, p.size * 0.07f, p.angle + turn * 0.3f));
    Fill(e.canvas, link, Paint::Linear(p(x, -0.3f), Lighter(kSteel, 0.2f), p(x, 0.3f), Darker(Mix(kSteel, look.accent, 0.3f), 0.4f)), 1.2f);
  }
}

void Cards(Easel& e, const Pose& p, const PoolLook& look, int count) {
  const int n = std::max(3, count);
  for (int i = 0; i < n; ++i) {
    // The cards share a hinge 0.5 below the centre and lie wholly above it, so turning them opens
    // a fan: three get -0.35, 0 and 0.35 radians.
    const Pose c = Turned(p, 0, 0.5f, 1, (static_cast<float>(i) - static_cast<float>(n - 1) / 2) * 0.35f);
    const Shape card = Quad(c, {{-0.32f, -1.1f}, {0.32f, -1.1f}, {0.32f, -0.1f}, {-0.32f, -0.1f}});
    Glow(e.canvas, card, look.glow, c.size * 0.12f, 0.2f);
    Fill(e.canvas, card, Paint::Linear(c(0, -1.1f), Lighter(look.base, 0.55f), c(0, -0.1f), Lighter(look.accent, 0.2f)), 1.2f);
    Fill(e.canvas, Dot(c, 0, -0.6f, 0.14f), Paint::Solid(look.accent, 0.9f), 1);
  }
}

void StarMotif(Easel& e, const Pose& p, const PoolLook& look, int) {
  std::vector<Point> points;
  for (int k = 0; k < 16; ++k) {
    // Sixteen steps of an eighth of pi, alternating long and short radii, make a star of eight
    // points.
    const float a = static_cast<float>(k) * 0.3927f, r = k % 2 == 0 ? 0.95f : 0.32f;
    points.push_back({std::cos(a) * r, std::sin(a) * r});
  }
  const Shape star = Quad(p, points);
  Glow(e.canvas, star, look.glow, p.size * 0.5f, 0.5f);
  Fill(e.canvas, star, Paint::Radial(p(0, 0), p.size, Lighter(look.glow, 0.8f), look.accent), 1.2f, Blend::Add);
}

void Orb(Easel& e, const Pose& p, const PoolLook& look, int) {
  Glow(e.canvas, Dot(p, 0, 0, 0.5f), look.glow, p.size * 0.5f, 0.5f);
  Fill(e.canvas, Dot(p, 0, 0, 0.5f), Paint::Radial(p(-0.15f, -0.15f), p.size * 0.5f, Lighter(look.glow, 0.7f), look.accent), 1.5f);
}

// The keys must match the rule values exactly, since a misspelt one falls through to Orb without
// any error.
const std::map<std::string, Painter>& Painters() {
  static const std::map<std::string, Painter> painters = {
      {"blade", Blade}, {"sweep", Sweep}, {"shield", ShieldMotif}, {"flame", Flame}, {"vial", Vial}, {"clock", Clock},   {"serpent", Serpent},
      {"drop", Drop},   {"eye", Eye},     {"moon", Moon},          {"bone", Bone},   {"chain", Chain}, {"cards", Cards}, {"star", StarMotif}};
  return painters;
}

}  // namespace

// Turns, then scales, then moves. With centre (100, 100) and size 50, the point (0, -1) lands at
// (100, 50); a quarter turn takes it to (150, 100), so positive angles run clockwise on screen.
Point Pose::operator()(float x, float y) const {
  const float c = std::cos(angle), s = std::sin(angle);
  return {centre.x + (x * c - y * s) * size, centre.y + (x * s + y * c) * size};
}

// The whole table is tried on the name before the other words, so a late rule found in the name
// beats an early one found in the words. Several keywords of one motif add it once, and a limit of
// zero gives an empty list.
std::vector<std::string> CardMotifs(const std::string& name, const std::string& words, std::size_t most) {
  std::vector<std::string> motifs;
  for (const std::string* text : {&name, &words})
    for (const Rule& rule : MotifRules())
      if (motifs.size() < most && text->find(rule.keyword) != std::string::npos && std::find(motifs.begin(), motifs.end(), rule.value) == motifs.end())
        motifs.push_back(rule.value);
  // Hashing the name instead of drawing at random leaves the easel's random source untouched.
  if (motifs.empty() && most > 0) motifs.push_back(MotifRules()[NameHash(name) % MotifRules().size()].value);  // words of no motif: one of the name's own
  return motifs;
}

// Counts below one are raised to one, as the painters that loop over the count would otherwise
// paint nothing.
void PaintMotif(Easel& easel, const std::string& motif, const Pose& pose, const PoolLook& look, int count) {
  const auto it = Painters().find(motif);
  (it == Painters().end() ? Orb : it->second)(easel, pose, look, std::max(1, count));
}

}  // namespace dw::art
