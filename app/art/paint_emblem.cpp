// Emblems: a relic's or a prop's plate with the object its name and effect tell of, drawn large,
// and a small badge with a second object that sets it apart from its neighbours (a clock that
// shields, a clock that echoes). The plate's outline varies too, so that a row of a pool's relics
// reads as different things even at a glance.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <optional>

#include "app/art/painters.hpp"

namespace dw::art {

namespace {

// EmblemOf turns a hash into one of these by its number, so the order and the count of six matter:
// reordering changes the outline of every name outside the table, and a seventh plate is not
// picked there until the divisor grows.
enum class Plate { Round, Hexagon, Shield, Diamond, Square, Octagon };
// Also chosen by number in EmblemOf, which counts on exactly four values.
enum class Corner { LowerRight, LowerLeft, UpperRight, UpperLeft };

// What PaintIcon needs to draw one plate. An empty object means that the telling glyph is drawn
// instead, and an empty badge means that none is laid.
struct Emblem {
  std::string object, badge;
  Plate plate;
  Corner corner;
  std::optional<Rgb> colour = {};  // the object's own colour where the plate's would belie it
};

// Names the game ships: the relics (by picture) and the props (by their own name).
const std::map<std::string, Emblem>& Emblems() {
  using enum Plate;
  using enum Corner;
  // Each row gives object, badge, plate and corner. The plates follow the order of the enum and
  // start again after Octagon, so rows next to each other never share an outline; a row put in the
  // middle breaks that run. Only one row sets a colour of its own, to keep its flames orange on
  // any rim.
  static const std::map<std::string, Emblem> emblems = {
      {"属性强化", {"blade", "feather", Round, LowerRight}},   {"黄金屋", {"house", "coin", Hexagon, LowerLeft}},
      {"第八层台阶", {"stairs", "moon", Shield, UpperRight}},  {"苦痛轮回", {"heart", "needle", Diamond, LowerRight}},
      {"施予灾厄", {"shadow", "shard", Square, LowerLeft}},     {"定时波动", {"waves", "clock", Octagon, UpperLeft}},
      {"不再静默", {"phone", "whisper", Round, LowerLeft}},     {"远方的救赎", {"lamp", "waves", Hexagon, UpperRight}},
      {"急速适应", {"feather", "pill", Shield, LowerRight}},     {"无限贮藏", {"box", "book", Diamond, UpperLeft}},
      {"升格", {"sun", "stairs", Square, LowerRight}},          {"不死鸟", {"crane", "campfire", Octagon, LowerLeft, Rgb{0.95f, 0.42f, 0.15f}}},
      {"疯狂末路", {"mask", "shard", Round, UpperRight}},        {"永续狂想", {"eye", "heart", Hexagon, LowerRight}},
      {"共时狂热", {"gear", "sun", Shield, LowerLeft}},          {"苦痛登阶", {"tarot", "stairs", Diamond, UpperRight}},
      {"毁灭化身", {"figure", "shard", Square, UpperLeft}},      {"现世混淆", {"mirage", "moon", Octagon, LowerRight}},
      {"诅咒之梦", {"talisman", "moon", Round, LowerRight}},     {"杀戮之梦", {"mark", "blade", Hexagon, LowerLeft}},
      {"长梦不休", {"bed", "moon", Shield, UpperLeft}},          {"忽然一梦", {"moon", "crane", Diamond, LowerRight}},
      {"阳炎", {"sun", "campfire", Square, LowerLeft}},          {"夕阳永恒", {"city", "sun", Octagon, UpperRight}},
      {"净化之炎", {"campfire", "feather", Round, UpperLeft}},   {"旭日再起", {"torii", "sun", Hexagon, UpperRight}},
      {"怒日", {"foxfire", "sun", Shield, LowerRight}},          {"灰烬重生", {"flower", "campfire", Diamond, LowerLeft}},
      {"百毒不侵", {"pill", "scale", Square, UpperRight}},       {"慢性剧毒", {"spring", "needle", Octagon, LowerLeft}},
      {"衰弱之毒", {"mushrooms", "bottle", Round, LowerRight}},  {"灵力输送", {"threads", "scale", Hexagon, UpperLeft}},
      {"本体显现", {"scale", "eye", Shield, UpperRight}},       {"时光回响", {"prints", "clock", Diamond, LowerRight}},
      {"时空屏障", {"window", "clock", Square, LowerLeft}},      {"时空错位", {"corridor", "clock", Octagon, UpperRight}},
      {"不定钟摆", {"clock", "gear", Round, LowerLeft}},         {"停摆时钟", {"pillar", "clock", Hexagon, LowerRight}},
      {"以肉侍虫", {"syrup", "bones", Shield, LowerLeft}},       {"血肉大啖", {"cup", "heart", Diamond, UpperLeft}},
      {"肉糜喰宴", {"bones", "cup", Square, LowerRight}},        {"血肉回归", {"doll", "heart", Octagon, LowerLeft}},
      {"恩赐之血", {"bottle", "heart", Round, UpperRight}},      {"旧怀表", {"clock", "key", Hexagon, LowerLeft}},
      {"急救药箱", {"box", "pill", Shield, LowerRight}},         {"毒针", {"needle", "bottle", Diamond, LowerLeft}},
      {"蛇蜕瓶", {"bottle", "scale", Square, UpperLeft}},        {"旧扑克", {"tarot", "heart", Octagon, LowerRight}},
      {"手术刀", {"blade", "needle", Round, UpperLeft}},         {"护身符", {"talisman", "heart", Hexagon, UpperRight}},
      {"安眠药", {"pill", "moon", Shield, LowerLeft}},           {"旧笔记本", {"book", "paper", Diamond, UpperRight}},
      {"纸鹤", {"crane", "paper", Square, LowerLeft}},
  };
  return emblems;
}

// A name no table knows (a mod's relic): the looks' object for it, its outline from its hash.
Emblem EmblemOf(const Looks& looks, const std::string& name) {
  if (const auto it = Emblems().find(name); it != Emblems().end()) return it->second;
  const std::uint32_t hash = NameHash(name);
  // Dividing by 6 before taking the corner keeps it from following the plate. A hash of 1000 gives
  // 1000 % 6 = 4, Square, and 166 % 4 = 2, UpperRight. The same name gets the same outline each
  // time, as nothing random enters.
  return {looks.Object(name), "", static_cast<Plate>(hash % 6), static_cast<Corner>(hash / 6 % 4)};
}

// Sets the corners evenly on a circle of radius r, the first at angle `turn`. Zero points right,
// and as y grows downwards, a negative quarter turn points up.
Shape Regular(Point c, float r, int corners, float turn) {
  std::vector<Point> points;
  for (int i = 0; i < corners; ++i) {
    const float a = turn + 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(corners);
    points.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return Polygon(std::move(points));
}

// Every outline is centred on c and grows in proportion to r, so PaintIcon can nest the same plate
// at smaller radii and get an even rim. The factors differ because a diamond of a given radius
// looks smaller than a circle, and a square larger.
Shape PlateShape(Plate plate, Point c, float r) {
  switch (plate) {
    case Plate::Hexagon: return Regular(c, r * 1.04f, 6, 0);
    case Plate::Shield:
      return Blob({{c.x - r * 0.92f, c.y - r * 0.85f}, {c.x, c.y - r * 0.98f}, {c.x + r * 0.92f, c.y - r * 0.85f}, {c.x + r * 0.85f, c.y + r * 0.15f}, {c.x, c.y + r * 1.0f}, {c.x - r * 0.85f, c.y + r * 0.15f}});
    case Plate::Diamond: return Regular(c, r * 1.08f, 4, -std::numbers::pi_v<float> / 2);
    case Plate::Square: return RoundRect({c.x - r * 0.88f, c.y - r * 0.88f, c.x + r * 0.88f, c.y + r * 0.88f}, r * 0.22f);
    // An eighth of pi is half the angle between two corners, which puts flat sides at the top,
    // bottom, left and right.
    case Plate::Octagon: return Regular(c, r * 1.0f, 8, std::numbers::pi_v<float> / 8);
    // Round leaves the switch for the circle below, so every path returns a shape. Without a
    // default, a compiler can warn when a new plate has no case.
    case Plate::Round: break;
  }
  return Circle(c, r);
}

Point CornerAt(Corner corner) {
  switch (corner) {
    case Corner::LowerLeft: return {0.27f, 0.73f};
    case Corner::UpperRight: return {0.73f, 0.27f};
    case Corner::UpperLeft: return {0.27f, 0.27f};
    case Corner::LowerRight: break;
  }
  return {0.73f, 0.73f};
}

// Paints `paint` on a canvas of its own and lays it over `e` inside `within` only: objects that
// are whole scenes (waves, a corridor) must not spill over the plate's rim.
void Clipped(Easel& e, const Shape& within, const std::function<void(Easel&)>& paint) {
  // The layer is as large as the real canvas, so `paint` uses the same coordinates on it as it
  // would on `e`, and pixels can be carried over one to one.
  Canvas layer(e.canvas.Width(), e.canvas.Height());
  Easel scratch(layer, e.seed, e.glyphs);
  paint(scratch);
  // One pixel of margin takes in the soft edge, and the loops are clamped to the canvas because a
  // shape may reach past it.
  const Bounds box = within.bounds.Grown(1);
  for (int y = std::max(0, static_cast<int>(box.y0)); y < std::min(layer.Height(), static_cast<int>(box.y1) + 1); ++y)
    for (int x = std::max(0, static_cast<int>(box.x0)); x < std::min(layer.Width(), static_cast<int>(box.x1) + 1); ++x) {
      // The distance is measured from the pixel's centre and is negative inside. From -0.5 inwards
      // the pixel counts in full, on the outline itself by half, and from 0.5 outwards not at all,
      // which gives an edge one pixel wide.
      const float inside = std::clamp(0.5f - within.distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), 0.0f, 1.0f);
      if (const float alpha = layer.AlphaAt(x, y) * inside; alpha > 0) e.canvas.Put(x, y, layer.ColourAt(x, y), alpha);
    }
}

}  // namespace

// Works from the back forwards: rim, dark inner plate, object or glyph, badge, then the shine.
// `kind` is a prop's marker, the common kind or a pool's name, and decides the rim's colour.
void PaintIcon(Easel& e, const Looks& looks, const std::string& name, const std::string& kind) {
  // Props carry "道具:NAME": their emblem is their own name's.
  const bool prop = kind.rfind("道具:", 0) == 0;
  // size() counts bytes, as substr does, so the whole prefix is cut although its characters take
  // several bytes each: "道具:纸鹤" becomes "纸鹤", which the table knows.
  const std::string shown = prop ? kind.substr(std::string("道具:").size()) : name;
  const Rgb rim = prop ? Rgb{0.7f, 0.78f, 0.9f} : kind == "通用" ? Rgb{0.9f, 0.75f, 0.4f} : looks.Pool(kind).accent;
  const Emblem emblem = EmblemOf(looks, shown);
  const Point c = e.At(0.5f, 0.5f);
  const float r = e.unit * 0.46f;
  Fill(e.canvas, PlateShape(emblem.plate, c, r), Paint::Linear({c.x - r, c.y - r}, Lighter(rim, 0.4f), {c.x + r, c.y + r}, Darker(rim, 0.45f)), 1.2f);
  // The same outline at 0.86 of the radius leaves a rim of 14% showing, and also serves as the
  // mask for the object.
  const Shape inner = PlateShape(emblem.plate, c, r * 0.86f);
  Fill(e.canvas, inner, Paint::Radial({c.x - r * 0.3f, c.y - r * 0.35f}, r * 1.3f, Mix(palette::kDusk, rim, 0.3f), palette::kNight), 1.2f);
  const std::string glyph = looks.TellingGlyph(shown);
  if (emblem.object.empty())
    DrawGlyph(e, glyph, c, r * 0.85f, Paint::Linear({c.x, c.y - r * 0.5f}, Lighter(rim, 0.7f), {c.x, c.y + r * 0.5f}, rim), 1.5f);
  else
    Clipped(e, inner, [&](Easel& on) { PaintObject(on, emblem.object, emblem.colour.value_or(rim), glyph, {0.16f, 0.16f, 0.84f, 0.84f}); });
  if (!emblem.badge.empty()) {
    const Point at = CornerAt(emblem.corner);
    const Point b = e.At(at.x, at.y);
    const float br = e.unit * 0.16f;
    // Painted over the finished plate in two discs, the lighter one showing as a thin ring around
    // the darker.
    Fill(e.canvas, Circle(b, br), Paint::Solid(Lighter(rim, 0.2f)), 1.2f);
    Fill(e.canvas, Circle(b, br * 0.84f), Paint::Radial(b, br, Mix(palette::kDusk, rim, 0.35f), palette::kNight), 1.2f);
    // The object's box reaches 0.13 to each side, so its corners lie about 0.18 from the middle,
    // outside the disc's 0.134. The clip cuts them off and keeps the ring whole.
    Clipped(e, Circle(b, br * 0.84f), [&](Easel& on) { PaintObject(on, emblem.badge, rim, glyph, {at.x - 0.13f, at.y - 0.13f, at.x + 0.13f, at.y + 0.13f}); });
  }
  // The plate's shine.
  Fill(e.canvas, Minus(PlateShape(emblem.plate, c, r * 0.84f), Circle({c.x + r * 0.2f, c.y + r * 0.25f}, r * 0.9f)), Paint::Solid({1, 1, 1}, 0.08f), 2);
}

}  // namespace dw::art
