// The contact sheet tiles pictures in the order of their paths, row after row, each scaled to its
// tile; a file that is no picture is named and left out, and the rest are still tiled.
#include <gtest/gtest.h>

#include <sstream>

#include "app/contact_sheet.hpp"
#include "app/window/image_library.hpp"
#include "app/window/sdl_handles.hpp"
#include "tests/support/test_folder.hpp"

namespace dw {
namespace {

namespace fs = std::filesystem;

struct Colour {
  Uint8 r, g, b;
};

class ContactSheetTest : public testing::Test {
 protected:
  void SetUp() override {
    images_ = Images();
    if (!images_) GTEST_SKIP() << "SDL_image is not installed";
  }
  // A picture of one colour.
  void Paint(const fs::path& file, int w, int h, Colour c) {
    fs::create_directories(file.parent_path());
    SurfaceHandle picture(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(picture.get(), nullptr, SDL_MapRGB(picture->format, c.r, c.g, c.b));
    ASSERT_EQ(images_->SavePNG(picture.get(), file.c_str()), 0);
  }
  Colour At(SDL_Surface* sheet, int x, int y) {
    SurfaceHandle rgba(SDL_ConvertSurfaceFormat(sheet, SDL_PIXELFORMAT_RGBA32, 0));
    const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }
  const ImageLibrary* images_ = nullptr;
};

TEST_F(ContactSheetTest, TilesInPathOrderAndNamesWhatItCannotRead) {
  const testing_support::TestFolder folder("contact-sheet");
  const fs::path shots = folder.Path() / "shots";
  Paint(shots / "b" / "02-Map.png", 160, 90, {0, 200, 0});
  Paint(shots / "a" / "01-Title.png", 320, 180, {200, 0, 0});
  Paint(shots / "c.png", 90, 160, {0, 0, 200});  // taller than wide
  testing_support::TestFolder::Put(shots, "broken.png", "not a picture");
  testing_support::TestFolder::Put(shots, "notes.txt", "ignored");

  ContactSheet sheet{{shots.string()}, (folder.Path() / "sheet.png").string(), 2, 416};
  std::ostringstream out, err;
  EXPECT_EQ(ContactSheetTool(sheet, out, err), 1);
  EXPECT_NE(err.str().find("broken.png: cannot be read as a picture"), std::string::npos) << err.str();
  EXPECT_NE(out.str().find("3 pictures"), std::string::npos) << out.str();

  SurfaceHandle page(images_->Load(sheet.out.c_str()));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->w, 416);
  // Tiles are 196 wide: the two wide pictures share the first row, the tall one starts the second.
  const Colour first = At(page.get(), 8 + 98, 60), second = At(page.get(), 8 + 196 + 8 + 98, 60);
  EXPECT_EQ(first.r, 200);
  EXPECT_EQ(second.g, 200);
  // The tall one is held to one and a half times the tile's width (294) and keeps its shape: 165
  // wide, centred, the tile's edges left to the background.
  const int middle = page->h - 8 - 294 / 2 - 30;
  EXPECT_EQ(At(page.get(), 8 + 98 - 80, middle).b, 200);
  EXPECT_EQ(At(page.get(), 8 + 98, middle).b, 200);
  EXPECT_NE(At(page.get(), 8 + 5, middle).b, 200);
}

TEST_F(ContactSheetTest, RefusesASheetWithoutRoom) {
  std::ostringstream out, err;
  EXPECT_EQ(ContactSheetTool({{"x.png"}, "out.png", 0, 1920}, out, err), 2);
  EXPECT_EQ(ContactSheetTool({{"x.png"}, "out.png", 10, 50}, out, err), 2);
}

}  // namespace
}  // namespace dw
