/*
 * Copies a canvas's 8-bit RGBA pixels into a newly made SDL surface.
 */
#include "app/art/surface.hpp"

#include <cstring>

namespace dw::art {

SDL_Surface* NewSurface(const Canvas& canvas) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, canvas.Width(), canvas.Height(), 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  const std::vector<std::uint8_t> rows = canvas.ToRgba8();
  const size_t row = static_cast<size_t>(canvas.Width()) * 4;
  // Row by row, since SDL may pad its rows: `pitch` can be larger than the four bytes per pixel
  // that `rows` is read by.
  for (int y = 0; y < canvas.Height(); ++y)
    std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch, rows.data() + row * static_cast<size_t>(y), row);
  return surface;
}

}  // namespace dw::art
