#include "app/window/text_cache.hpp"

namespace dw {

TextCache::TextCache(SDL_Renderer* renderer, TTF_Font* font, size_t capacity, size_t pixelBudget)
    : renderer_(renderer), font_(font), capacity_(capacity), pixelBudget_(pixelBudget) {}

const TextImage* TextCache::Get(std::string_view text, int pixelSize, int wrapWidth, TextAlign align) {
  if (text.empty() || pixelSize <= 0) return nullptr;
  std::string key(text);
  key += '\x1f' + std::to_string(pixelSize) + ',' + std::to_string(wrapWidth) + ',' +
         std::to_string(static_cast<int>(align));
  if (auto found = index_.find(key); found != index_.end()) {
    entries_.splice(entries_.begin(), entries_, found->second);
    return &found->second->image;
  }

  static constexpr int kWrapAlign[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
  if (pixelSize != fontSize_) TTF_SetFontSize(font_, fontSize_ = pixelSize);  // a new size empties its glyph cache
  TTF_SetFontWrappedAlign(font_, kWrapAlign[static_cast<int>(align)]);
  const std::string line(text);
  SurfaceHandle surface(TTF_RenderUTF8_Blended_Wrapped(font_, line.c_str(), SDL_Color{255, 255, 255, 255},
                                                       static_cast<Uint32>(wrapWidth)));
  if (!surface) return nullptr;
  TextureHandle texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);

  const TextImage image{texture.get(), surface->w, surface->h};
  entries_.push_front(Entry{std::move(key), std::move(texture), image});
  index_.emplace(entries_.front().key, entries_.begin());
  pixels_ += static_cast<size_t>(image.w) * static_cast<size_t>(image.h);
  Evict();
  return &entries_.front().image;
}

void TextCache::Evict() {
  // The newest entry stays even if it alone is over the budget: the caller draws it next.
  while (entries_.size() > 1 && (entries_.size() > capacity_ || pixels_ > pixelBudget_)) {
    const Entry& oldest = entries_.back();
    pixels_ -= static_cast<size_t>(oldest.image.w) * static_cast<size_t>(oldest.image.h);
    index_.erase(oldest.key);
    entries_.pop_back();
  }
}

}  // namespace dw
