// The tower map's points: a badge with the sign of what waits there, each kind its own outline so
// that a glance at the map tells a fight from a shop before the sign is read.
#include <cmath>
#include <map>

#include "app/art/painters.hpp"

namespace dw::art {

namespace {

enum class Outline { Shield, Disc, Diamond, Square, Arrow, Bubble };

struct PointLook {
  Rgb rim;
  Outline outline;
  const char* object;  // an object's sign, or "" for the glyph
  const char* glyph;
};

const std::map<std::string, PointLook>& PointLooks() {
  static const std::map<std::string, PointLook> looks = {
      {"fight", {{0.85f, 0.35f, 0.4f}, Outline::Shield, "blade", ""}},  {"rest", {{0.5f, 0.75f, 0.95f}, Outline::Disc, "moon", ""}},
      {"event", {{0.75f, 0.6f, 0.95f}, Outline::Diamond, "", "？"}},    {"shop", {{0.95f, 0.78f, 0.4f}, Outline::Square, "coin", ""}},
      {"upgrade", {{0.55f, 0.9f, 0.75f}, Outline::Arrow, "", "升"}},    {"dialogue", {{0.95f, 0.7f, 0.75f}, Outline::Bubble, "", "话"}}};
  return looks;
}

// The badge's outline of radius `r` about `c`; the inner face is the same outline, smaller.
Shape Badge(Outline outline, Point c, float r) {
  auto at = [&](float fx, float fy) { return Point{c.x + fx * r, c.y + fy * r}; };
  switch (outline) {
    case Outline::Shield:
      return Polygon({at(-0.9f, -0.85f), at(0, -1.0f), at(0.9f, -0.85f), at(0.85f, 0.1f), at(0.5f, 0.65f), at(0, 1.0f), at(-0.5f, 0.65f), at(-0.85f, 0.1f)});
    case Outline::Diamond: return Polygon({at(0, -1.05f), at(1.05f, 0), at(0, 1.05f), at(-1.05f, 0)});
    case Outline::Square: return RoundRect({c.x - r * 0.85f, c.y - r * 0.85f, c.x + r * 0.85f, c.y + r * 0.85f}, r * 0.22f);
    case Outline::Arrow:
      return Polygon({at(0, -1.0f), at(0.95f, -0.05f), at(0.5f, -0.05f), at(0.5f, 0.95f), at(-0.5f, 0.95f), at(-0.5f, -0.05f), at(-0.95f, -0.05f)});
    case Outline::Bubble: return Union(Ellipse(at(0, -0.12f), r, r * 0.78f), Polygon({at(-0.55f, 0.4f), at(-0.1f, 0.55f), at(-0.75f, 1.0f)}));
    case Outline::Disc: break;
  }
  return Circle(c, r);
}

}  // namespace

void PaintMapPoint(Easel& e, const std::string& what) {
  const auto it = PointLooks().find(what);
  const PointLook look = it != PointLooks().end() ? it->second : PointLook{palette::kMoon, Outline::Disc, "", "？"};
  const Point c = e.At(0.5f, 0.5f);
  const float r = e.unit * 0.42f;
  Glow(e.canvas, Badge(look.outline, c, r), look.rim, e.unit * 0.07f, 0.35f);
  Fill(e.canvas, Badge(look.outline, c, r), Paint::Linear({c.x - r, c.y - r}, Lighter(look.rim, 0.3f), {c.x + r, c.y + r}, Darker(look.rim, 0.4f)), 1.2f);
  Fill(e.canvas, Badge(look.outline, c, r * 0.8f), Paint::Radial({c.x - r * 0.3f, c.y - r * 0.3f}, r * 1.4f, Mix(palette::kDusk, look.rim, 0.25f), palette::kNight), 1.2f);
  if (*look.object) PaintObject(e, look.object, look.rim, "", {0.26f, 0.26f, 0.74f, 0.74f});
  else DrawGlyph(e, look.glyph, c, r * 0.75f, Paint::Linear({c.x, c.y - r}, Lighter(look.rim, 0.7f), {c.x, c.y + r}, look.rim), 1);
}

}  // namespace dw::art
