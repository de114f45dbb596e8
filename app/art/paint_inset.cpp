// A dialogue's inset: the object the talk turns on, seen where it lies — on a table under a lamp,
// by a night window, or on the ground under the stars — in a small framed scene of its own.
#include <cmath>

#include "app/art/painters.hpp"

namespace dw::art {

namespace {

// Where the object lies; the name picks one, and the side the object stands on.
enum class Setting { Table, Window, Ground };

void Backdrop(Easel& e, Setting setting, Rgb tint, float side) {
  const Rgb wall = Mix(palette::kDusk, tint, 0.22f);
  Wash(e.canvas, Paint::Radial(e.At(0.5f - side * 0.25f, 0.35f), e.unit * 1.3f, Lighter(wall, 0.15f), palette::kInk));
  switch (setting) {
    case Setting::Table: {
      // The table's top, its front edge, and the lamp's pool of light on it.
      Fill(e.canvas, Polygon({e.At(0, 0.7f), e.At(1, 0.7f), e.At(1, 1.01f), e.At(0, 1.01f)}),
           Paint::Linear(e.At(0, 0.7f), Mix(objects::kWood, tint, 0.15f), e.At(0, 1), Darker(objects::kWood, 0.55f)).Mottled(0.12f, e.unit / 12, e.NextSeed()), 1);
      Fill(e.canvas, Stroke({e.At(0, 0.7f), e.At(1, 0.7f)}, e.unit * 0.012f), Paint::Solid(Lighter(objects::kWood, 0.3f), 0.8f), 1);
      const Point lamp = e.At(0.5f - side * 0.32f, 0.12f);
      Glow(e.canvas, Circle(lamp, e.unit * 0.04f), palette::kWarm, e.unit * 0.45f, 0.35f);
      Fill(e.canvas, Polygon({{lamp.x - e.unit * 0.09f, lamp.y + e.unit * 0.05f}, {lamp.x + e.unit * 0.09f, lamp.y + e.unit * 0.05f}, {lamp.x + e.unit * 0.04f, lamp.y - e.unit * 0.06f},
                              {lamp.x - e.unit * 0.04f, lamp.y - e.unit * 0.06f}}),
           Paint::Solid(Mix(palette::kWarm, palette::kInk, 0.35f)), 1.2f);
      Fill(e.canvas, Polygon({{lamp.x - e.unit * 0.09f, lamp.y + e.unit * 0.05f}, {lamp.x + e.unit * 0.09f, lamp.y + e.unit * 0.05f}, e.At(0.5f + side * 0.1f, 0.72f), e.At(0.5f - side * 0.75f, 0.72f)}),
           Paint::Linear(lamp, palette::kWarm, e.At(0.5f, 0.72f), palette::kWarm, 0.16f, 0.03f), e.unit * 0.05f, Blend::Add);
      break;
    }
    case Setting::Window: {
      // A tall night window behind, its bars dark against the moonlit sky, and a sill in front.
      const float x = 0.5f - side * 0.3f;
      const Bounds pane{e.w * (x - 0.13f), e.h * 0.08f, e.w * (x + 0.13f), e.h * 0.8f};
      Fill(e.canvas, RoundRect(pane, 3), Paint::Linear({0, pane.y0}, Mix(palette::kNight, tint, 0.3f), {0, pane.y1}, Mix(palette::kMoon, palette::kDusk, 0.5f)), 1.2f);
      Glow(e.canvas, Circle({pane.x0 + (pane.x1 - pane.x0) * 0.6f, pane.y0 + e.h * 0.15f}, e.unit * 0.05f), palette::kMoon, e.unit * 0.15f, 0.5f);
      Fill(e.canvas, Minus(RoundRect(pane.Grown(e.unit * 0.025f), 4), RoundRect(pane, 2)), Paint::Solid(palette::kInk, 0.95f), 1.2f);
      Fill(e.canvas, RoundRect({(pane.x0 + pane.x1) / 2 - e.unit * 0.01f, pane.y0, (pane.x0 + pane.x1) / 2 + e.unit * 0.01f, pane.y1}, 0), Paint::Solid(palette::kInk, 0.95f), 1);
      Fill(e.canvas, Polygon({e.At(0, 0.8f), e.At(1, 0.8f), e.At(1, 1.01f), e.At(0, 1.01f)}),
           Paint::Linear(e.At(0, 0.8f), Mix(palette::kMoon, tint, 0.3f), e.At(0, 1), palette::kInk, 0.6f, 1), 1);
      break;
    }
    case Setting::Ground:
      // Out of doors: stars, a far ridge and the ground the thing was dropped on.
      Stars(e, 30, 0, 0.5f, Mix(palette::kMoon, tint, 0.3f));
      Fill(e.canvas, Polygon({e.At(0, 0.62f), e.At(0.3f, 0.52f), e.At(0.55f, 0.6f), e.At(0.8f, 0.5f), e.At(1, 0.58f), e.At(1, 1.01f), e.At(0, 1.01f)}),
           Paint::Solid(Mix(palette::kInk, tint, 0.12f)), 2);
      Fill(e.canvas, Ellipse(e.At(0.5f + side * 0.2f, 0.86f), e.w * 0.35f, e.h * 0.12f), Paint::Radial(e.At(0.5f + side * 0.2f, 0.86f), e.w * 0.35f, Mix(tint, palette::kDusk, 0.4f), palette::kInk, 0.6f, 0), 4);
      break;
  }
}

// Keeps only what lies within `shape`: the inset's rounded corners stay clear over the dialogue.
void KeepWithin(Canvas& canvas, const Shape& shape) {
  Canvas stencil(canvas.Width(), canvas.Height());
  Fill(stencil, shape, Paint::Solid({1, 1, 1}), 1);
  const Mask keep = stencil.Channel(3);
  for (int channel = 0; channel < 4; ++channel) {
    Mask values = canvas.Channel(channel);
    for (int y = 0; y < canvas.Height(); ++y)
      for (int x = 0; x < canvas.Width(); ++x) values.At(x, y) *= keep.At(x, y);
    canvas.SetChannel(channel, values);
  }
}

}  // namespace

void PaintInset(Easel& e, const Looks& looks, const std::string& name) {
  const Rgb tint = Mix(looks.Domain("", name), palette::kViolet, 0.3f);
  const Setting setting = static_cast<Setting>(e.seed % 3);
  const float side = (e.seed / 3) % 2 == 0 ? -1.0f : 1.0f;
  Backdrop(e, setting, tint, side);
  const float cx = 0.5f + side * 0.18f;
  PaintObject(e, looks.Object(name), tint, looks.TellingGlyph(name), {cx - 0.3f, 0.06f, cx + 0.3f, 0.94f});
  // The frame keeps the scene a picture within the dialogue, its corners left clear.
  const Shape outline = RoundRect({1, 1, e.w - 1, e.h - 1}, e.unit * 0.06f);
  KeepWithin(e.canvas, outline);
  Fill(e.canvas, Minus(outline, RoundRect({e.unit * 0.025f, e.unit * 0.025f, e.w - e.unit * 0.025f, e.h - e.unit * 0.025f}, e.unit * 0.045f)),
       Paint::Linear({0, 0}, Mix(tint, palette::kMoon, 0.4f), {e.w, e.h}, Darker(tint, 0.5f)), 1.2f);
}

}  // namespace dw::art
