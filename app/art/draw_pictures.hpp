#pragma once
// `dreamward --draw-pictures DIR`: every listed picture painted into DIR/LIST/NAME.png, the
// pictures shared out over the cores. What each holds depends only on its name and the looks.
#include <SDL.h>

#include <filesystem>
#include <iosfwd>
#include <vector>

#include "app/art/glyph_font.hpp"
#include "app/art/listing.hpp"
#include "app/art/looks.hpp"

namespace dw::art {

// Writes a surface as PNG; 0 when it did (SDL_image's IMG_SavePNG, opened by the caller).
using SavePng = int (*)(SDL_Surface* surface, const char* file);

// Says how many were painted on `out` and each failure on `problems`; 0 when all were written.
int DrawPictures(const std::vector<ListedPicture>& listing, const Looks& looks, const GlyphFont* glyphs,
                 const std::filesystem::path& dir, SavePng save, std::ostream& out, std::ostream& problems);

}  // namespace dw::art
