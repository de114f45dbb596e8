#pragma once
// Colours of the pictures: three channels from 0 to 1, in the screen's own (sRGB) space.
#include <optional>
#include <string_view>

namespace dw::art {

struct Rgb {
  float r = 0, g = 0, b = 0;
};

// "#rrggbb" (or "rrggbb"); nothing for anything else.
std::optional<Rgb> ParseHex(std::string_view text);
Rgb Mix(Rgb a, Rgb b, float t);
Rgb Scale(Rgb c, float factor);
inline Rgb Lighter(Rgb c, float t) { return Mix(c, {1, 1, 1}, t); }
inline Rgb Darker(Rgb c, float t) { return Mix(c, {0, 0, 0}, t); }
// Hue in turns (0 to 1), saturation and value from 0 to 1.
Rgb FromHsv(float hue, float saturation, float value);

}  // namespace dw::art
