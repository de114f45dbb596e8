/*
 * Renders text with SDL_ttf and keeps only its alpha as a coverage mask, giving a blank 1 by 1
 * mask on failure.
 */
#include "app/art/glyph_font.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

namespace dw::art {

std::unique_ptr<GlyphFont> GlyphFont::Open(const std::string& file, int index, std::string& error) {
  TTF_Font* font = TTF_OpenFontIndex(file.c_str(), 64, index);
  if (!font) {
    error = "cannot open the font " + file + ": " + TTF_GetError();
    return nullptr;
  }
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<GlyphFont>(new GlyphFont(font));
}

GlyphFont::~GlyphFont() { TTF_CloseFont(font_); }

Mask GlyphFont::Render(const std::string& text, int pixels) const {
  // Held across both setting the size and rendering, or another thread could change the size in
  // between.
  std::lock_guard lock(mutex_);
  if (text.empty() || TTF_SetFontSize(font_, pixels) != 0) return Mask(1, 1);
  SDL_Surface* drawn = TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!drawn) return Mask(1, 1);
  // RGBA32 fixes the byte order on every platform, so alpha is byte 3.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(drawn);
  if (!rgba) return Mask(1, 1);
  Mask mask(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    // Steps by pitch, since rows may be padded.
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) mask.At(x, y) = static_cast<float>(row[x * 4 + 3]) / 255;
  }
  SDL_FreeSurface(rgba);
  return mask;
}

}  // namespace dw::art
