#pragma once
// The surface every picture is painted on: premultiplied RGBA in floats, so that many soft layers
// add up without banding; and the alpha masks that glyphs and glows are made of.
#include <cstdint>
#include <vector>

#include "app/art/color.hpp"

namespace dw::art {

class Mask;

struct Size {
  int w = 0, h = 0;
};

// How a colour lands: over what is there, behind it (only where it does not cover yet), or added
// to it as light (which also adds coverage, so a glow shows on a transparent picture too).
enum class Blend { Over, Under, Add };

class Canvas {
 public:
  Canvas(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Puts `colour` at (x, y) with `alpha`; outside the canvas nothing happens.
  void Put(int x, int y, Rgb colour, float alpha, Blend blend = Blend::Over);
  // Multiplies the colour (not the coverage) at (x, y).
  void Shade(int x, int y, float factor);
  float AlphaAt(int x, int y) const { return pixels_[Index(x, y)].a; }
  Rgb ColourAt(int x, int y) const;  // unpremultiplied
  // Each premultiplied channel as a mask (0 red, 1 green, 2 blue, 3 coverage), and back.
  Mask Channel(int channel) const;
  void SetChannel(int channel, const Mask& values);
  // 8-bit RGBA rows, straight alpha, as a PNG holds them.
  std::vector<std::uint8_t> ToRgba8() const;

 private:
  struct Pixel {
    float r = 0, g = 0, b = 0, a = 0;
  };
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x); }
  int width_, height_;
  std::vector<Pixel> pixels_;
};

// Coverage from 0 to 1 per pixel.
class Mask {
 public:
  Mask(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }
  float& At(int x, int y) { return values_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)]; }
  float At(int x, int y) const { return values_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)]; }
  // Three box passes each way: close to a gaussian of this radius.
  void Blur(float radius);
  // A copy with room of `margin` pixels all around (for a blur to spread into).
  Mask Padded(int margin) const;

 private:
  int width_, height_;
  std::vector<float> values_;
};

}  // namespace dw::art
