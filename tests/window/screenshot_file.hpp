#pragma once
// A screenshot the real executable saved, read back for the window's tests: its pixels as RGB888,
// or nullptr (IMG_GetError says why) when there is no such picture.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>

namespace dw {

using SurfaceHandle = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

inline SurfaceHandle LoadScreenshot(const std::filesystem::path& png) {
  SDL_Surface* loaded = IMG_Load(png.c_str());
  if (!loaded) return {nullptr, SDL_FreeSurface};
  SurfaceHandle surface(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0), SDL_FreeSurface);
  SDL_FreeSurface(loaded);
  return surface;
}

}  // namespace dw
