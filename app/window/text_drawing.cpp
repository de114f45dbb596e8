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
  if (text.empty() || style.color.a == 0 || scale <= 0) return;
  const int wrap = box.w > 0 ? static_cast<int>(std::lround(box.w * scale)) : 0;
  const TextImage* image = nullptr;
  float size = style.fontSize;
  for (int step = 0; step <= 4; ++step) {  // 100%, 90%, ... 60%
    size = style.fontSize * (1.0f - 0.1f * static_cast<float>(step));
    if (const TextImage* tried = cache.Get(text, static_cast<int>(std::lround(size * scale)), wrap, style.align)) {
      image = tried;
      if (box.h <= 0 || static_cast<float>(tried->h) <= box.h * scale + 1) break;
    }
  }
  if (!image) return;

  const float w = static_cast<float>(image->w) / scale, h = static_cast<float>(image->h) / scale;
  const SDL_FRect area = ToCanvas(box);
  float x = area.x + (area.w - w) / 2;
  if (style.align == TextAlign::Left) x = area.x;
  if (style.align == TextAlign::Right) x = area.x + area.w - w;
  const SDL_FRect target{x, area.y + (area.h - h) / 2, w, h};

  const float offset = std::max(1.5f, size * 0.05f);
  const SDL_FRect shadow{target.x + offset, target.y + offset, w, h};
  SDL_SetTextureColorMod(image->texture, 0, 0, 0);
  SDL_SetTextureAlphaMod(image->texture, static_cast<Uint8>(style.color.a * 0.55f));
  SDL_RenderCopyF(renderer, image->texture, nullptr, &shadow);
  SDL_SetTextureColorMod(image->texture, style.color.r, style.color.g, style.color.b);
  SDL_SetTextureAlphaMod(image->texture, style.color.a);
  SDL_RenderCopyF(renderer, image->texture, nullptr, &target);
}

}  // namespace dw
