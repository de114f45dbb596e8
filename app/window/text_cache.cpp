#include "app/window/text_cache.hpp"

#include "app/window/line_breaks.hpp"

namespace dw {

namespace {

// The letters of `text` (ARGB8888 as SDL_ttf renders them: the colour everywhere, the coverage in
// the alpha) over their black shadow, `offset` pixels down and right, at 55% of their coverage.
SurfaceHandle WithShadow(const SDL_Surface& text, Color color, int offset) {
  SurfaceHandle out(SDL_CreateRGBSurfaceWithFormat(0, text.w + offset, text.h + offset, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!out) return out;
  const Uint32 full = 255u << 24 | Uint32{color.r} << 16 | Uint32{color.g} << 8 | color.b;
  auto rowOf = [](const SDL_Surface& surface, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch);
  };
  for (int y = 0; y < out->h; ++y) {
    Uint32* row = rowOf(*out, y);
    const Uint32* letters = y < text.h ? rowOf(text, y) : nullptr;
    const Uint32* shadows = y >= offset ? rowOf(text, y - offset) : nullptr;
    for (int x = 0; x < out->w; ++x) {
      const int letter = letters && x < text.w ? static_cast<int>(letters[x] >> 24) : 0;
      const int shadow = shadows && x >= offset ? static_cast<int>(shadows[x - offset] >> 24) * 140 / 255 : 0;
      if ((letter | shadow) == 0) continue;  // the new surface is clear already
      if (letter == 255) {
        row[x] = full;
      } else if (letter == 0) {
        row[x] = static_cast<Uint32>(shadow) << 24;
      } else {  // the letter's edge over its shadow: the colour's share of what covers the pixel
        const int alpha = letter + shadow * (255 - letter) / 255, share = letter * 255 / alpha;
        auto part = [share](int channel) { return static_cast<Uint32>(channel * share / 255); };
        row[x] = static_cast<Uint32>(alpha) << 24 | part(color.r) << 16 | part(color.g) << 8 | part(color.b);
      }
    }
  }
  return out;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, TTF_Font* font, size_t capacity, size_t pixelBudget, unsigned keepFrames)
    : renderer_(renderer), font_(font), capacity_(capacity), pixelBudget_(pixelBudget), keepFrames_(keepFrames) {}

void TextCache::StartFrame() {
  ++frame_;
  while (!entries_.empty() && entries_.back().frame + keepFrames_ < frame_) DropOldest();
}

const TextImage* TextCache::Get(std::string_view text, const TextLook& look) {
  if (text.empty() || look.pixelSize <= 0) return nullptr;
  std::string key(text);
  for (int part : {look.pixelSize, look.wrapWidth, static_cast<int>(look.align), int{look.color.r}, int{look.color.g},
                   int{look.color.b}, look.shadow})
    key += '\x1f' + std::to_string(part);
  if (auto found = index_.find(key); found != index_.end()) {
    found->second->frame = frame_;
    entries_.splice(entries_.begin(), entries_, found->second);
    return &found->second->image;
  }

  SurfaceHandle surface = Render(std::string(text), look);
  if (!surface) return nullptr;
  TextureHandle texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);

  const TextImage image{texture.get(), surface->w, surface->h, look.shadow};
  entries_.push_front(Entry{std::move(key), std::move(texture), image, frame_});
  index_.emplace(entries_.front().key, entries_.begin());
  pixels_ += static_cast<size_t>(image.w) * static_cast<size_t>(image.h);
  Evict();
  return &entries_.front().image;
}

SurfaceHandle TextCache::Render(const std::string& written, const TextLook& look) {
  static constexpr int kWrapAlign[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
  // Some of the game's texts break their lines with "\r\n": one break, as the player reads it.
  std::string text = written;
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.erase(at, 1);
  if (look.pixelSize != fontSize_) TTF_SetFontSize(font_, fontSize_ = look.pixelSize);  // a new size empties its glyph cache
  TTF_SetFontWrappedAlign(font_, kWrapAlign[static_cast<int>(look.align)]);
  // A line that fits is as wide as its letters, and so is a wrapped text as wide as its longest line
  // (the drawing aligns it in its box): as wide as the box, every short label would copy that much slower.
  const SDL_Color color{look.color.r, look.color.g, look.color.b, 255};
  int w = 0, h = 0;
  const bool oneLine = text.find('\n') == std::string::npos &&
                       (look.wrapWidth == 0 || (TTF_SizeUTF8(font_, text.c_str(), &w, &h) == 0 && w <= look.wrapWidth));
  // The lines are broken here (SDL_ttf would start a line with a closing mark, and leaves an empty
  // line after one that ends near the width): it only draws them, each at its own line break.
  if (!oneLine && look.wrapWidth > 0)
    text = BreakLines(text, look.wrapWidth, [this](const std::string& piece) {
      int width = 0, height = 0;
      return TTF_SizeUTF8(font_, piece.c_str(), &width, &height) == 0 ? width : 0;
    });
  SurfaceHandle letters(oneLine ? TTF_RenderUTF8_Blended(font_, text.c_str(), color)
                                : TTF_RenderUTF8_Blended_Wrapped(font_, text.c_str(), color, 0));
  if (!letters || look.shadow <= 0) return letters;
  return WithShadow(*letters, look.color, look.shadow);
}

void TextCache::DropOldest() {
  const Entry& oldest = entries_.back();
  pixels_ -= static_cast<size_t>(oldest.image.w) * static_cast<size_t>(oldest.image.h);
  index_.erase(oldest.key);
  entries_.pop_back();
}

void TextCache::Evict() {
  // Texts drawn in this frame stay even over the bounds: a screen with more texts than they allow
  // keeps what it shows instead of rendering it all again every frame.
  while (!entries_.empty() && entries_.back().frame != frame_ &&
         (entries_.size() > capacity_ || pixels_ > pixelBudget_))
    DropOldest();
}

}  // namespace dw
