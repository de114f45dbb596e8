#pragma once
// Rendered texts, kept while they are in use: the least recently drawn go first once the cache holds
// `capacity` texts or `pixelBudget` pixels, so an hour of changing texts does not grow memory.
#include <SDL.h>
#include <SDL_ttf.h>

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "app/window/sdl_handles.hpp"

namespace dw {

enum class TextAlign { Left, Center, Right };

struct TextImage {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;  // pixels
};

class TextCache {
 public:
  TextCache(SDL_Renderer* renderer, TTF_Font* font, size_t capacity = 512, size_t pixelBudget = 32u << 20);

  // `text` in white (the caller tints it with SDL_SetTextureColorMod, so one image serves every
  // colour), `pixelSize` pixels high, its lines broken to fit `wrapWidth` pixels (0: only at line
  // breaks) and aligned to each other. nullptr for an empty text or one that cannot be rendered.
  const TextImage* Get(std::string_view text, int pixelSize, int wrapWidth, TextAlign align);
  size_t Count() const { return entries_.size(); }

 private:
  struct Entry {
    std::string key;
    TextureHandle texture;
    TextImage image;
  };
  void Evict();

  SDL_Renderer* renderer_;
  TTF_Font* font_;
  int fontSize_ = 0;  // the size the font is set to
  size_t capacity_, pixelBudget_, pixels_ = 0;
  std::list<Entry> entries_;  // the most recently used first
  std::unordered_map<std::string_view, std::list<Entry>::iterator> index_;  // keys live in the entries
};

}  // namespace dw
