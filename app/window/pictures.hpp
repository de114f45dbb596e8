#pragma once
// The window's pictures. A picture is an author's file when there is one (data/pictures/LIST/NAME.png
// or the mod's), else the generated one painted at build time (the folder "pictures" beside the
// executable, or $DREAMWARD_PICTURES), else it is painted now by the same painter and kept.
#include <SDL.h>

#include <filesystem>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/art/glyph_font.hpp"
#include "app/art/looks.hpp"
#include "app/window/sdl_handles.hpp"
#include "engine/data_files.hpp"
#include "engine/node.hpp"
#include "engine/placement.hpp"

namespace dw {

struct Content;

class Pictures {
 public:
  Pictures(SDL_Renderer* renderer, const DataFiles& files);

  // Draws the picture stretched over `box`, multiplied by `tint`: a picture is painted at about
  // the size of its box at 1920x1080 and scaled by the renderer.
  void Draw(const std::string& list, const std::string& name, const Box& box, Color tint);

 private:
  // The picture, or nullptr when it can be neither loaded nor painted (remembered either way).
  SDL_Texture* Texture(const std::string& list, const std::string& name);
  TextureHandle Painted(const std::string& list, const std::string& name);

  SDL_Renderer* renderer_;
  const DataFiles& files_;
  std::filesystem::path generated_;
  std::map<std::string, TextureHandle> loaded_;
  // What painting needs, opened the first time a picture is painted here.
  std::optional<art::Looks> looks_;
  std::unique_ptr<art::GlyphFont> glyphs_;
};

// Makes every picture the content names available to the screens: each name joins its list (the
// window paints whatever has no file), and their kinds are kept for painting. Called once the
// content is loaded, before the screens are built.
void OfferListedPictures(Content& content);

// `--draw-pictures DIR`: paints every picture the content names; 0 when all were written.
int DrawPicturesTool(const Content& content, const DataFiles& files, const std::string& dir, std::ostream& out,
                     std::ostream& problems);

}  // namespace dw
