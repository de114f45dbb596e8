/*
 * Finds, paints and keeps the window's picture textures, and paints the whole set to a folder for
 * the command-line tool. Draw asks Texture, which looks in its map, then for files, and last turns
 * to Painted. Painted reads the listing shared by the whole process, so OfferListedPictures has to
 * fill it first for pictures to get their listed kinds. DrawPicturesTool needs no renderer and
 * lists the content afresh.
 */
#include "app/window/pictures.hpp"

#include <SDL_ttf.h>

#include <cstdlib>
#include <iostream>

#include "app/art/app_icon.hpp"
#include "app/art/draw_pictures.hpp"
#include "app/art/listing.hpp"
#include "app/art/painter.hpp"
#include "app/art/surface.hpp"
#include "app/window/font_finder.hpp"
#include "app/window/image_library.hpp"
#include "app/window/shapes.hpp"
#include "engine/data_dir.hpp"
#include "game/content/content.hpp"

namespace dw {

namespace {

// The listing of the loaded content, set once before the window draws (OfferListedPictures).
std::vector<art::ListedPicture>& Listing() {
  static std::vector<art::ListedPicture> listing;
  return listing;
}

// The environment variable wins without a check that the folder exists. An empty result makes
// Texture skip the generated files.
std::filesystem::path GeneratedFolder() {
  if (const char* chosen = std::getenv("DREAMWARD_PICTURES")) return chosen;
  char* base = SDL_GetBasePath();
  if (!base) return {};
  const std::filesystem::path beside(base);
  SDL_free(base);
  // The build paints them beside the executable; an installed one has them with its data.
  std::error_code error;
  // With the error code a failed check throws nothing and counts as no folder. An executable in
  // /usr/bin then leads to /usr/bin/../share/dreamward/painted.
  if (std::filesystem::is_directory(beside / "pictures", error)) return beside / "pictures";
  return beside / ".." / "share" / "dreamward" / "painted";
}

// The Chinese font for the painters' glyphs; without one they paint without glyphs.
std::unique_ptr<art::GlyphFont> OpenGlyphs(std::ostream& problems) {
  std::string error;
  const auto face = FindChineseFont(error);
  auto font = face ? art::GlyphFont::Open(face->file, face->index, error) : nullptr;
  if (!font) problems << "dreamward: " << error << "; the pictures are painted without their glyphs\n";
  return font;
}

}  // namespace

// `files` is kept by reference and must outlive this object.
Pictures::Pictures(SDL_Renderer* renderer, const DataFiles& files)
    : renderer_(renderer), files_(files), generated_(GeneratedFolder()) {}

// List "a" and name "b" give the key "pictures/a/b.png"; an empty list gives "pictures/b.png". The
// map owns the texture, so callers must not destroy it.
SDL_Texture* Pictures::Texture(const std::string& list, const std::string& name) {
  const std::string relative = "pictures/" + (list.empty() ? "" : list + "/") + name + ".png";
  if (auto found = loaded_.find(relative); found != loaded_.end()) return found->second.get();
  TextureHandle texture;
  // A name is a file name in its list's folder, never a path out of it.
  if (DataDir::IsPlainName(name) && (list.empty() || DataDir::IsPlainName(list))) {
    const ImageLibrary* images = Images();
    if (images)
      if (auto path = files_.Resolve(relative)) texture.reset(images->LoadTexture(renderer_, path->c_str()));
    const std::filesystem::path painted = generated_ / list / (name + ".png");
    std::error_code error;
    // Without the check for an empty folder the path would be relative to the working directory.
    if (!texture && images && !generated_.empty() && std::filesystem::is_regular_file(painted, error))
      texture.reset(images->LoadTexture(renderer_, painted.c_str()));
    if (!texture) texture = Painted(list, name);
  }
  // A null handle is stored too, so a failed picture is not tried again every frame.
  return loaded_.emplace(relative, std::move(texture)).first->second.get();
}

TextureHandle Pictures::Painted(const std::string& list, const std::string& name) {
  // The looks guard the font as well: a missing font is searched for and reported once, not for
  // every picture.
  if (!looks_) {
    looks_ = art::LoadLooks(files_, std::cerr);
    glyphs_ = OpenGlyphs(std::cerr);
  }
  const art::ListedPicture* listed = art::FindListed(Listing(), list, name);
  // A name outside the listing is still painted, with the kind its list implies.
  const art::ListedPicture picture = listed ? *listed : art::ListedPicture{list, name, art::KindOfList(list), ""};
  SurfaceHandle surface(art::NewSurface(art::PaintPicture(picture, *looks_, glyphs_.get())));
  return TextureHandle(surface ? SDL_CreateTextureFromSurface(renderer_, surface.get()) : nullptr);
}

void Pictures::Draw(const std::string& list, const std::string& name, const Box& box, Color tint) {
  SDL_Texture* texture = Texture(list, name);
  if (!texture) return;
  // The texture is shared by all draws of this picture and keeps its last tint, so both are set
  // each time.
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  const SDL_FRect target = ToCanvas(box);
  SDL_RenderCopyF(renderer_, texture, nullptr, &target);
}

void OfferListedPictures(Content& content) {
  Listing() = art::ListPictures(content);
  art::AddListedNames(Listing(), content.Pictures);
}

int DrawPicturesTool(const Content& content, const DataFiles& files, const std::string& dir, std::ostream& out,
                     std::ostream& problems) {
  const ImageLibrary* images = Images();
  if (!images) {
    problems << "dreamward: cannot write the pictures: SDL_image is not installed\n";
    return 1;
  }
  if (TTF_Init() != 0) {
    problems << "dreamward: cannot start the text renderer: " << TTF_GetError() << "\n";
    return 1;
  }
  int result = 0;
  {
    // This block closes the font before TTF_Quit ends the library it belongs to.
    const auto glyphs = OpenGlyphs(problems);
    const art::Looks looks = art::LoadLooks(files, problems);
    result = art::DrawPictures(art::ListPictures(content), looks, glyphs.get(), dir, images->SavePNG, out, problems);
    // Failed icons turn a 0 into 1, while good ones leave an earlier failure standing.
    if (art::DrawAppIcons(dir, images->SavePNG, problems) != 0) result = 1;
  }
  TTF_Quit();
  return result;
}

}  // namespace dw
