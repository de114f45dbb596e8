// The tooltip through the real executable: the driver's "hover" names what a resting pointer
// explains; in the window, under SDL's dummy video driver, it rests the mouse on a hand card and
// the same battle without the rest is drawn to compare. The card rises and grows at once; apart from
// it, after half a second the pictures differ in one small box beside the card, before it they do
// not differ at all.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "tests/window/screenshot_file.hpp"

namespace dw {
namespace {

namespace fs = std::filesystem;
// The first battle of a new run, its transition over and its tutorial closed, the mouse resting on
// the right hand's first card ("火墙", whose text lays burning).
constexpr const char* kBattle =
    "open title\n"
    "call UI.Show Canvas/StoryChose\n"
    "click Canvas/StoryChose/Panel/SickHouse\n"
    "wait 3.6\n"
    "call UI.Hide Canvas/DiaPanel\n"
    "call Control.EnterFight 1/失控的护工/1\n"
    "click Canvas/FightPanel/TeachPanel/One/Close\n"
    "wait 2\n";
constexpr const char* kRest = "hover @FightCon.CardListRight/#0\n";

// A fresh folder for one run, with the battle's script (and the rest) in it.
fs::path Prepare(const std::string& name, bool rest) {
  const fs::path dir = fs::path(testing::TempDir()) / ("dreamward_tooltip_" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "script.txt") << kBattle << (rest ? kRest : "");
  return dir;
}

SurfaceHandle Shot(const std::string& name, bool rest, int frames) {
  const fs::path dir = Prepare(name, rest), script = dir / "script.txt", png = dir / "shot.png";
  const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + std::string(DREAMWARD_EXE) +
                              "' --seed 1 --save-dir '" + (dir / "saves").string() + "' --script '" + script.string() +
                              "' --window 1280x720 --frames " + std::to_string(frames) + " --screenshot '" +
                              png.string() + "' 2>/dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return LoadScreenshot(png);
}

// The box around every pixel that differs outside `ignored`; empty (w == 0) when none does.
SDL_Rect Differing(const SDL_Surface& a, const SDL_Surface& b, const SDL_Rect& ignored = {0, 0, 0, 0}) {
  int left = a.w, top = a.h, right = -1, bottom = -1;
  for (int y = 0; y < a.h; ++y) {
    const auto* rowA = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a.pixels) + y * a.pitch);
    const auto* rowB = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b.pixels) + y * b.pitch);
    for (int x = 0; x < a.w; ++x) {
      if ((rowA[x] & 0xffffff) == (rowB[x] & 0xffffff)) continue;
      const SDL_Point at{x, y};
      if (SDL_PointInRect(&at, &ignored)) continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  return right < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

TEST(TooltipShotTest, TheDriversHoverNamesTheElementThatExplainsAndItsTip) {
  const fs::path dir = Prepare("headless", true);
  const std::string command = "'" + std::string(DREAMWARD_EXE) + "' --seed 1 --save-dir '" + (dir / "saves").string() +
                              "' --headless '" + (dir / "script.txt").string() + "'";
  FILE* out = popen(command.c_str(), "r");
  ASSERT_NE(out, nullptr);
  std::string last;
  for (char line[4096]; std::fgets(line, sizeof line, out);) last = line;
  EXPECT_EQ(pclose(out), 0) << last;
  EXPECT_EQ(last,
            "{\"ok\":true,\"explains\":\"Canvas/FightPanel/CardListRight/CardPre\","
            "\"tip\":\"[燃烧]回合结束时造成层数伤害，持续2回合，每次施加时刷新持续时间\"}\n");
}

TEST(TooltipShotTest, AMouseRestingOnACardShowsItsGlossaryBesideItAfterHalfASecond) {
  // Where the card lies and where it stands lifted, in the window's pixels: its place in the hand is
  // (221..387, -528..-296) in layout units; lifted, it stands 64 higher and 1.28 times as large.
  constexpr SDL_Rect kCard{766, 488, 152, 232};
  // 20 frames of 1/60 s are a third of a second; 40 frames two thirds.
  for (const auto& [frames, shows] : {std::pair{20, false}, std::pair{40, true}}) {
    const SurfaceHandle rested = Shot("rested" + std::to_string(frames), true, frames);
    const SurfaceHandle plain = Shot("plain" + std::to_string(frames), false, frames);
    ASSERT_TRUE(rested && plain) << IMG_GetError();
    const SDL_Rect lifted = Differing(*rested, *plain);
    EXPECT_TRUE(SDL_HasIntersection(&lifted, &kCard)) << "the card rises under the mouse";
    const SDL_Rect box = Differing(*rested, *plain, kCard);
    if (!shows) {
      EXPECT_EQ(box.w, 0) << "no tooltip yet after " << frames << " frames";
      continue;
    }
    // One line or two of the burning's glossary, beside the card in the lower half.
    EXPECT_GT(box.w, 150);
    EXPECT_LT(box.w, 400);
    EXPECT_GT(box.h, 20);
    EXPECT_LT(box.h, 120);
    EXPECT_TRUE(box.x + box.w <= kCard.x || box.x >= kCard.x + kCard.w) << "beside the lifted card, not over it";
    EXPECT_GT(box.x + box.w, 640) << "by the card, which lies right of the middle";
    EXPECT_GT(box.y, 480);
    EXPECT_LE(box.x + box.w, 1280);
    EXPECT_LE(box.y + box.h, 720);
  }
}

}  // namespace
}  // namespace dw
