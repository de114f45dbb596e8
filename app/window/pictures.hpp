#pragma once
// Pictures from data/pictures/LIST/NAME.png (or the mod's), and for any picture without a file a
// generated placeholder that tells names apart: the name's first character on a colour of its own.
#include <SDL.h>

#include <map>
#include <string>

#include "app/window/sdl_handles.hpp"
#include "app/window/text_cache.hpp"
#include "engine/data_files.hpp"
#include "engine/node.hpp"
#include "engine/placement.hpp"

namespace dw {

class Pictures {
 public:
  Pictures(SDL_Renderer* renderer, const DataFiles& files, TextCache& texts);

  // Draws the picture stretched over `box`, multiplied by `tint`. `scale` is output pixels per
  // layout unit and `zoom` how much an animation scales the box just now (for the placeholder's
  // letters, rendered at rest).
  void Draw(const std::string& list, const std::string& name, const Box& box, Color tint, float scale,
            float zoom = 1);

  // The placeholder's colour: a hue from the name's hash, dark enough for white letters.
  static Color PlaceholderColor(const std::string& name);

 private:
  // The loaded picture, or nullptr (remembered, so a missing file is looked for once).
  SDL_Texture* Texture(const std::string& list, const std::string& name);
  void DrawPlaceholder(const std::string& name, const Box& box, Color tint, float scale, float zoom);
  // A missing background (a picture at least kBackdropSide on both sides) stands in as a quiet
  // gradient rather than one huge letter.
  void DrawBackdrop(const std::string& name, const Box& box, Color tint, float scale, float zoom);
  static constexpr float kBackdropSide = 600;

  SDL_Renderer* renderer_;
  const DataFiles& files_;
  TextCache& texts_;
  std::map<std::string, TextureHandle> loaded_;
};

}  // namespace dw
