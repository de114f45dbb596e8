#pragma once
// One picture, painted: the kind's painter at the kind's size (or `size`), seeded by the picture's
// list and name, so that the same name always gives the same pixels.
#include "app/art/canvas.hpp"
#include "app/art/glyph_font.hpp"
#include "app/art/listing.hpp"
#include "app/art/looks.hpp"

namespace dw::art {

// `glyphs` may be nullptr: the pictures are then painted without their glyphs.
Canvas PaintPicture(const ListedPicture& picture, const Looks& looks, const GlyphFont* glyphs, Size size = {});

}  // namespace dw::art
