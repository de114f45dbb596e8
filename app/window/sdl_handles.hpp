/*
 * Each handle is a unique_ptr that calls the matching SDL or SDL_ttf release function when it is
 * reset or destroyed.
 */
#pragma once
// Owning handles for the SDL objects the window keeps.
#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace dw {

// The release function is part of the deleter's type, so a handle is built from the pointer alone;
// unique_ptr skips it for null.
template <auto Free>
struct SdlFree {
  template <class T> void operator()(T* object) const { Free(object); }
};

using WindowHandle = std::unique_ptr<SDL_Window, SdlFree<SDL_DestroyWindow>>;
using RendererHandle = std::unique_ptr<SDL_Renderer, SdlFree<SDL_DestroyRenderer>>;
using TextureHandle = std::unique_ptr<SDL_Texture, SdlFree<SDL_DestroyTexture>>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, SdlFree<SDL_FreeSurface>>;
using FontHandle = std::unique_ptr<TTF_Font, SdlFree<TTF_CloseFont>>;

}  // namespace dw
