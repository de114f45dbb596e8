/*
 * Resolves three SDL_image functions by name on the first request and shares one table of them
 * afterwards.
 */
#include "app/window/image_library.hpp"

#include <optional>

#include "app/sound/loaded_library.hpp"

namespace dw {

namespace {

std::optional<ImageLibrary> OpenImages() {
  void* library = OpenLibrary("libSDL2_image-2.0.so.0");
  ImageLibrary images{};
  // One missing function rejects the whole table, so its pointers are never partly filled.
  if (!library || !FindFunction(library, "IMG_LoadTexture", images.LoadTexture) ||
      !FindFunction(library, "IMG_Load", images.Load) ||
      !FindFunction(library, "IMG_SavePNG", images.SavePNG))
    return std::nullopt;
  return images;
}

}  // namespace

const ImageLibrary* Images() {
  // Runs once; a failure is kept too, so later calls return nullptr without retrying.
  static const std::optional<ImageLibrary> images = OpenImages();
  return images ? &*images : nullptr;
}

}  // namespace dw
