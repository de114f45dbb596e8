/*
 * Turns hex text or hue, saturation and value into three-channel colours, and mixes or scales them
 * channel by channel.
 */
#include "app/art/color.hpp"

#include <algorithm>
#include <cmath>

namespace dw::art {

std::optional<Rgb> ParseHex(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6) return std::nullopt;
  float channels[3];
  for (int i = 0; i < 3; ++i) {
    int value = 0;
    for (char c : text.substr(static_cast<size_t>(i) * 2, 2)) {
      const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
      if (digit < 0) return std::nullopt;
      // Builds the byte from two digits: "ff" gives 15 * 16 + 15 = 255, which becomes 1.
      value = value * 16 + digit;
    }
    channels[i] = static_cast<float>(value) / 255;
  }
  return Rgb{channels[0], channels[1], channels[2]};
}

// Does not limit t; outside 0 to 1 the result runs past the two colours.
Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

Rgb Scale(Rgb c, float factor) {
  auto part = [factor](float x) { return std::clamp(x * factor, 0.0f, 1.0f); };
  return {part(c.r), part(c.g), part(c.b)};
}

Rgb FromHsv(float hue, float saturation, float value) {
  // Dropping the whole turns wraps the hue, so -0.25 equals 0.75.
  const float h = (hue - std::floor(hue)) * 6;
  auto channel = [&](float n) {
    const float k = std::fmod(n + h, 6.0f);
    // At hue 0, channel(5) keeps the full value and the other two lose value * saturation, which
    // is red.
    return value - value * saturation * std::clamp(std::min(k, 4 - k), 0.0f, 1.0f);
  };
  return {channel(5), channel(3), channel(1)};
}

}  // namespace dw::art
