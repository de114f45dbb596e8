#pragma once
// SDL_image, opened the first time a picture file is loaded or a screenshot saved rather than at the
// game's start (app/sound/loaded_library.hpp): its chain of image codecs would slow every start, and
// the shipped data has no picture files.
#include <SDL_image.h>

namespace dw {

struct ImageLibrary {
  decltype(&IMG_LoadTexture) LoadTexture;
  decltype(&IMG_Load) Load;
  decltype(&IMG_SavePNG) SavePNG;
};

// The library's functions, or nullptr when SDL_image is not installed.
const ImageLibrary* Images();

}  // namespace dw
