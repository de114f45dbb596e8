#pragma once
// Opening the window's font. FreeType reads a glyph a few bytes at a time, and through SDL's plain
// file stream each of those reads is a seek and a read of the file: the font is read through a
// block cache instead, which makes the first frame's texts render a third faster.
#include <string>

#include "app/window/font_finder.hpp"
#include "app/window/sdl_handles.hpp"

namespace dw {

// The face at 32 pixels, with light hinting; nullptr, with what to do in `error`, when it cannot be
// opened. SDL_ttf must be started.
FontHandle OpenFont(const FontFace& face, std::string& error);

}  // namespace dw
