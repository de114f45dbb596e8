// The window draws the screens: the real executable renders each one with SDL's dummy video driver
// (no display needed) and its screenshot must show the layout's canvas, letterboxed in a window of
// another shape, and texts and controls on it rather than a blank or one-colour picture.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "tests/window/screenshot_file.hpp"

namespace dw {
namespace {

namespace fs = std::filesystem;

struct ShotCase {
  const char* name;
  const char* arguments;
  int width, height;
  // The pixels at (0, 0) and halfway down the left edge: the black of a letterbox; none where the
  // screen's own pictures lie there (the title lies over its backdrop, a fresh run opens on its
  // dialogue).
  std::optional<Uint32> corner, middleLeft;
  bool underXvfb = false;  // a real X server (Xvfb) instead of SDL's dummy driver
};

constexpr const char* kDummyVideo = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ";
// The X and GL libraries leave allocations behind at exit that are not ours: leak checks stay off here.
constexpr const char* kXvfb =
    "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1920x1080x24' ";

void PrintTo(const ShotCase& shot, std::ostream* out) { *out << shot.name; }

SurfaceHandle TakeScreenshot(const ShotCase& shot) {
  const fs::path dir = fs::path(testing::TempDir()) / (std::string("dreamward_screenshot_") + shot.name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path png = dir / "shot.png";
  const std::string command = std::string(shot.underXvfb ? kXvfb : kDummyVideo) + "'" + std::string(DREAMWARD_EXE) +
                              "' --save-dir '" + (dir / "saves").string() + "' " + shot.arguments +
                              " --frames 3 --screenshot '" + png.string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return LoadScreenshot(png);
}

Uint32 PixelAt(const SDL_Surface& surface, int x, int y) {
  const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
  return reinterpret_cast<const Uint32*>(row)[x] & 0xffffff;
}

class ScreenshotTest : public testing::TestWithParam<ShotCase> {};

TEST_P(ScreenshotTest, ShowsTheCanvasWithTextsAndControlsOnIt) {
  const ShotCase& shot = GetParam();
  if (shot.underXvfb && std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb)";
  const SurfaceHandle surface = TakeScreenshot(shot);
  ASSERT_TRUE(surface) << IMG_GetError();
  ASSERT_EQ(surface->w, shot.width);
  ASSERT_EQ(surface->h, shot.height);
  if (shot.corner) {
    EXPECT_EQ(PixelAt(*surface, 0, 0), *shot.corner);
  }
  if (shot.middleLeft) {
    EXPECT_EQ(PixelAt(*surface, 0, shot.height / 2), *shot.middleLeft);
  }

  std::map<Uint32, long> colours;
  for (int y = 0; y < surface->h; ++y)
    for (int x = 0; x < surface->w; ++x) ++colours[PixelAt(*surface, x, y)];
  long commonest = 0;
  for (const auto& [colour, count] : colours) commonest = std::max(commonest, count);
  // Smoothed letters blend into many shades; bare panels would give a handful of colours.
  EXPECT_GT(colours.size(), 100u);
  EXPECT_LT(static_cast<double>(commonest) / (surface->w * surface->h), 0.97);
}

INSTANTIATE_TEST_SUITE_P(
    Window, ScreenshotTest,
    testing::Values(ShotCase{"title", "--screen title", 1920, 1080, std::nullopt, std::nullopt},
                    ShotCase{"game", "--screen game", 1920, 1080, std::nullopt, std::nullopt},
                    // A square window: the canvas keeps its shape between black bars above and below.
                    ShotCase{"letterboxed", "--window 900x900", 900, 900, 0x000000, std::nullopt},
                    // The same title in a real window on an X server.
                    ShotCase{"xvfb", "--window 1280x720", 1280, 720, std::nullopt, std::nullopt, true}),
    [](const testing::TestParamInfo<ShotCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace dw
