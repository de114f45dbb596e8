// Card art: the pool's palette and pattern behind the motifs of what the card does; and the six
// characters' pictures, their person before their pool's pattern.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "app/art/card_motifs.hpp"
#include "app/art/card_traits.hpp"
#include "app/art/painters.hpp"

namespace dw::art {

namespace {

using Pattern = std::function<void(Easel&, const PoolLook&)>;

// Winds each of five spirals inwards from a random spot: over forty points the radius falls evenly
// from r0 to nothing while the angle grows by 9 radians, nearly one and a half turns. Heights are
// scaled by 0.8, so the coils lie flattened. Ground also uses this pattern for a pool whose motif
// has no entry in Patterns.
void Swirls(Easel& e, const PoolLook& p) {
  for (int i = 0; i < 5; ++i) {
    const Point c = e.At(e.Draw(0.1f, 0.9f), e.Draw(0.1f, 0.9f));
    std::vector<Point> spiral;
    const float turn = e.Draw(0, 6.28f), r0 = e.unit * e.Draw(0.15f, 0.4f);
    for (int k = 0; k < 40; ++k) {
      const float t = static_cast<float>(k) / 39, a = turn + t * 9, r = r0 * (1 - t);
      spiral.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r * 0.8f});
    }
    Fill(e.canvas, Stroke(spiral, e.unit * 0.05f, 1), Paint::Solid(p.accent, 0.25f), e.unit * 0.02f, Blend::Add);
  }
}

void SunRays(Easel& e, const PoolLook& p) {
  const Point c = e.At(e.Draw(0.25f, 0.75f), e.Draw(0.3f, 0.6f));
  for (int i = 0; i < 14; ++i) {
    // Fourteen steps of 0.449 make 6.286, one full circle. Each ray spans 0.16 radians and strays
    // at most 0.1 to either side, so even two neighbours leaning together keep about 0.09 between
    // them.
    const float a = static_cast<float>(i) * 0.449f + e.Draw(-0.1f, 0.1f);
    // The rays are as long as the canvas is wide, and their paint fades to nothing at that same
    // radius, so their blunt ends do not show.
    Fill(e.canvas, Polygon({c, {c.x + std::cos(a - 0.08f) * e.w, c.y + std::sin(a - 0.08f) * e.w}, {c.x + std::cos(a + 0.08f) * e.w, c.y + std::sin(a + 0.08f) * e.w}}),
         Paint::Radial(c, e.w, p.accent, p.base, 0.3f, 0), 3, Blend::Add);
  }
  Glow(e.canvas, Circle(c, e.unit * 0.12f), p.glow, e.unit * 0.4f, 0.5f);
  for (int i = 0; i < 6; ++i) {  // flames licking up from below
    const float x = e.w * e.Draw(0, 1);
    Fill(e.canvas, Blob({{x - e.unit * 0.08f, e.h}, {x, e.h - e.unit * e.Draw(0.2f, 0.45f)}, {x + e.unit * 0.08f, e.h}}), Paint::Linear({x, e.h}, p.accent, {x, e.h * 0.5f}, p.glow, 0.5f, 0), 3, Blend::Add);
  }
}

// A crescent in the upper right, threads running from the left edge to the right, and stars over
// both.
void MoonThreads(Easel& e, const PoolLook& p) {
  const Point c = e.At(e.Draw(0.6f, 0.8f), e.Draw(0.2f, 0.35f));
  Glow(e.canvas, Circle(c, e.unit * 0.14f), p.glow, e.unit * 0.3f, 0.35f);
  // The bite is a circle of 0.12 whose centre lies about 0.08 from the moon's. It reaches past the
  // moon's edge on the upper right, as 0.08 + 0.12 exceeds 0.14, and leaves a sickle about 0.1
  // thick on the lower left.
  Fill(e.canvas, Minus(Circle(c, e.unit * 0.14f), Circle({c.x + e.unit * 0.07f, c.y - e.unit * 0.04f}, e.unit * 0.12f)), Paint::Solid(Lighter(p.glow, 0.3f), 0.9f), 1.2f);
  for (int i = 0; i < 7; ++i) {
    const float y0 = e.h * e.Draw(0, 1), y1 = e.h * e.Draw(0, 1);
    // The middle control points stray by up to 40 canvas units, not by a share of e.unit, so a
    // thread bends relatively more on a small canvas than on a large one.
    Fill(e.canvas, Stroke(Bezier({0, y0}, {e.w * 0.3f, y0 + e.Draw(-40, 40)}, {e.w * 0.7f, y1 + e.Draw(-40, 40)}, {e.w, y1}, 24), 1.3f), Paint::Solid(p.accent, 0.35f), 1.5f, Blend::Add);
  }
  Stars(e, 14, 0, 1, p.glow);
}

// Overlapping rings make the scales: columns stand 1.6 r apart and rows 0.8 r, with every odd row
// moved by half a column.
void ScalesPattern(Easel& e, const PoolLook& p) {
  const float r = e.unit * 0.09f;
  // Both loops run one r past the far edges, so that rings centred just outside still cover the
  // border. Columns start at -1 because a shifted row would otherwise leave a gap at its left end.
  for (int row = 0; row * r * 0.8f < e.h + r; ++row)
    for (int col = -1; col * r * 1.6f < e.w + r; ++col) {
      const Point c{static_cast<float>(col) * r * 1.6f + (row % 2) * r * 0.8f, static_cast<float>(row) * r * 0.8f};
      Fill(e.canvas, Ring(c, r * 0.85f, r * 0.08f), Paint::Solid(p.accent, 0.18f), 1.5f);
    }
  for (float side : {-1.0f, 1.0f})  // fangs
    Fill(e.canvas, Polygon({e.At(0.5f + side * 0.28f, 0), e.At(0.5f + side * 0.18f, 0), e.At(0.5f + side * 0.23f, 0.32f)}), Paint::Linear(e.At(0.5f, 0), {0.95f, 0.95f, 0.9f}, e.At(0.5f, 0.3f), p.glow, 0.55f, 0.2f), 1.5f);
}

void ClockRings(Easel& e, const PoolLook& p) {
  const Point c = e.At(e.Draw(0.35f, 0.65f), e.Draw(0.35f, 0.65f));
  // The rings' radii are 0.13, 0.26, 0.39 and 0.52 of the unit, and their opacity falls from 0.29
  // to 0.11 outwards. A fifth ring would be down to 0.05.
  for (int i = 1; i <= 4; ++i) Fill(e.canvas, Ring(c, e.unit * 0.13f * static_cast<float>(i), e.unit * 0.012f), Paint::Solid(p.accent, 0.35f - 0.06f * static_cast<float>(i)), 1.5f, Blend::Add);
  for (int i = 0; i < 12; ++i) {
    // 0.5236 is a twelfth of a turn. The radius equals that of the outermost ring, so the hour
    // marks end on it.
    const float a = static_cast<float>(i) * 0.5236f, r = e.unit * 0.52f;
    Fill(e.canvas, Stroke({{c.x + std::cos(a) * r * 0.9f, c.y + std::sin(a) * r * 0.9f}, {c.x + std::cos(a) * r, c.y + std::sin(a) * r}}, e.unit * 0.015f), Paint::Solid(p.glow, 0.4f), 1, Blend::Add);
  }
  const float hand = e.Draw(0, 6.28f);
  Fill(e.canvas, Stroke({c, {c.x + std::cos(hand) * e.unit * 0.4f, c.y + std::sin(hand) * e.unit * 0.4f}}, e.unit * 0.02f, 1), Paint::Solid(p.glow, 0.5f), 1, Blend::Add);
}

// Painted from back to front: stems rising from the bottom edge, moss over the lower half, then
// one bone lying near the floor.
void MossBone(Easel& e, const PoolLook& p) {
  for (int i = 0; i < 6; ++i) {
    const float x = e.w * e.Draw(0, 1);
    Fill(e.canvas, Stroke(Bezier({x, e.h}, {x + e.Draw(-30, 30), e.h * 0.7f}, {x + e.Draw(-50, 50), e.h * 0.4f}, {x + e.Draw(-60, 60), e.h * e.Draw(0.1f, 0.4f)}, 16), e.unit * 0.03f, 1),
         Paint::Solid(Darker(p.accent, 0.3f), 0.5f), 1.5f);
  }
  for (int i = 0; i < 20; ++i)
    Fill(e.canvas, Circle(e.At(e.Draw(0, 1), e.Draw(0.5f, 1)), e.unit * e.Draw(0.02f, 0.06f)), Paint::Solid(p.accent, 0.2f), e.unit * 0.02f);
  const Point bone = e.At(e.Draw(0.2f, 0.8f), 0.82f);
  // The knobs sit a little beyond the shaft's ends, at 0.2 against 0.18, and the right end is
  // raised by 0.05 to tilt the bone. Mixing in some of the pool's base colour sinks it into the
  // ground.
  Fill(e.canvas, Union({Stroke({{bone.x - e.unit * 0.18f, bone.y}, {bone.x + e.unit * 0.18f, bone.y - e.unit * 0.05f}}, e.unit * 0.04f), Circle({bone.x - e.unit * 0.2f, bone.y}, e.unit * 0.035f),
                        Circle({bone.x + e.unit * 0.2f, bone.y - e.unit * 0.05f}, e.unit * 0.035f)}),
       Paint::Solid(Mix({0.85f, 0.82f, 0.72f}, p.base, 0.3f), 0.6f), 1.5f);
}

// Each crack is a random walk of six steps from somewhere in the middle of the canvas, moving at
// most 12% of the width and height at a time. The same points are then used twice, for the dark
// line and for the glow along it.
void Cracks(Easel& e, const PoolLook& p) {
  for (int i = 0; i < 5; ++i) {
    Point at = e.At(e.Draw(0.3f, 0.7f), e.Draw(0.3f, 0.7f));
    std::vector<Point> line = {at};
    for (int k = 0; k < 6; ++k) {
      at = {at.x + e.Draw(-0.12f, 0.12f) * e.w, at.y + e.Draw(-0.12f, 0.12f) * e.h};
      line.push_back(at);
    }
    Fill(e.canvas, Stroke(line, e.unit * 0.02f, 1), Paint::Solid(p.accent, 0.5f), 1.2f);
    Glow(e.canvas, Stroke(line, 1), p.accent, e.unit * 0.05f, 0.15f);
  }
}

// The keys are the values PoolLook::motif may take. A new pattern needs its entry here, or Ground
// falls back to Swirls.
const std::map<std::string, Pattern>& Patterns() {
  static const std::map<std::string, Pattern> patterns = {{"swirls", Swirls}, {"sun", SunRays}, {"moon", MoonThreads}, {"scales", ScalesPattern},
                                                          {"clock", ClockRings}, {"moss", MossBone}, {"cracks", Cracks}};
  return patterns;
}

void Ground(Easel& e, const PoolLook& p) {
  Wash(e.canvas, Paint::Linear(e.At(0.2f, 0), Mix(p.base, p.accent, 0.25f), e.At(0.8f, 1), Mix(Darker(p.base, 0.5f), palette::kNight, 0.3f)).Mottled(0.15f, e.unit / 3, e.NextSeed()));
  const auto it = Patterns().find(p.motif);
  (it == Patterns().end() ? Swirls : it->second)(e, p);
}

// How often the words name a blow: a flurry shows that many blades.
int Blows(const std::string& words) {
  int blows = 0;
  // Both words add to one total, so two of the first and one of the second show three blades.
  // Searching on from the next byte is enough, as a UTF-8 word matches only where a character
  // begins.
  for (const char* blow : {"斩击", "群攻"})
    for (auto at = words.find(blow); at != std::string::npos; at = words.find(blow, at + 1)) ++blows;
  // Words that name no blow still get one blade, and five blows show as three.
  return std::clamp(blows, 1, 3);
}

// Only blades and sweeps are counted from the card's words, and flames that name a wall are fixed
// at five. The rest are drawn at random, so their number tells the player nothing.
int Repeats(Easel& e, const std::string& motif, const std::string& words) {
  if (motif == "blade" || motif == "sweep") return Blows(words);
  if (motif == "flame") return words.find("墙") != std::string::npos ? 5 : e.random.Range(1, 3);
  return e.random.Range(1, motif == "vial" ? 3 : 2);
}

// The pool's colours turned a little toward a hue of the card's own, so that two cards of a pool
// that show the same motif still differ in colour.
PoolLook OwnColours(PoolLook p, const std::string& name) {
  // Separate parts of the hash choose the hue and the brightness. A hash of 1000 gives hue 280 of
  // 360 and, as 1000 >> 9 is 1, a ground scaled by 0.76; the scale runs from 0.75 to 1.34.
  const std::uint32_t hash = NameHash(name);
  const Rgb own = FromHsv(static_cast<float>(hash % 360) / 360, 0.65f, 0.9f);
  p.base = Scale(Mix(p.base, own, 0.3f), 0.75f + static_cast<float>((hash >> 9) % 60) / 100);  // and a lighter or darker ground
  p.accent = Mix(p.accent, own, 0.3f);
  p.glow = Mix(p.glow, own, 0.2f);
  return p;
}

}  // namespace

// Lays the ground first, then the main motif, the second one and the seal, each over what came
// before. The context supplies the pool and the words, while the name tints the colours and
// chooses the seal's glyph.
void PaintCard(Easel& e, const Looks& looks, const std::string& name, const std::string& context) {
  const CardTraits traits = ReadCardArtContext(context);
  const PoolLook p = OwnColours(looks.Pool(traits.pool), name);
  Ground(e, p);
  const std::string& words = traits.words;
  // The list must hold at least one motif, since front() is taken unchecked below. A single motif
  // simply leaves the far corner empty.
  const std::vector<std::string> motifs = CardMotifs(name, words, 2);
  // The telling motif large, off the centre by the name; a second one small in a corner across.
  const float side = e.random.Range(0, 1) == 0 ? -1.0f : 1.0f;
  // With side at -1 the main motif stands between 0.36 and 0.48 of the width, and the second at
  // 0.82, so the two keep to opposite halves.
  const Pose main{e.At(0.5f + side * e.Draw(0.02f, 0.14f), e.Draw(0.46f, 0.56f)), e.unit * e.Draw(0.36f, 0.44f), e.Draw(-0.6f, 0.6f)};
  PaintMotif(e, motifs.front(), main, p, Repeats(e, motifs.front(), words));
  if (motifs.size() > 1) {
    const Pose second{e.At(0.5f - side * 0.32f, e.random.Range(0, 1) == 0 ? 0.26f : 0.74f), e.unit * 0.2f, e.Draw(-0.5f, 0.5f)};
    PaintMotif(e, motifs[1], second, p, 1);
  }
  // The painter's seal: the card's telling glyph, small in a lower corner.
  const Point seal = e.At(side < 0 ? 0.88f : 0.12f, 0.86f);
  const float r = e.unit * 0.08f;
  // The seal shares its side with the second motif, which may sit low there too. It is painted
  // last so that it stays readable on top.
  Fill(e.canvas, RoundRect({seal.x - r, seal.y - r, seal.x + r, seal.y + r}, r * 0.25f), Paint::Solid({0.68f, 0.14f, 0.12f}, 0.8f), 1);
  DrawGlyph(e, looks.TellingGlyph(name), seal, r * 1.3f, Paint::Solid({1.0f, 0.93f, 0.85f}, 0.95f));
}

// Uses the pool's colours as they are, without the shift of OwnColours, so a character shows the
// plain palette that its cards vary.
void PaintCharacter(Easel& e, const Looks& looks, const std::string& pool) {
  const PoolLook p = looks.Pool(pool);
  Ground(e, p);
  // A pool without a character of its own is looked up as a portrait under the pool's name.
  const auto person = looks.characters.find(pool);
  const PortraitLook look = looks.Portrait(person != looks.characters.end() ? person->second : pool);
  // Laid before the portrait, so the light falls behind the person and parts them from the
  // pattern.
  Glow(e.canvas, Ellipse(e.At(0.5f, 0.45f), e.w * 0.3f, e.h * 0.25f), p.glow, e.unit * 0.3f, 0.2f);
  PaintPortrait(e, look, {0.5f, 0.06f, 1.0f});
}

}  // namespace dw::art
