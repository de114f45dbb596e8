/*
 * Turns a text and its style into one textured copy on the canvas. DrawText works out the box at
 * rest, has the cache render at output resolution, retries smaller until the letters fit, then
 * stretches that image back into layout units and aligns it.
 */
#include "app/window/text_drawing.hpp"

#include <cmath>

#include "app/window/shapes.hpp"

namespace dw {

TextAlign ParseAlign(const std::string& align) {
  if (align == "left") return TextAlign::Left;
  if (align == "right") return TextAlign::Right;
  return TextAlign::Center;
}

void DrawText(SDL_Renderer* renderer, TextCache& cache, std::string_view text, const Box& box, const TextStyle& style,
              float scale) {
  if (text.empty() || style.color.a == 0 || scale <= 0 || style.zoom <= 0) return;
  // The box arrives already zoomed. Dividing by the zoom keeps the wrap width, and so the cache
  // key, steady during an animation: 300 wide at zoom 1.5 is 200 at rest.
  const float restW = box.w / style.zoom, restH = box.h / style.zoom;
  TextLook look;
  look.wrapWidth = restW > 0 ? static_cast<int>(std::lround(restW * scale)) : 0;
  look.align = style.align;
  look.color = style.color;
  const TextImage* image = nullptr;
  for (int step = 0; step <= 4; ++step) {  // 100%, 90%, ... 60%
    const float size = style.fontSize * (1.0f - 0.1f * static_cast<float>(step));
    look.pixelSize = static_cast<int>(std::lround(size * scale));
    look.shadow = std::max(1, static_cast<int>(std::lround(std::max(1.5f, size * 0.05f) * scale)));
    if (const TextImage* tried = cache.Get(text, look)) {
      image = tried;
      // The shadow does not count towards the height, and one pixel is allowed for rounding. If no
      // step fits, the last size that rendered is drawn.
      if (restH <= 0 || static_cast<float>(tried->h - tried->shadow) <= restH * scale + 1) break;
    }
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
  // The cache key leaves alpha out, so texts differing only in alpha share this texture, and each
  // draw must set its own.
  SDL_SetTextureAlphaMod(image->texture, style.color.a);
  SDL_RenderCopyF(renderer, image->texture, nullptr, &target);
}

}  // namespace dw
