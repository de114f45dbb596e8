// The tower map's points: a round badge with the sign of what waits there.
#include <cmath>
#include <map>

#include "app/art/painters.hpp"

namespace dw::art {

namespace {

// A look fills either object or glyph and leaves the other "". Neither may be null, since
// PaintMapPoint reads the first character of object to choose.
struct PointLook {
  Rgb rim;
  const char* object;  // an object's sign, or "" for the glyph
  const char* glyph;
};

const std::map<std::string, PointLook>& PointLooks() {
  static const std::map<std::string, PointLook> looks = {
      {"fight", {{0.85f, 0.35f, 0.4f}, "blade", ""}}, {"rest", {{0.5f, 0.75f, 0.95f}, "moon", ""}},
      {"event", {{0.75f, 0.6f, 0.95f}, "", "？"}},     {"shop", {{0.95f, 0.78f, 0.4f}, "coin", ""}},
      {"upgrade", {{0.55f, 0.9f, 0.75f}, "", "升"}},   {"dialogue", {{0.95f, 0.7f, 0.75f}, "", "话"}}};
  return looks;
}

}  // namespace

void PaintMapPoint(Easel& e, const std::string& what) {
  const auto it = PointLooks().find(what);
  // A point of an unknown kind still gets a badge: a moon-coloured rim with the question mark that
  // events use.
  const PointLook look = it != PointLooks().end() ? it->second : PointLook{palette::kMoon, "", "？"};
  const Point c = e.At(0.5f, 0.5f);
  const float r = e.unit * 0.42f;
  Glow(e.canvas, Circle(c, r), look.rim, e.unit * 0.07f, 0.35f);
  Fill(e.canvas, Circle(c, r), Paint::Linear({c.x - r, c.y - r}, Lighter(look.rim, 0.3f), {c.x + r, c.y + r}, Darker(look.rim, 0.4f)), 1.2f);
  Fill(e.canvas, Circle(c, r * 0.84f), Paint::Radial({c.x - r * 0.3f, c.y - r * 0.3f}, r * 1.4f, Mix(palette::kDusk, look.rim, 0.25f), palette::kNight), 1.2f);
  // PaintObject gets no name here, as the signs listed above are meant to be found by key; the
  // name would serve only for its orb. The area keeps the sign to the middle 56% of the canvas.
  if (*look.object) PaintObject(e, look.object, look.rim, "", {0.22f, 0.22f, 0.78f, 0.78f});
  else DrawGlyph(e, look.glyph, c, r * 0.9f, Paint::Linear({c.x, c.y - r}, Lighter(look.rim, 0.7f), {c.x, c.y + r}, look.rim), 1);
}

}  // namespace dw::art
