#pragma once
// Characters drawn into pictures (a card's telling glyph, an emblem's sign), in the Chinese font
// the window uses. FreeType is not safe to call from several threads at once: rendering is
// serialised, the painting around it is not.
#include <memory>
#include <mutex>
#include <string>

#include "app/art/canvas.hpp"

struct _TTF_Font;

namespace dw::art {

class GlyphFont {
 public:
  // The face `index` of the font file; nullptr, with why in `error`, when it cannot be opened.
  // SDL_ttf must be started.
  static std::unique_ptr<GlyphFont> Open(const std::string& file, int index, std::string& error);
  ~GlyphFont();
  GlyphFont(const GlyphFont&) = delete;
  GlyphFont& operator=(const GlyphFont&) = delete;

  // The text's coverage at `pixels` high; an empty mask (1 by 1, nothing drawn) when the font
  // cannot draw it.
  Mask Render(const std::string& text, int pixels) const;

 private:
  explicit GlyphFont(_TTF_Font* font) : font_(font) {}
  _TTF_Font* font_;
  mutable std::mutex mutex_;
};

}  // namespace dw::art
