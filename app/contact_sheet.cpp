/*
 * Gathers picture files, scales each to fit a column of a grid and writes the grid as one PNG.
 * Loading comes first and fixes every picture's size; the row tops are summed from those sizes,
 * which gives the page's height before the page is made. A last pass then draws each picture with
 * its name beneath.
 */
#include "app/contact_sheet.hpp"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "app/window/font_file.hpp"
#include "app/window/image_library.hpp"
#include "app/window/sdl_handles.hpp"

namespace dw {

namespace fs = std::filesystem;

namespace {

constexpr int kGap = 8;         // between tiles and around the sheet
constexpr int kLabelSize = 18;  // of the names, in pixels
constexpr SDL_Color kLabel = {225, 225, 235, 255};
constexpr Uint8 kBack[3] = {27, 27, 34};
constexpr double kTallest = 1.5;  // a tile is at most this many times as tall as it is wide

// Ignores case, so SHOT.PNG counts too. The lambda takes unsigned char because tolower is
// undefined for the negative values a plain char may hold.
bool IsPng(const fs::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return std::tolower(c); });
  return extension == ".png";
}

struct Tile {
  SurfaceHandle picture;
  std::string name;
  SDL_Rect box;  // where the picture lands, scaled to the tile's width
};

// The names' font, or none (the sheet is still drawn) with the reason on `err`.
FontHandle LabelFont(std::ostream& err) {
  std::string error;
  const std::optional<FontFace> face = FindChineseFont(error);
  FontHandle font = face ? OpenFont(*face, error) : nullptr;
  if (!font) {
    err << "dreamward: the pictures' names are left out: " << error << "\n";
    return nullptr;
  }
  TTF_SetFontSize(font.get(), kLabelSize);
  return font;
}

// Without a font, or when the name cannot be rendered, the label is left out and the picture still
// stands.
void DrawLabel(SDL_Surface* sheet, TTF_Font* font, const std::string& name, int x, int y, int width) {
  if (!font) return;
  SurfaceHandle text(TTF_RenderUTF8_Blended(font, name.c_str(), kLabel));
  if (!text) return;
  SDL_Rect from = {0, 0, std::min(text->w, width), text->h};  // a long name is cut at its tile's edge
  SDL_Rect to = {x, y, from.w, from.h};
  SDL_BlitSurface(text.get(), &from, sheet, &to);
}

}  // namespace

std::vector<std::string> SheetPictures(const std::vector<std::string>& inputs, std::ostream& err) {
  std::vector<std::string> pictures;
  for (const std::string& input : inputs) {
    std::error_code ec;
    // Anything that is not a folder is passed on unchecked: a file named outright needs no .png
    // ending, and a missing one is reported later, when it fails to load.
    if (!fs::is_directory(input, ec)) {
      pictures.push_back(input);
      continue;
    }
    std::vector<std::string> found;
    // The error code keeps the walk from throwing; an error ends it, but the pictures found so far
    // are kept.
    for (auto it = fs::recursive_directory_iterator(input, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
      if (it->is_regular_file(ec) && IsPng(it->path())) found.push_back(it->path().string());
    if (ec) err << "dreamward: " << input << ": " << ec.message() << "\n";
    // Sorted within this folder only, so the inputs keep their given order. The order is by
    // characters: 10.png comes before 2.png unless the numbers are padded.
    std::sort(found.begin(), found.end());
    pictures.insert(pictures.end(), found.begin(), found.end());
  }
  return pictures;
}

int ContactSheetTool(const ContactSheet& sheet, std::ostream& out, std::ostream& err) {
  // Leaves each tile at least one pixel wide: four columns need 4 * 9 + 8 = 44, and (44 - 8) / 4 -
  // 8 is 1.
  if (sheet.columns < 1 || sheet.width < sheet.columns * (kGap + 1) + kGap) {
    err << "dreamward: a contact sheet needs at least one column and room for it\n";
    return 2;
  }
  // No SDL subsystem is asked for, since everything is drawn on surfaces in memory and no display
  // is needed.
  if (SDL_Init(0) != 0 || TTF_Init() != 0) {
    err << "dreamward: cannot start SDL: " << SDL_GetError() << "\n";
    return 1;
  }
  const ImageLibrary* images = Images();
  if (!images) {
    err << "dreamward: a contact sheet needs SDL_image (libsdl2-image-2.0-0), which is not installed\n";
    return 1;
  }
  // Each column is a tile and the gap to its right, after one gap at the left edge: 1920 wide with
  // 4 columns gives 1912 / 4 - 8 = 470.
  const int tileWidth = (sheet.width - kGap) / sheet.columns - kGap;
  bool failed = false;
  std::vector<Tile> tiles;
  for (const std::string& path : SheetPictures(sheet.inputs, err)) {
    SurfaceHandle picture(images->Load(path.c_str()));
    if (!picture) {
      err << "dreamward: " << path << ": cannot be read as a picture (" << SDL_GetError() << "); left out\n";
      failed = true;
      continue;
    }
    // The tighter of the two limits wins. With tiles 470 wide, a 940x470 picture is halved to
    // 470x235, while a 470x1410 one is held to 705 high and becomes 235x705. Small pictures are
    // enlarged by the same rule.
    const double scale = std::min(static_cast<double>(tileWidth) / picture->w, tileWidth * kTallest / picture->h);
    const SDL_Rect box = {0, 0, std::max(1, static_cast<int>(picture->w * scale)), std::max(1, static_cast<int>(picture->h * scale))};
    tiles.push_back({std::move(picture), fs::path(path).stem().string(), box});
  }
  const FontHandle font = LabelFont(err);
  const int labelHeight = font ? TTF_FontLineSkip(font.get()) : 0;

  // Each row is as tall as its tallest picture, with the names beneath.
  std::vector<int> rowTops = {kGap};
  for (size_t first = 0; first < tiles.size(); first += static_cast<size_t>(sheet.columns)) {
    int tallest = 0;
    for (size_t i = first; i < std::min(tiles.size(), first + static_cast<size_t>(sheet.columns)); ++i)
      tallest = std::max(tallest, tiles[i].box.h);
    // There is one more top than there are rows, and the last is the page's height. With a tallest
    // picture of 235 and labels of 20, the second row starts at 8 + 235 + 20 + 8 = 271; with no
    // pictures the page is just 8 high.
    rowTops.push_back(rowTops.back() + tallest + labelHeight + kGap);
  }
  SurfaceHandle page(SDL_CreateRGBSurfaceWithFormat(0, sheet.width, rowTops.back(), 32, SDL_PIXELFORMAT_RGBA32));
  if (!page) {
    err << "dreamward: cannot make a sheet of " << sheet.width << "x" << rowTops.back() << ": " << SDL_GetError() << "\n";
    return 1;
  }
  SDL_FillRect(page.get(), nullptr, SDL_MapRGB(page->format, kBack[0], kBack[1], kBack[2]));
  for (size_t i = 0; i < tiles.size(); ++i) {
    Tile& tile = tiles[i];
    const size_t row = i / static_cast<size_t>(sheet.columns);
    const int column = static_cast<int>(i % static_cast<size_t>(sheet.columns));
    const int x = kGap + column * (tileWidth + kGap);
    // The next row's top less the gap and the label height, so all pictures of a row share this
    // base line.
    const int bottom = rowTops[row + 1] - kGap - labelHeight;
    tile.box.x = x + (tileWidth - tile.box.w) / 2;
    tile.box.y = bottom - tile.box.h;  // pictures stand on their names
    // Smoothly scaled, then laid over the page so that transparent pictures show the background.
    SurfaceHandle picture(SDL_ConvertSurfaceFormat(tile.picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
    SurfaceHandle scaled(SDL_CreateRGBSurfaceWithFormat(0, tile.box.w, tile.box.h, 32, SDL_PIXELFORMAT_RGBA32));
    // If a step fails the tile stays background, but its name is still drawn.
    if (picture && scaled && SDL_SoftStretchLinear(picture.get(), nullptr, scaled.get(), nullptr) == 0) {
      SDL_SetSurfaceBlendMode(scaled.get(), SDL_BLENDMODE_BLEND);
      SDL_BlitSurface(scaled.get(), nullptr, page.get(), &tile.box);
    }
    DrawLabel(page.get(), font.get(), tile.name, x, bottom, tileWidth);
  }
  if (images->SavePNG(page.get(), sheet.out.c_str()) != 0) {
    err << "dreamward: cannot write " << sheet.out << ": " << SDL_GetError() << "\n";
    return 1;
  }
  out << sheet.out << ": " << tiles.size() << " pictures\n";
  return failed ? 1 : 0;
}

}  // namespace dw
