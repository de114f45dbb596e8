#pragma once
// Rendered texts, kept while they are in use: a text not drawn for `keepFrames` frames goes, and the
// least recently drawn go first once the cache holds `capacity` texts or `pixelBudget` pixels, so an
// hour of changing texts does not grow memory. The texts of the frame being drawn always stay. The
// bounds hold a busy screen's texts (a battle shows about sixty) and the changing numbers of half a
// second; more would only cost memory, each text being some 20 KB.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "app/window/sdl_handles.hpp"
#include "engine/node.hpp"

namespace dw {

enum class TextAlign { Left, Center, Right };

// How a text is rendered, in pixels.
struct TextLook {
  int pixelSize = 0;  // the letters' height
  int wrapWidth = 0;  // lines are broken to fit it; 0: only at line breaks
  TextAlign align = TextAlign::Center;  // of the lines to each other
  Color color;  // its alpha is left to the drawing (SDL_SetTextureAlphaMod)
  int shadow = 0;  // how far down and right a soft shadow lies under the letters; 0: none
};

struct TextImage {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;  // pixels, the shadow included
  int shadow = 0;    // the letters are w - shadow by h - shadow, at the top left
};

class TextCache {
 public:
  TextCache(SDL_Renderer* renderer, TTF_Font* font, size_t capacity = 128, size_t pixelBudget = 2u << 20,
            unsigned keepFrames = 30);

  // Starts a frame: the texts not drawn for `keepFrames` frames go.
  void StartFrame();

  // `text` rendered as `look` says, its colour and shadow in the image, so that drawing it is one
  // plain copy. nullptr for an empty text or one that cannot be rendered.
  const TextImage* Get(std::string_view text, const TextLook& look);
  size_t Count() const { return entries_.size(); }
  size_t Pixels() const { return pixels_; }

 private:
  struct Entry {
    std::string key;
    TextureHandle texture;
    TextImage image;
    std::uint64_t frame;  // when it was last drawn
  };
  SurfaceHandle Render(const std::string& text, const TextLook& look);
  void DropOldest();
  void Evict();

  SDL_Renderer* renderer_;
  TTF_Font* font_;
  int fontSize_ = 0;  // the size the font is set to
  size_t capacity_, pixelBudget_, pixels_ = 0;
  unsigned keepFrames_;
  std::uint64_t frame_ = 0;
  std::list<Entry> entries_;  // the most recently used first
  std::unordered_map<std::string_view, std::list<Entry>::iterator> index_;  // keys live in the entries
};

}  // namespace dw
