// The dice board's cells and the walker's marker, and the mini-games' fields, zones and star.
// A piece is shown stretched over its box, whatever its shape, so each is drawn in fractions of
// the canvas: what is round in the box is an ellipse here.
#include <cmath>
#include <map>
#include <string>

#include "app/art/board_pieces.hpp"
#include "app/art/painters.hpp"

namespace dw::art {

namespace {

enum class Form { Cell, Ring, Pawn, Field, Zone, Portal, Star, Needle };
// The inlay of a cell's floor, so that kinds differ in more than their colour.
enum class Inlay { None, Rays, Bricks, Dots, Slashes };

struct PieceLook {
  Form form;
  Rgb colour;
  // A cell's sign: an object, or "" for the glyph. A field's marks: "ticks" of a scale or the
  // "lanes" of a sky; a portal's way: "out" or "in".
  const char* object;
  const char* glyph;
  Inlay inlay = Inlay::None;
};

// What a cell brings is told by its colour and its sign; the mini-games' parts by their form.
const std::map<std::string, PieceLook>& PieceLooks() {
  static const std::map<std::string, PieceLook> looks = {
      {"cell_plain", {Form::Cell, {0.42f, 0.52f, 0.56f}, "", "·"}},
      {"cell_start", {Form::Cell, {0.36f, 0.82f, 0.66f}, "clock", "", Inlay::Rays}},
      {"cell_build", {Form::Cell, {0.95f, 0.7f, 0.34f}, "house", "", Inlay::Bricks}},
      {"cell_dia", {Form::Cell, {0.5f, 0.62f, 1.0f}, "", "话", Inlay::Dots}},
      {"cell_fight", {Form::Cell, {0.95f, 0.32f, 0.34f}, "blade", "", Inlay::Slashes}},
      {"walker_ring", {Form::Ring, palette::kWarm, "", ""}},
      {"walker_pawn", {Form::Pawn, {1.0f, 0.84f, 0.42f}, "", ""}},
      {"stop_field", {Form::Field, {0.45f, 0.6f, 1.0f}, "ticks", ""}},
      {"stop_gold", {Form::Zone, {1.0f, 0.78f, 0.3f}, "", ""}},
      {"stop_needle", {Form::Needle, {0.62f, 0.8f, 1.0f}, "", ""}},
      {"fly_strip", {Form::Field, {0.7f, 0.45f, 0.95f}, "lanes", ""}},
      {"fly_check", {Form::Zone, palette::kMoon, "", ""}},
      {"fly_start", {Form::Portal, {0.5f, 0.7f, 1.0f}, "out", ""}},
      {"fly_end", {Form::Portal, {0.95f, 0.42f, 0.36f}, "in", ""}},
      {"fly_star", {Form::Star, {1.0f, 0.85f, 0.35f}, "", ""}}};
  return looks;
}

Shape Box(const Easel& e, float x0, float y0, float x1, float y1, float radius) {
  return RoundRect({x0 * e.w, y0 * e.h, x1 * e.w, y1 * e.h}, radius * e.unit);
}

void Inlaid(Easel& e, Inlay inlay, Rgb rim) {
  const Paint line = Paint::Solid(Lighter(rim, 0.2f), 0.4f);
  switch (inlay) {
    case Inlay::None: break;
    case Inlay::Rays:
      for (int i = 0; i < 12; ++i) {
        const float angle = 3.1415927f * static_cast<float>(i) / 6;
        Fill(e.canvas, Stroke({e.At(0.5f, 0.5f), e.At(0.5f + 0.4f * std::cos(angle), 0.5f + 0.34f * std::sin(angle))}, e.unit * 0.05f, 0), line, 1.2f);
      }
      break;
    case Inlay::Bricks:
      for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col) {
          const float x = 0.12f + 0.16f * static_cast<float>(col) + (row % 2 ? 0.08f : 0), y = 0.16f + 0.175f * static_cast<float>(row);
          if (x + 0.14f < 0.9f) Fill(e.canvas, Box(e, x, y, x + 0.14f, y + 0.14f, 0.02f), line, 1.2f);
        }
      break;
    case Inlay::Dots:
      for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 7; ++col)
          Fill(e.canvas, Ellipse(e.At(0.17f + 0.11f * static_cast<float>(col), 0.22f + 0.19f * static_cast<float>(row)), e.unit * 0.045f, e.unit * 0.045f), line, 1.2f);
      break;
    case Inlay::Slashes:
      for (int i = 0; i < 7; ++i) {
        const float x = 0.1f + 0.13f * static_cast<float>(i);
        Fill(e.canvas, Stroke({e.At(x, 0.86f), e.At(x + 0.12f, 0.14f)}, e.unit * 0.05f), line, 1.2f);
      }
      break;
  }
}

// A stone tile with a bright rim, its sign large in the middle, lit from the upper left.
void Cell(Easel& e, const PieceLook& look) {
  const Rgb rim = look.colour;
  Glow(e.canvas, Box(e, 0.06f, 0.08f, 0.94f, 0.92f, 0.16f), rim, e.unit * 0.06f, 0.3f);
  Fill(e.canvas, Box(e, 0.04f, 0.05f, 0.96f, 0.95f, 0.18f), Paint::Linear(e.At(0, 0), Lighter(rim, 0.35f), e.At(1, 1), Darker(rim, 0.45f)), 1.2f);
  const Paint inner = Paint::Radial(e.At(0.3f, 0.25f), e.w * 0.9f, Mix(palette::kDusk, rim, 0.35f), palette::kNight)
                          .Mottled(0.12f, e.unit * 0.3f, e.NextSeed());
  Fill(e.canvas, Box(e, 0.09f, 0.13f, 0.91f, 0.87f, 0.13f), inner, 1.2f);
  Inlaid(e, look.inlay, rim);
  // A sheen along the top edge, as on a polished stone.
  Fill(e.canvas, Box(e, 0.14f, 0.16f, 0.86f, 0.3f, 0.06f), Paint::Linear(e.At(0, 0.16f), Lighter(rim, 0.6f), e.At(0, 0.3f), rim, 0.35f, 0), 2);
  // The sign sits in the upper half: the cell's name is written under it.
  if (*look.object) PaintObject(e, look.object, rim, "", {0.36f, 0.16f, 0.64f, 0.6f});
  else DrawGlyph(e, look.glyph, e.At(0.5f, 0.38f), e.h * 0.36f, Paint::Linear(e.At(0.5f, 0.2f), Lighter(rim, 0.7f), e.At(0.5f, 0.56f), rim), 1);
}

// The halo around the cell the walker stands on: a glowing frame, hollow in the middle.
void Ring(Easel& e, const PieceLook& look) {
  const Shape frame = Minus(Box(e, 0.03f, 0.04f, 0.97f, 0.96f, 0.2f), Box(e, 0.09f, 0.12f, 0.91f, 0.88f, 0.15f));
  Glow(e.canvas, frame, look.colour, e.unit * 0.08f, 0.7f);
  Fill(e.canvas, frame, Paint::Linear(e.At(0, 0), Lighter(look.colour, 0.5f), e.At(1, 1), Darker(look.colour, 0.2f)), 1.5f);
  for (const float fx : {0.1f, 0.9f})
    for (const float fy : {0.12f, 0.88f}) Glow(e.canvas, Circle(e.At(fx, fy), e.unit * 0.03f), palette::kMoon, e.unit * 0.07f, 0.8f);
}

// The walker's token: a golden badge under its name.
void Pawn(Easel& e, const PieceLook& look) {
  const Point c = e.At(0.5f, 0.5f);
  const Shape badge = Ellipse(c, e.w * 0.46f, e.h * 0.44f);
  Glow(e.canvas, badge, look.colour, e.unit * 0.1f, 0.5f);
  Fill(e.canvas, badge, Paint::Radial(e.At(0.35f, 0.3f), e.w * 0.7f, Lighter(look.colour, 0.55f), Darker(look.colour, 0.35f)), 1.2f);
  Fill(e.canvas, Ring(c, e.unit * 0.36f, e.unit * 0.04f), Paint::Solid(Darker(look.colour, 0.45f), 0.6f), 1.2f);
}

// A long dark groove under glass: faint ticks along it and a glow of the game's colour at its edges.
void Field(Easel& e, const PieceLook& look) {
  Fill(e.canvas, Box(e, 0, 0, 1, 1, 0.1f), Paint::Linear(e.At(0, 0), Darker(look.colour, 0.6f), e.At(0, 1), palette::kNight), 1.2f);
  Fill(e.canvas, Box(e, 0.012f, 0.04f, 0.988f, 0.96f, 0.08f),
       Paint::Linear(e.At(0, 0), Mix(palette::kNight, look.colour, 0.16f), e.At(0, 1), palette::kInk).Mottled(0.1f, e.unit * 0.5f, e.NextSeed()), 1.2f);
  Fill(e.canvas, Box(e, 0.02f, 0.45f, 0.98f, 0.55f, 0.05f), Paint::Solid(Mix(palette::kNight, look.colour, 0.2f), 0.8f), 1.2f);
  if (std::string(look.object) == "ticks") {
    for (int i = 1; i < 20; ++i) {
      const float x = static_cast<float>(i) / 20, top = i % 5 == 0 ? 0.3f : 0.38f;
      Fill(e.canvas, Box(e, x - 0.002f, top, x + 0.002f, 1 - top, 0), Paint::Solid(look.colour, i % 5 == 0 ? 0.4f : 0.2f));
    }
  } else {
    for (const float y : {0.22f, 0.78f})
      Fill(e.canvas, Box(e, 0.02f, y - 0.006f, 0.98f, y + 0.006f, 0), Paint::Solid(look.colour, 0.3f));
    for (int i = 0; i < 40; ++i)
      Glow(e.canvas, Circle(e.At(e.Draw(0.02f, 0.98f), e.Draw(0.08f, 0.92f)), e.unit * 0.006f), look.colour, e.unit * 0.02f, 0.4f);
  }
  for (int i = 0; i < 14; ++i)
    Glow(e.canvas, Circle(e.At(e.Draw(0.02f, 0.98f), e.Draw(0.08f, 0.92f)), e.unit * 0.01f), palette::kMoon, e.unit * 0.025f, 0.3f);
  Glow(e.canvas, Box(e, 0.012f, 0.04f, 0.988f, 0.96f, 0.08f), look.colour, e.unit * 0.05f, 0.25f);
}

// A band of light the player aims for: bright at its heart, fading to its sides, with sparkles.
void Zone(Easel& e, const PieceLook& look) {
  Fill(e.canvas, Box(e, 0.02f, 0.02f, 0.98f, 0.98f, 0.18f), Paint::Linear(e.At(0, 0), look.colour, e.At(0, 1), Darker(look.colour, 0.5f), 0.35f, 0.2f), 1.5f);
  Fill(e.canvas, Box(e, 0.3f, 0.04f, 0.7f, 0.96f, 0.1f), Paint::Radial(e.At(0.5f, 0.5f), e.w * 0.3f, Lighter(look.colour, 0.5f), look.colour, 0.6f, 0.15f), 4);
  const Shape edge = Minus(Box(e, 0.02f, 0.02f, 0.98f, 0.98f, 0.18f), Box(e, 0.06f, 0.08f, 0.94f, 0.92f, 0.14f));
  Fill(e.canvas, edge, Paint::Solid(Lighter(look.colour, 0.3f), 0.9f), 1.2f);
  Glow(e.canvas, edge, look.colour, e.unit * 0.08f, 0.45f);
  for (int i = 0; i < 6; ++i)
    Glow(e.canvas, Circle(e.At(e.Draw(0.15f, 0.85f), e.Draw(0.15f, 0.85f)), e.unit * 0.015f), palette::kMoon, e.unit * 0.05f, 0.7f);
}

// Where the star comes from and where it is lost: a swirl of rings opening into the dark.
void Portal(Easel& e, const PieceLook& look) {
  const Point c = e.At(0.5f, 0.5f);
  Glow(e.canvas, Ellipse(c, e.w * 0.3f, e.h * 0.3f), look.colour, e.unit * 0.2f, 0.5f);
  Fill(e.canvas, Ellipse(c, e.w * 0.44f, e.h * 0.44f), Paint::Radial(c, e.unit * 0.44f, palette::kInk, Darker(look.colour, 0.2f)), 1.5f);
  for (int i = 1; i <= 3; ++i) {
    const float r = 0.12f * static_cast<float>(i);
    const Shape band = Minus(Ellipse(c, e.w * r, e.h * r), Ellipse(c, e.w * (r - 0.025f), e.h * (r - 0.025f)));
    Fill(e.canvas, band, Paint::Solid(Lighter(look.colour, 0.15f * static_cast<float>(i)), 0.85f), 1.2f);
  }
  if (std::string(look.object) == "out") {
    // Chevrons pointing left, the way the star flies off.
    for (const float x : {0.2f, 0.36f})
      Fill(e.canvas, Stroke({e.At(x + 0.1f, 0.24f), e.At(x, 0.5f), e.At(x + 0.1f, 0.76f)}, e.unit * 0.07f), Paint::Solid(palette::kMoon, 0.9f), 1.2f);
  } else {
    // Bars across the hole: what reaches it is lost.
    for (const float y : {0.36f, 0.5f, 0.64f})
      Fill(e.canvas, Box(e, 0.14f, y - 0.03f, 0.86f, y + 0.03f, 0.02f), Paint::Solid(Darker(look.colour, 0.6f), 0.95f), 1.2f);
  }
  Glow(e.canvas, Circle(c, e.unit * 0.04f), palette::kMoon, e.unit * 0.12f, 0.9f);
}

// The five-pointed star of the fly-by, gold with a white-hot heart.
void Star(Easel& e, const PieceLook& look) {
  std::vector<Point> corners;
  for (int i = 0; i < 10; ++i) {
    const float angle = -1.5707963f + 3.1415927f * static_cast<float>(i) / 5, r = i % 2 == 0 ? 0.46f : 0.2f;
    corners.push_back(e.At(0.5f + r * std::cos(angle), 0.53f + r * std::sin(angle)));
  }
  const Shape star = Polygon(corners);
  Glow(e.canvas, star, look.colour, e.unit * 0.1f, 0.6f);
  Fill(e.canvas, star, Paint::Radial(e.At(0.45f, 0.42f), e.unit * 0.5f, Lighter(look.colour, 0.7f), Darker(look.colour, 0.25f)), 1.2f);
  Glow(e.canvas, Circle(e.At(0.5f, 0.52f), e.unit * 0.06f), {1, 1, 0.95f}, e.unit * 0.12f, 0.9f);
}

// The stop bar's running marker: a glowing needle with a diamond head and foot, upright in its box.
void Needle(Easel& e, const PieceLook& look) {
  const Shape shaft = Box(e, 0.44f, 0.14f, 0.56f, 0.86f, 0.02f);
  Glow(e.canvas, shaft, look.colour, e.unit * 0.25f, 0.6f);
  Fill(e.canvas, shaft, Paint::Linear(e.At(0.44f, 0), Lighter(look.colour, 0.7f), e.At(0.56f, 0), look.colour), 1.2f);
  for (const float y : {0.12f, 0.88f}) {
    const Shape head = Polygon({e.At(0.5f, y - 0.11f), e.At(0.9f, y), e.At(0.5f, y + 0.11f), e.At(0.1f, y)});
    Fill(e.canvas, head, Paint::Radial(e.At(0.5f, y), e.w * 0.4f, palette::kMoon, look.colour), 1.2f);
  }
}

}  // namespace

void PaintBoardPiece(Easel& e, const std::string& what) {
  const auto it = PieceLooks().find(what);
  const PieceLook look = it != PieceLooks().end() ? it->second : PieceLooks().at("cell_plain");
  switch (look.form) {
    case Form::Cell: Cell(e, look); break;
    case Form::Ring: Ring(e, look); break;
    case Form::Pawn: Pawn(e, look); break;
    case Form::Field: Field(e, look); break;
    case Form::Zone: Zone(e, look); break;
    case Form::Portal: Portal(e, look); break;
    case Form::Star: Star(e, look); break;
    case Form::Needle: Needle(e, look); break;
  }
}

const std::vector<std::string>& BoardPieceNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const auto& [name, look] : PieceLooks()) all.push_back(name);
    return all;
  }();
  return names;
}

}  // namespace dw::art
