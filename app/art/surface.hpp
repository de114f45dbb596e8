#pragma once
// A painted canvas as an SDL surface (RGBA, straight alpha), for a texture or a PNG file.
#include <SDL.h>

#include "app/art/canvas.hpp"

namespace dw::art {

// A new surface the caller frees; nullptr when SDL cannot make one.
SDL_Surface* NewSurface(const Canvas& canvas);

}  // namespace dw::art
