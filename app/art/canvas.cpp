/*
 * Composites colours into premultiplied float pixels and blurs single-channel masks. Put and Shade
 * work on premultiplied values directly, and only ColourAt and ToRgba8 divide by coverage to get
 * straight colour back. Channel and SetChannel move one plane at a time out to a Mask and back,
 * which lets a picture use the same blur as glyph coverage.
 */
#include "app/art/canvas.hpp"

#include <algorithm>
#include <cmath>

namespace dw::art {

// Sizes below 1 become 1, so there is at least one pixel. Pixels start fully transparent.
Canvas::Canvas(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)), pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_)) {}

void Canvas::Put(int x, int y, Rgb colour, float alpha, Blend blend) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || alpha <= 0) return;
  alpha = std::min(alpha, 1.0f);
  Pixel& p = pixels_[Index(x, y)];
  // Light adds up channel by channel and stops at 1, while coverage grows as for a layer: white at
  // alpha 0.5 on an empty pixel leaves colour and coverage at 0.5.
  if (blend == Blend::Add) {
    p.r = std::min(1.0f, p.r + colour.r * alpha);
    p.g = std::min(1.0f, p.g + colour.g * alpha);
    p.b = std::min(1.0f, p.b + colour.b * alpha);
    p.a = std::min(1.0f, p.a + alpha * (1 - p.a));
    // premultiplied colour may not exceed coverage
    p.a = std::max({p.a, p.r, p.g, p.b});
    return;
  }
  if (blend == Blend::Under) {
    // Only the uncovered share takes colour: at coverage 0.75 a full alpha adds 0.25, and an
    // opaque pixel stays as it is.
    const float room = alpha * (1 - p.a);
    p.r += colour.r * room;
    p.g += colour.g * room;
    p.b += colour.b * room;
    p.a += room;
    return;
  }
  // Premultiplied colour and coverage follow the same formula, so no division is needed: alpha 0.5
  // over coverage 0.5 gives 0.75.
  const float keep = 1 - alpha;
  p.r = colour.r * alpha + p.r * keep;
  p.g = colour.g * alpha + p.g * keep;
  p.b = colour.b * alpha + p.b * keep;
  p.a = alpha + p.a * keep;
}

void Canvas::Shade(int x, int y, float factor) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Pixel& p = pixels_[Index(x, y)];
  factor = std::max(0.0f, factor);
  // Capped at the coverage, not at 1, because a premultiplied channel above it would mean a colour
  // brighter than full.
  p.r = std::min(p.a, p.r * factor);
  p.g = std::min(p.a, p.g * factor);
  p.b = std::min(p.a, p.b * factor);
}

// Unlike Put and Shade this does not check its position, so the caller must stay inside the
// canvas. A fully transparent pixel has no colour to recover and gives black.
Rgb Canvas::ColourAt(int x, int y) const {
  const Pixel& p = pixels_[Index(x, y)];
  if (p.a <= 0) return {};
  return {p.r / p.a, p.g / p.a, p.b / p.a};
}

std::vector<std::uint8_t> Canvas::ToRgba8() const {
  std::vector<std::uint8_t> out(pixels_.size() * 4);
  auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
  for (size_t i = 0; i < pixels_.size(); ++i) {
    const Pixel& p = pixels_[i];
    // Coverage this small rounds to alpha 0 in a byte anyway; writing black avoids dividing by
    // nearly nothing.
    const float inverse = p.a > 1e-4f ? 1 / p.a : 0;
    out[i * 4] = byte(p.r * inverse);
    out[i * 4 + 1] = byte(p.g * inverse);
    out[i * 4 + 2] = byte(p.b * inverse);
    out[i * 4 + 3] = byte(p.a);
  }
  return out;
}

Mask Canvas::Channel(int channel) const {
  Mask out(width_, height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const Pixel& p = pixels_[Index(x, y)];
      out.At(x, y) = channel == 0 ? p.r : channel == 1 ? p.g : channel == 2 ? p.b : p.a;
    }
  return out;
}

// Values are stored unclamped, and the mask must be at least as large as the canvas. A number
// other than 0, 1 or 2 selects coverage, as in Channel.
void Canvas::SetChannel(int channel, const Mask& values) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      Pixel& p = pixels_[Index(x, y)];
      (channel == 0 ? p.r : channel == 1 ? p.g : channel == 2 ? p.b : p.a) = values.At(x, y);
    }
}

Mask::Mask(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)), values_(static_cast<size_t>(width_) * static_cast<size_t>(height_)) {}

namespace {

// One running-sum box pass along each row.
void BoxRows(std::vector<float>& values, int width, int height, int radius, std::vector<float>& line) {
  const float scale = 1.0f / static_cast<float>(2 * radius + 1);
  line.resize(static_cast<size_t>(width));
  for (int y = 0; y < height; ++y) {
    float* row = values.data() + static_cast<ptrdiff_t>(y) * width;
    // Outside the row counts as zero, so coverage fades towards the border instead of being
    // repeated there.
    auto value = [&](int i) { return i < 0 || i >= width ? 0.0f : row[i]; };
    float sum = 0;
    for (int i = -radius; i <= radius; ++i) sum += value(i);
    for (int x = 0; x < width; ++x) {
      // Written to a separate line because the running sum must still subtract the original values
      // behind x.
      line[static_cast<size_t>(x)] = sum * scale;
      // Slides the window one pixel: with radius 1 at x = 0 it adds pixel 2 and drops pixel -1,
      // which is zero. The cost does not depend on the radius.
      sum += value(x + radius + 1) - value(x - radius);
    }
    std::copy(line.begin(), line.end(), row);
  }
}

// The same down each column, a row at a time (the columns' running sums side by side keep to the
// memory's order).
void BoxColumns(std::vector<float>& values, int width, int height, int radius, std::vector<float>& sums, std::vector<float>& out) {
  const float scale = 1.0f / static_cast<float>(2 * radius + 1);
  const size_t w = static_cast<size_t>(width);
  sums.assign(w, 0);
  out.resize(values.size());
  auto row = [&](int y) { return values.data() + static_cast<ptrdiff_t>(y) * width; };
  // The window for row 0 starts with rows 0 to radius; those above count as zero.
  for (int y = 0; y <= std::min(radius, height - 1); ++y)
    for (size_t x = 0; x < w; ++x) sums[x] += row(y)[x];
  for (int y = 0; y < height; ++y) {
    float* target = out.data() + static_cast<ptrdiff_t>(y) * width;
    for (size_t x = 0; x < w; ++x) target[x] = sums[x] * scale;
    if (y + radius + 1 < height)
      for (size_t x = 0; x < w; ++x) sums[x] += row(y + radius + 1)[x];
    if (y - radius >= 0)
      for (size_t x = 0; x < w; ++x) sums[x] -= row(y - radius)[x];
  }
  // Hands over the result without copying; the old values stay in out as scratch space for the
  // next pass.
  values.swap(out);
}

}  // namespace

// Radius 2 gives (sqrt(17) - 1) / 2 = 1.56, so box = 2 and each pass averages 5 pixels. Below a
// radius of about 0.87 box is 0 and the mask is left alone. Whatever spreads past the border is
// lost, so pad first where that matters.
void Mask::Blur(float radius) {
  // Three boxes of width w = 2 * box + 1 have the variance of a gaussian with sigma^2 = (w^2 - 1) / 4.
  const int box = std::max(0, static_cast<int>(std::lround((std::sqrt(4 * radius * radius + 1) - 1) / 2)));
  if (box == 0) return;
  std::vector<float> a, b;
  for (int pass = 0; pass < 3; ++pass) {
    BoxRows(values_, width_, height_, box, a);
    BoxColumns(values_, width_, height_, box, a, b);
  }
}

// The margin must not be negative, since At does not check positions. A 10 by 6 mask with margin 2
// becomes 14 by 10.
Mask Mask::Padded(int margin) const {
  Mask out(width_ + 2 * margin, height_ + 2 * margin);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) out.At(x + margin, y + margin) = At(x, y);
  return out;
}

}  // namespace dw::art
