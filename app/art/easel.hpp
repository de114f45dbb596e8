#pragma once
// What every painter works with: the canvas, its size in handy units, a random source seeded by
// the picture's name (the same name paints the same picture), and the font for glyphs.
#include <cstdint>
#include <string>

#include "app/art/brush.hpp"
#include "app/art/glyph_font.hpp"
#include "engine/random.hpp"

namespace dw::art {

// The game's hand: the dusk every picture sits in.
namespace palette {
inline constexpr Rgb kNight{0.055f, 0.07f, 0.14f};
inline constexpr Rgb kDusk{0.2f, 0.16f, 0.34f};
inline constexpr Rgb kViolet{0.42f, 0.3f, 0.62f};
inline constexpr Rgb kWarm{1.0f, 0.74f, 0.45f};
inline constexpr Rgb kMoon{0.86f, 0.9f, 1.0f};
inline constexpr Rgb kInk{0.03f, 0.03f, 0.07f};
}  // namespace palette

struct Easel {
  Easel(Canvas& target, std::uint32_t nameSeed, const GlyphFont* font)
      : canvas(target), w(static_cast<float>(target.Width())), h(static_cast<float>(target.Height())),
        unit(std::min(w, h)), seed(nameSeed), random(nameSeed), glyphs(font) {}
  Canvas& canvas;
  float w, h, unit;  // unit: the shorter side
  std::uint32_t seed;
  Random random;
  const GlyphFont* glyphs;

  Point At(float fx, float fy) const { return {fx * w, fy * h}; }
  float Draw(float a, float b) { return random.RangeF(a, b); }
  std::uint32_t NextSeed() { return static_cast<std::uint32_t>(random.Range(0, 1 << 30)); }
};

// `text` centred on `centre`, `height` pixels high (the glyphs' inked part), in `paint`; `soften`
// blurs it by that many pixels; nothing without a font.
void DrawGlyph(Easel& easel, const std::string& text, Point centre, float height, const Paint& paint, float soften = 0,
               float opacity = 1, Blend blend = Blend::Over);

// The finish every picture shares: a slow mottle and, on an opaque picture, a fine grain and the
// vignette's darker edges.
void Finish(Easel& easel, bool opaque);

// Stars strewn over the canvas's upper part.
void Stars(Easel& easel, int count, float top, float bottom, Rgb colour);
// A band of drifting mist between the heights `y0` and `y1` (fractions of the height).
void Mist(Easel& easel, float y0, float y1, Rgb colour, float strength);

}  // namespace dw::art
