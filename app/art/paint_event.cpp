// An event's picture: a place (a room, a corridor, open ground, a shore, the sky or the dream's
// void) with its own light, and in it what the event is about, placed where the name puts it. The
// stagings below give the events whose names alone do not tell their place and things; every other
// event takes its place from its name's seed.
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "app/art/painters.hpp"

namespace dw::art {

namespace {

enum class Place { Room, Corridor, Field, Shore, Sky, Void };

struct Staging {
  const char* keyword;
  Place place;
  const char* main;    // "" keeps the object the looks give the name
  const char* beside;  // a smaller second thing, "" for none
  int count = 1;       // more than one: the main thing strewn over the picture
};

// First match wins: longer names before the words inside them.
constexpr std::array kStagings = {
    Staging{"当铺", Place::Room, "coin", "key"},        Staging{"眼雨", Place::Sky, "eye", "", 7},
    Staging{"值班室", Place::Room, "phone", "lamp"},      Staging{"护士站", Place::Room, "bottle", "paper"},
    Staging{"广播室", Place::Room, "screen", "clock"},    Staging{"白房间", Place::Room, "bed", ""},
    Staging{"祠堂", Place::Room, "talisman", "lamp"},     Staging{"灯塔", Place::Shore, "house", ""},
    Staging{"商队", Place::Field, "box", "campfire"},     Staging{"茶摊", Place::Field, "cup", "lamp"},
    Staging{"热茶", Place::Room, "cup", ""},              Staging{"水壶", Place::Void, "cup", "feather"},
    Staging{"烂信", Place::Field, "paper", ""},           Staging{"纸条", Place::Room, "paper", "key"},
    Staging{"指示牌", Place::Corridor, "paper", ""},      Staging{"病历", Place::Room, "paper", "pill"},
    Staging{"病房门", Place::Corridor, "door", ""},       Staging{"门牌", Place::Room, "door", ""},
    Staging{"小门", Place::Field, "door", ""},            Staging{"海面", Place::Shore, "", ""},
    Staging{"潮水", Place::Shore, "", "shells"},          Staging{"漂流瓶", Place::Shore, "", ""},
    Staging{"鲸骨", Place::Shore, "", ""},                Staging{"药瓶", Place::Room, "", "pill"},
    Staging{"骨头", Place::Field, "", ""},                Staging{"蛇蜕", Place::Field, "feather", "", 3},
    Staging{"呼唤", Place::Field, "", ""},                Staging{"常侍", Place::Corridor, "", ""},
    Staging{"墓碑", Place::Field, "", ""},                Staging{"新碑", Place::Field, "", ""},
    Staging{"病床", Place::Room, "", "bottle"},           Staging{"铜钱", Place::Void, "coin", "", 5},
    Staging{"脚印", Place::Shore, "", ""},                Staging{"回声", Place::Corridor, "", ""},
    Staging{"楼梯", Place::Corridor, "", ""},
};

// The things found out of doors; every other thing is found inside, or in the dream's void.
constexpr std::array<std::string_view, 25> kOutdoorThings = {
    "campfire", "foxfire", "torii", "waves", "fog", "sandstorm", "city", "mirage", "tomb", "newtomb", "statues", "prints", "paws",
    "furrow", "mushrooms", "spring", "pillar", "threads", "feather", "sun", "moon", "bones", "shells", "flower", "house"};

// The place of an event no staging names: out of doors or inside as its thing is, which by its name's seed.
Place PlaceOf(const std::string& object, std::uint32_t hash) {
  constexpr std::array kOutside = {Place::Field, Place::Shore}, kInside = {Place::Room, Place::Corridor};
  const bool outdoor = std::find(kOutdoorThings.begin(), kOutdoorThings.end(), object) != kOutdoorThings.end();
  return (outdoor ? kOutside : kInside)[hash % 2];
}

const Staging* StagingOf(const std::string& name) {
  for (const Staging& s : kStagings)
    if (name.find(s.keyword) != std::string::npos) return &s;
  return nullptr;
}

// Where the floor, the ground or the sea's edge meets what is behind, as a fraction of the height.
struct Stage {
  Place place;
  float horizon;
  float lightX;  // where the light comes from, across the picture
  Rgb tint, second;
};

void PaintRoom(Easel& e, const Stage& s) {
  const Rgb wall = Mix(Mix(objects::kPaper, s.second, 0.45f), palette::kDusk, 0.45f);
  Wash(e.canvas, Paint::Linear(e.At(0, 0), Darker(wall, 0.3f), e.At(0, s.horizon), wall));
  // The floor's boards run to the wall.
  Fill(e.canvas, Polygon({e.At(0, s.horizon), e.At(1, s.horizon), e.At(1, 1), e.At(0, 1)}),
       Paint::Linear(e.At(0, s.horizon), Mix(objects::kWood, s.tint, 0.25f), e.At(0, 1), Darker(objects::kWood, 0.55f)), 1);
  for (int i = 0; i <= 8; ++i) {
    const float x = static_cast<float>(i) / 8;
    Fill(e.canvas, Stroke({e.At(0.5f + (x - 0.5f) * 0.6f, s.horizon), e.At(0.5f + (x - 0.5f) * 2.2f, 1)}, e.unit * 0.004f), Paint::Solid(palette::kInk, 0.35f), 1);
  }
  // A window on the light's side, the night in it.
  const float wx = s.lightX < 0.5f ? 0.1f : 0.68f, wy = s.horizon * 0.22f;
  const Bounds pane{wx * e.w, wy * e.h, (wx + 0.22f) * e.w, (wy + s.horizon * 0.45f) * e.h};
  Fill(e.canvas, RoundRect(pane, 2), Paint::Linear({pane.x0, pane.y0}, palette::kNight, {pane.x0, pane.y1}, Mix(palette::kDusk, s.tint, 0.3f)), 1);
  Fill(e.canvas, Union(Stroke({{(pane.x0 + pane.x1) / 2, pane.y0}, {(pane.x0 + pane.x1) / 2, pane.y1}}, e.unit * 0.012f), Stroke({{pane.x0, (pane.y0 + pane.y1) / 2}, {pane.x1, (pane.y0 + pane.y1) / 2}}, e.unit * 0.012f)),
       Paint::Solid(Darker(wall, 0.5f)), 1);
  Glow(e.canvas, RoundRect(pane, 2), Mix(palette::kMoon, s.tint, 0.3f), e.unit * 0.12f, 0.25f);
  // A lamp hung from the ceiling over the things.
  const Point lamp = e.At(s.lightX, 0.12f);
  Fill(e.canvas, Stroke({e.At(s.lightX, 0), lamp}, e.unit * 0.005f), Paint::Solid(palette::kInk), 1);
  Glow(e.canvas, Circle(lamp, e.unit * 0.03f), palette::kWarm, e.unit * 0.5f, 0.45f);
  Fill(e.canvas, Polygon({e.At(s.lightX - 0.05f, 0.15f), e.At(s.lightX + 0.05f, 0.15f), e.At(s.lightX + 0.02f, 0.1f), e.At(s.lightX - 0.02f, 0.1f)}), Paint::Solid(Darker(s.second, 0.4f)), 1);
}

void PaintCorridor(Easel& e, const Stage& s) {
  const Rgb wall = Mix(Mix(objects::kStone, s.second, 0.35f), palette::kDusk, 0.4f);
  const Point far = e.At(s.lightX, s.horizon - 0.12f);
  const float fw = e.unit * 0.09f, fh = e.unit * 0.14f;
  Wash(e.canvas, Paint::Solid(Darker(wall, 0.2f)));
  // Floor and ceiling run to the far door; the walls are what is left.
  Fill(e.canvas, Polygon({{far.x - fw, far.y + fh}, {far.x + fw, far.y + fh}, e.At(1, 1), e.At(0, 1)}), Paint::Linear(far, Mix(wall, s.tint, 0.2f), e.At(0.5f, 1), Darker(wall, 0.6f)), 1);
  Fill(e.canvas, Polygon({{far.x - fw, far.y - fh}, {far.x + fw, far.y - fh}, e.At(1, 0), e.At(0, 0)}), Paint::Linear(far, Darker(wall, 0.4f), e.At(0.5f, 0), Darker(wall, 0.8f)), 1);
  for (int i = 1; i <= 4; ++i) {  // ceiling lights, nearer ones larger
    const float k = static_cast<float>(i) / 5;
    const Point p{far.x + (e.w * 0.5f - far.x) * k, far.y - fh - (far.y - fh) * k};
    const float hw = e.unit * 0.025f * (1 + k * 3), hh = e.unit * 0.005f * (1 + k * 3);
    Glow(e.canvas, RoundRect({p.x - hw, p.y - hh, p.x + hw, p.y + hh}, hh), Mix(palette::kMoon, s.tint, 0.3f), e.unit * 0.03f * (1 + k), 0.3f);
    Fill(e.canvas, RoundRect({p.x - hw, p.y - hh, p.x + hw, p.y + hh}, hh), Paint::Solid(Lighter(palette::kMoon, 0.5f), 0.9f), 1);
  }
  Fill(e.canvas, RoundRect({far.x - fw, far.y - fh, far.x + fw, far.y + fh}, 2), Paint::Solid(palette::kInk), 1);
  Glow(e.canvas, RoundRect({far.x - fw * 0.6f, far.y - fh * 0.9f, far.x + fw * 0.6f, far.y + fh}, 2), s.tint, e.unit * 0.1f, 0.5f);
}

// Open ground or a shore: the sky, the moon, hills or the sea's edge at the horizon.
void PaintOutside(Easel& e, const Stage& s) {
  const Rgb sky = Mix(palette::kNight, s.second, 0.35f);
  Wash(e.canvas, Paint::Linear(e.At(0, 0), Darker(sky, 0.4f), e.At(0, s.horizon), Mix(sky, s.tint, 0.35f)));
  Stars(e, 24, 0, s.horizon * 0.8f, palette::kMoon);
  const Point moon = e.At(1 - s.lightX, 0.18f);
  Glow(e.canvas, Circle(moon, e.unit * 0.06f), palette::kMoon, e.unit * 0.25f, 0.5f);
  Fill(e.canvas, Circle(moon, e.unit * 0.06f), Paint::Solid(Mix(palette::kMoon, s.tint, 0.15f)), 1.2f);
  if (s.place == Place::Shore) {
    Fill(e.canvas, Polygon({e.At(0, s.horizon), e.At(1, s.horizon), e.At(1, 1), e.At(0, 1)}), Paint::Linear(e.At(0, s.horizon), Mix(palette::kDusk, s.tint, 0.35f), e.At(0, 1), palette::kNight), 1);
    for (int i = 0; i < 10; ++i) {  // the moon's path on the water
      const float y = s.horizon + (1 - s.horizon) * (static_cast<float>(i) + 0.5f) / 10, half = 0.02f + 0.012f * static_cast<float>(i);
      Fill(e.canvas, Stroke({{moon.x - half * e.w, y * e.h}, {moon.x + half * e.w, y * e.h}}, e.unit * 0.006f), Paint::Solid(palette::kMoon, 0.5f - 0.03f * static_cast<float>(i)), 1.5f);
    }
    // The sand the tide leaves, sloping in from the light's far side.
    const float side = s.lightX < 0.5f ? 1.0f : 0.0f;
    Fill(e.canvas, Polygon({e.At(side, s.horizon + 0.1f), e.At(0.5f, 1), e.At(side, 1)}), Paint::Solid(Mix({0.75f, 0.66f, 0.5f}, palette::kDusk, 0.5f)), e.unit * 0.02f);
    return;
  }
  std::vector<Point> hills = {e.At(0, 1)};
  for (int i = 0; i <= 8; ++i) hills.push_back(e.At(static_cast<float>(i) / 8, s.horizon - e.Draw(0, 0.08f)));
  hills.push_back(e.At(1, 1));
  Fill(e.canvas, Polygon(hills), Paint::Linear(e.At(0, s.horizon - 0.08f), Mix(s.second, palette::kNight, 0.6f), e.At(0, 1), palette::kInk), e.unit * 0.01f);
  Fill(e.canvas, Polygon({e.At(0, s.horizon + 0.08f), e.At(1, s.horizon + 0.04f), e.At(1, 1), e.At(0, 1)}), Paint::Linear(e.At(0, s.horizon), Mix(s.tint, palette::kDusk, 0.6f), e.At(0, 1), palette::kInk).Mottled(0.2f, e.unit * 0.08f, e.seed), 2);
}

// The sky alone, clouds drifting, and the dream's void with a beam of light.
void PaintOpen(Easel& e, const Stage& s) {
  const Rgb sky = Mix(palette::kDusk, s.second, 0.4f);
  if (s.place == Place::Sky) {
    Wash(e.canvas, Paint::Linear(e.At(0, 0), palette::kInk, e.At(0, 1), Mix(sky, s.tint, 0.4f)));
    for (int i = 0; i < 3; ++i) Mist(e, 0.1f + 0.25f * static_cast<float>(i), 0.45f + 0.25f * static_cast<float>(i), Mix(sky, palette::kMoon, 0.25f), 0.45f);
    return;
  }
  // The void takes the name's own colour, so that no two voids are one.
  Wash(e.canvas, Paint::Radial(e.At(s.lightX, 0.42f), e.unit * 0.85f, Lighter(Mix(s.second, s.tint, 0.3f), 0.1f), palette::kInk));
  Stars(e, 18, 0, 0.6f, Mix(palette::kMoon, s.tint, 0.3f));
  const float top = s.lightX + (s.lightX < 0.5f ? -0.2f : 0.2f);
  Fill(e.canvas, Polygon({e.At(top - 0.06f, 0), e.At(top + 0.06f, 0), e.At(s.lightX + 0.25f, 0.8f), e.At(s.lightX - 0.25f, 0.8f)}),
       Paint::Linear(e.At(top, 0), s.tint, e.At(s.lightX, 0.8f), s.tint, 0.14f, 0.02f), e.unit * 0.04f);
}

void PaintPlace(Easel& e, const Stage& s) {
  switch (s.place) {
    case Place::Room: return PaintRoom(e, s);
    case Place::Corridor: return PaintCorridor(e, s);
    case Place::Field:
    case Place::Shore: return PaintOutside(e, s);
    case Place::Sky:
    case Place::Void: return PaintOpen(e, s);
  }
}

}  // namespace

void PaintEvent(Easel& e, const Looks& looks, const std::string& name, const std::string& tower) {
  const Staging* staging = StagingOf(name);
  const std::uint32_t h = NameHash(name);
  const std::string object = staging && *staging->main ? staging->main : looks.Object(name);
  const Stage stage{staging ? staging->place : PlaceOf(object, h), e.Draw(0.55f, 0.72f), e.Draw(0.2f, 0.8f),
                    looks.Domain(tower, name), FromHsv(static_cast<float>((h >> 8) % 360) / 360, 0.45f, 0.7f)};
  PaintPlace(e, stage);
  const std::string glyph = looks.TellingGlyph(name);
  // The thing stands on the floor or the ground, off the light's side; in the sky it floats.
  const float size = e.Draw(0.42f, 0.58f), cx = 1 - stage.lightX * 0.5f - 0.25f, foot = std::min(0.95f, stage.horizon + e.Draw(0.12f, 0.22f));
  const int count = staging ? staging->count : 1;
  if (count > 1)
    for (int i = 0; i < count; ++i) {
      const float x = e.Draw(0.12f, 0.88f), y = e.Draw(0.15f, 0.85f), k = e.Draw(0.16f, 0.26f);
      PaintObject(e, object, stage.tint, glyph, {x - k / 2, y - k / 2, x + k / 2, y + k / 2});
    }
  else
    PaintObject(e, object, stage.tint, glyph, {cx - size / 2, foot - size, cx + size / 2, foot});
  if (staging && *staging->beside) {
    const float bx = cx < 0.5f ? cx + size * 0.75f : cx - size * 0.75f, k = size * 0.5f;
    PaintObject(e, staging->beside, stage.second, glyph, {bx - k / 2, foot - k, bx + k / 2, foot});
  }
  Mist(e, stage.horizon, 1.0f, Mix(stage.tint, palette::kDusk, 0.5f), 0.25f);
}

}  // namespace dw::art
