// Drawing with SDL's software renderer into a surface: no display needed.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "app/window/font_finder.hpp"
#include "app/window/sdl_handles.hpp"
#include "app/window/shapes.hpp"
#include "app/window/text_cache.hpp"
#include "app/window/text_drawing.hpp"

namespace dw {
namespace {

struct Canvas {
  explicit Canvas(int w, int h) : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
    renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
    SDL_RenderSetLogicalSize(renderer.get(), kCanvasWidth, kCanvasHeight);
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer.get());
  }
  Uint32 At(int x, int y) const {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch)[x] & 0xffffff;
  }
  SurfaceHandle surface;
  RendererHandle renderer;
};

// A translucent rounded panel is made of pieces; where two met twice blended, a seam would show.
TEST(FillRoundedRectTest, TranslucentPanelsBlendEveryPixelOnceAndCutTheirCorners) {
  for (const auto& [w, h] : {std::pair{1920, 1080}, {1280, 720}, {1024, 576}, {1366, 768}}) {
    Canvas canvas(w, h);
    const SDL_FRect panel{301.3f, 200.7f, 600.2f, 333.9f};
    FillRoundedRect(canvas.renderer.get(), panel, 40, {255, 255, 255, 128});
    SDL_RenderPresent(canvas.renderer.get());
    std::map<Uint32, int> colours;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) ++colours[canvas.At(x, y)];
    EXPECT_EQ(colours.size(), 2u) << w << "x" << h << ": only the background and the panel blended once";
    const float s = static_cast<float>(w) / kCanvasWidth;
    const Uint32 inside = canvas.At(static_cast<int>((panel.x + panel.w / 2) * s), static_cast<int>((panel.y + panel.h / 2) * s));
    EXPECT_NE(inside, 0u) << w << "x" << h;
    EXPECT_EQ(canvas.At(static_cast<int>((panel.x + 2) * s), static_cast<int>((panel.y + 2) * s)), 0u) << "a cut corner";
    EXPECT_EQ(canvas.At(static_cast<int>((panel.x + 2) * s), static_cast<int>((panel.y + panel.h / 2) * s)), inside)
        << "a straight side";
  }
}

class TextCacheTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0);
    std::string error;
    const auto face = FindChineseFont(error);
    ASSERT_TRUE(face) << error;
    font_.reset(TTF_OpenFontIndex(face->file.c_str(), 32, face->index));
    ASSERT_TRUE(font_);
  }
  void TearDown() override {
    font_.reset();
    TTF_Quit();
  }
  static TextLook Look(int shadow = 0) { return {24, 400, TextAlign::Center, {255, 200, 100, 255}, shadow}; }

  Canvas canvas_{640, 360};
  FontHandle font_;
};

TEST_F(TextCacheTest, TextsNotDrawnForAWhileGoAndDrawnOnesStay) {
  TextCache cache(canvas_.renderer.get(), font_.get(), 512, 8u << 20, 10);
  for (int frame = 0; frame < 30; ++frame) {
    cache.StartFrame();
    ASSERT_TRUE(cache.Get("生命", Look()));
    ASSERT_TRUE(cache.Get("-" + std::to_string(frame), Look()));  // a new number every frame
  }
  EXPECT_EQ(cache.Count(), 12u) << "the label, and the numbers of the last eleven frames";
  const TextImage* label = cache.Get("生命", Look());
  cache.StartFrame();
  EXPECT_EQ(cache.Get("生命", Look()), label) << "still the same image";
}

TEST_F(TextCacheTest, ThePixelBudgetAndTheCountBoundTheCache) {
  TextCache byPixels(canvas_.renderer.get(), font_.get(), 512, 20000);
  TextCache byCount(canvas_.renderer.get(), font_.get(), 8);
  for (int i = 0; i < 100; ++i) {
    byPixels.StartFrame();
    byCount.StartFrame();
    byPixels.Get("梦境" + std::to_string(i), Look());
    byCount.Get("梦境" + std::to_string(i), Look());
  }
  EXPECT_LE(byPixels.Pixels(), 20000u);
  EXPECT_GT(byPixels.Count(), 1u);
  EXPECT_EQ(byCount.Count(), 8u);

  // One frame with more texts than the bounds allow keeps them all until the next frame's texts
  // need the room; the images handed out stay valid for the frame.
  byCount.StartFrame();
  std::vector<const TextImage*> shown;
  for (int i = 0; i < 20; ++i) shown.push_back(byCount.Get("病栋" + std::to_string(i), Look()));
  EXPECT_EQ(byCount.Count(), 20u);
  EXPECT_EQ(byCount.Get("病栋0", Look()), shown[0]) << "not rendered again";
  byCount.StartFrame();
  byCount.Get("病栋0", Look());
  EXPECT_EQ(byCount.Count(), 20u) << "nothing new yet: nothing needed to go";
  byCount.Get("新的", Look());
  EXPECT_EQ(byCount.Count(), 8u) << "the last frame's texts made room down to the bound";
  EXPECT_EQ(byCount.Get("病栋0", Look()), shown[0]) << "this frame's text stayed";
}

TEST_F(TextCacheTest, TheShadowLiesBelowAndRightOfTheLettersInTheirColour) {
  TextCache cache(canvas_.renderer.get(), font_.get());
  const TextImage* plain = cache.Get("梦", Look());
  const TextImage* shadowed = cache.Get("梦", Look(3));
  ASSERT_TRUE(plain && shadowed);
  EXPECT_EQ(shadowed->w, plain->w + 3);
  EXPECT_EQ(shadowed->h, plain->h + 3);
  EXPECT_EQ(shadowed->shadow, 3);
  // Read both images back: the letters keep their colour, the shadow is black and fainter.
  auto read = [&](const TextImage& image) {
    SurfaceHandle out(SDL_CreateRGBSurfaceWithFormat(0, image.w, image.h, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_SetRenderDrawColor(canvas_.renderer.get(), 0, 0, 0, 0);
    SDL_RenderSetLogicalSize(canvas_.renderer.get(), 0, 0);
    SDL_RenderClear(canvas_.renderer.get());
    SDL_Rect where{0, 0, image.w, image.h};
    SDL_RenderCopy(canvas_.renderer.get(), image.texture, nullptr, &where);
    SDL_RenderReadPixels(canvas_.renderer.get(), &where, SDL_PIXELFORMAT_ARGB8888, out->pixels, out->pitch);
    return out;
  };
  const SurfaceHandle letters = read(*plain), both = read(*shadowed);
  auto pixel = [](const SDL_Surface& s, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch)[x];
  };
  int letterPixels = 0, shadowPixels = 0;
  for (int y = 0; y < shadowed->h; ++y)
    for (int x = 0; x < shadowed->w; ++x) {
      const Uint32 lit = x < plain->w && y < plain->h ? pixel(*letters, x, y) : 0;
      if (lit == 0xffffc864) {  // a letter's inside: the same in both
        ++letterPixels;
        EXPECT_EQ(pixel(*both, x, y), lit);
      }
      const Uint32 dark = pixel(*both, x, y);
      if (lit == 0 && dark != 0) {  // only the shadow: black, at most 55% covering
        ++shadowPixels;
        EXPECT_EQ(dark & 0xffffff, 0u);
        EXPECT_LE(dark >> 24, 140u);
      }
    }
  EXPECT_GT(letterPixels, 20);
  EXPECT_GT(shadowPixels, 20);
}

// A text that pops or pulses is drawn larger and smaller every frame: its one image is stretched,
// not rendered again at each size (which would fill the cache in a second of animation).
TEST_F(TextCacheTest, AnAnimatedTextIsRenderedOnceAndStretched) {
  TextCache cache(canvas_.renderer.get(), font_.get());
  for (int frame = 0; frame <= 20; ++frame) {
    const float zoom = 0.5f + 0.05f * static_cast<float>(frame);
    cache.StartFrame();
    DrawText(canvas_.renderer.get(), cache, "暴击", {0, 0, 300 * zoom, 80 * zoom}, {48, zoom, {255, 255, 255, 255}},
             0.5f);
  }
  EXPECT_EQ(cache.Count(), 1u);
}

}  // namespace
}  // namespace dw
