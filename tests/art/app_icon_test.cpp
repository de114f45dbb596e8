// The game's icon: written at every size into the icon theme's own folders (what the install
// copies into share/icons), square, a rounded tile on transparent corners with its emblem lit.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "app/art/app_icon.hpp"
#include "tests/support/test_folder.hpp"

namespace dw::art {
namespace {

// What each "written" file held: its side, or -1 for a surface that was not square.
std::map<std::string, int>& Written() {
  static std::map<std::string, int> written;
  return written;
}

int RecordPng(SDL_Surface* surface, const char* file) {
  Written()[file] = surface->w == surface->h ? surface->w : -1;
  return 0;
}

TEST(AppIconTest, EverySizeGoesToItsThemeFolder) {
  const testing_support::TestFolder folder("app-icon");
  Written().clear();
  std::ostringstream problems;
  EXPECT_EQ(DrawAppIcons(folder.Path(), RecordPng, problems), 0) << problems.str();
  std::map<std::string, int> expected;
  for (const int size : kAppIconSizes) {
    const std::string side = std::to_string(size);
    expected[(folder.Path() / "hicolor" / (side + "x" + side) / "apps" / "dreamward.png").string()] = size;
  }
  EXPECT_EQ(Written(), expected);
}

TEST(AppIconTest, TileOnTransparentCornersAtEverySize) {
  for (const int size : kAppIconSizes) {
    const Canvas icon = PaintAppIcon(size);
    const int last = size - 1;
    for (auto [x, y] : {std::pair{0, 0}, std::pair{last, 0}, std::pair{0, last}, std::pair{last, last}})
      EXPECT_LT(icon.AlphaAt(x, y), 0.02f) << size << " px: corner " << x << "," << y;
    // The doorway's light is the brightest thing on the tile, even at the smallest size.
    const Rgb door = icon.ColourAt(size / 2, size * 3 / 5);
    const Rgb sky = icon.ColourAt(size / 5, size * 3 / 5);
    EXPECT_GT(icon.AlphaAt(size / 2, size / 2), 0.99f) << size << " px";
    EXPECT_GT(door.r + door.g, 2 * (sky.r + sky.g) + 0.5f) << size << " px: the door does not stand out of the night";
  }
}

}  // namespace
}  // namespace dw::art
