#include "app/window/text_drawing.hpp"

#include <cmath>

#include "app/window/shapes.hpp"
#include "engine/utf8.hpp"

namespace dw {

TextAlign ParseAlign(const std::string& align) {
  if (align == "left") return TextAlign::Left;
  if (align == "right") return TextAlign::Right;
  return TextAlign::Center;
}

std::vector<int> TextPixelSizes(float fontSize, float scale, float textScale) {
  constexpr float kStep = 0.1f, kSmallest = 0.6f, kFloorPerScale = 8;
  const float start = fontSize * textScale * scale;
  const float floor = textScale > 1 ? kFloorPerScale * textScale : 0;
  const float lowest = std::max(fontSize * kSmallest * scale, floor);
  std::vector<int> sizes;
  for (float size = start;; size -= start * kStep) {
    const int pixels = static_cast<int>(std::lround(std::max(size, lowest)));
    if (sizes.empty() || pixels < sizes.back()) sizes.push_back(pixels);
    if (size <= lowest) break;
  }
  return sizes;
}

void DrawText(SDL_Renderer* renderer, TextCache& cache, std::string_view text, const Box& box, const TextStyle& style,
              float scale) {
  if (text.empty() || style.color.a == 0 || scale <= 0 || style.zoom <= 0) return;
  const float restW = box.w / style.zoom, restH = box.h / style.zoom;
  TextLook look;
  look.wrapWidth = restW > 0 ? static_cast<int>(std::lround(restW * scale)) : 0;
  look.align = style.align;
  look.color = style.color;
  const auto fits = [&](const TextImage* image) {
    return restH <= 0 || static_cast<float>(image->h - image->shadow) <= restH * scale + 1;
  };
  const TextImage* image = nullptr;
  for (const int pixels : TextPixelSizes(style.fontSize, scale, style.textScale)) {
    look.pixelSize = pixels;
    look.shadow = std::max(1, static_cast<int>(std::lround(std::max(1.5f * scale, pixels * 0.05f))));
    if (const TextImage* tried = cache.Get(text, look)) {
      image = tried;
      if (fits(tried)) break;
    }
  }
  // Larger texts stop shrinking while still readable: one that does not fit a box of several lines
  // then ends where the box does, with "…" (the whole of it is in the element's own description);
  // a label in a box of one line stands a little over it, as it would at the layouts' sizes.
  const auto roomForLines = [&] {
    const TextImage* two = cache.Get("…\n…", look);
    return two && fits(two);
  };
  if (image && !fits(image) && style.textScale > 1 && roomForLines()) {
    size_t low = 0, high = utf8::Length(text);
    while (low < high) {
      const size_t mid = (low + high + 1) / 2;
      const TextImage* tried = cache.Get(utf8::Sub(text, 0, mid) + "…", look);
      if (tried && fits(tried)) low = mid;
      else high = mid - 1;
    }
    image = cache.Get(utf8::Sub(text, 0, low) + "…", look);
  }
  if (!image) return;

  // The letters are placed in the box; their shadow lies beyond them. Half a pixel more, so that a
  // renderer which cuts the scaled size to whole pixels still copies the image pixel for pixel.
  const float stretch = style.zoom / scale;
  const float w = (static_cast<float>(image->w) + 0.5f) * stretch, h = (static_cast<float>(image->h) + 0.5f) * stretch;
  const float letterW = static_cast<float>(image->w - image->shadow) * stretch;
  const float letterH = static_cast<float>(image->h - image->shadow) * stretch;
  const SDL_FRect area = ToCanvas(box);
  float x = area.x + (area.w - letterW) / 2;
  if (style.align == TextAlign::Left) x = area.x;
  if (style.align == TextAlign::Right) x = area.x + area.w - letterW;
  const SDL_FRect target{x, area.y + (area.h - letterH) / 2, w, h};
  SDL_SetTextureAlphaMod(image->texture, style.color.a);
  SDL_RenderCopyF(renderer, image->texture, nullptr, &target);
}

}  // namespace dw
