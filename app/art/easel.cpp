#include "app/art/easel.hpp"

#include <algorithm>
#include <cmath>

namespace dw::art {

void DrawGlyph(Easel& easel, const std::string& text, Point centre, float height, const Paint& paint, float soften,
               float opacity, Blend blend) {
  if (!easel.glyphs || text.empty() || height < 2) return;
  // A CJK glyph fills about 0.9 of the font's size; render, then find the inked box to centre it.
  Mask drawn = easel.glyphs->Render(text, std::max(4, static_cast<int>(std::lround(height / 0.9f))));
  int x0 = drawn.Width(), y0 = drawn.Height(), x1 = -1, y1 = -1;
  for (int y = 0; y < drawn.Height(); ++y)
    for (int x = 0; x < drawn.Width(); ++x)
      if (drawn.At(x, y) > 0.05f) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  if (x1 < 0) return;
  const int margin = static_cast<int>(std::ceil(soften * 3));
  Mask mask = drawn.Padded(margin);
  if (soften > 0) mask.Blur(soften);
  const float inkX = static_cast<float>(x0 + x1) / 2 + static_cast<float>(margin);
  const float inkY = static_cast<float>(y0 + y1) / 2 + static_cast<float>(margin);
  Stamp(easel.canvas, mask, centre.x - inkX, centre.y - inkY, paint, opacity, blend);
}

void Finish(Easel& easel, bool opaque) {
  Mottle(easel.canvas, easel.seed ^ 0x5bd1e995u, 0.07f, easel.unit / 5);
  // The grain only on scenes: on a figure it would not show against the scene behind, and every
  // grained pixel doubles what its PNG holds.
  if (!opaque) return;
  Grain(easel.canvas, easel.seed, 0.014f);
  Vignette(easel.canvas, 0.45f);
}

void Stars(Easel& easel, int count, float top, float bottom, Rgb colour) {
  for (int i = 0; i < count; ++i) {
    const Point p = easel.At(easel.Draw(0, 1), easel.Draw(top, bottom));
    const float r = easel.unit * easel.Draw(0.002f, 0.006f);
    const float bright = easel.Draw(0.3f, 1);
    Glow(easel.canvas, Circle(p, r), colour, r * 4, 0.35f * bright);
    Fill(easel.canvas, Circle(p, r * 0.6f), Paint::Solid(Lighter(colour, 0.6f), bright));
  }
}

void Mist(Easel& easel, float y0, float y1, Rgb colour, float strength) {
  const std::uint32_t seed = easel.NextSeed();
  const float top = y0 * easel.h, bottom = y1 * easel.h, scale = easel.unit / 3;
  // Stretched wide: the field is sampled on a canvas squashed to 0.4 of the height.
  const SlowField field(easel.canvas.Width(), easel.canvas.Height() * 5 / 2 + 1, scale, seed, 4);
  for (int y = std::max(0, static_cast<int>(top)); y < std::min(easel.canvas.Height(), static_cast<int>(bottom)); ++y) {
    const float t = (static_cast<float>(y) - top) / std::max(1.0f, bottom - top);
    const float band = std::sin(t * 3.14159f);
    for (int x = 0; x < easel.canvas.Width(); ++x) {
      const float n = field.At(x, y * 5 / 2);
      const float a = strength * band * std::clamp((n - 0.35f) * 2.2f, 0.0f, 1.0f);
      easel.canvas.Put(x, y, colour, a);
    }
  }
}

}  // namespace dw::art
