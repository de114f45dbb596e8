// The window's cost per frame on a battle-like screen, beside a plain SDL program drawing the same
// fills and texts, both with SDL's software renderer in a window of the dummy video driver. Run the
// two in one call and compare their medians:
//   dreamward_bench --benchmark_filter=BattleFrame --benchmark_repetitions=15
//                   --benchmark_enable_random_interleaving=true
// BM_ChangingTexts plays 12000 frames (after a minute of warm-up) whose floating texts change all the time and reports the
// resident memory before and after: the text cache must keep it flat.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/window/font_file.hpp"
#include "app/window/pictures.hpp"
#include "app/window/renderer.hpp"
#include "app/window/sdl_handles.hpp"
#include "app/window/shapes.hpp"
#include "battle_scene.hpp"
#include "engine/data_files.hpp"

namespace dw::bench {

namespace {

// A window of the dummy video driver with a software renderer, the game's font and text cache.
struct Window {
  explicit Window(int width, int height) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) throw std::runtime_error(SDL_GetError());
    std::string error;
    const auto face = FindChineseFont(error);
    if (!face) throw std::runtime_error(error);
    font = OpenFont(*face, error);
    window.reset(SDL_CreateWindow("bench", 0, 0, width, height, 0));
    renderer.reset(window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE) : nullptr);
    if (!font || !renderer) throw std::runtime_error(SDL_GetError());
    SDL_RenderSetLogicalSize(renderer.get(), kCanvasWidth, kCanvasHeight);
    texts.emplace(renderer.get(), font.get());
    scale = static_cast<float>(width) / kCanvasWidth;
  }
  ~Window() {
    texts.reset();
    font.reset();
    renderer.reset();
    window.reset();
    TTF_Quit();
    SDL_Quit();
  }
  void Clear() {
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer.get());
  }

  FontHandle font;
  WindowHandle window;
  RendererHandle renderer;
  std::optional<TextCache> texts;
  float scale = 1;
};

// The game's renderer drawing the scene's node tree.
void BM_BattleFrame_Renderer(benchmark::State& state) {
  Window window(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const DataFiles files(DREAMWARD_DATA_DIR);
  Pictures pictures(window.renderer.get(), files);
  Renderer draw(window.renderer.get(), *window.texts, pictures);
  const BattleScene scene = BuildBattle();
  for (auto _ : state) {
    window.Clear();
    draw.Draw(*scene.root, {}, window.scale);
    SDL_RenderPresent(window.renderer.get());
  }
  state.counters["texts"] = static_cast<double>(window.texts->Count());
}
BENCHMARK(BM_BattleFrame_Renderer)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

// The yardstick: the same fills and texts, placed and rendered beforehand (in their colours), drawn
// with plain SDL calls.
void BM_BattleFrame_RawSdl(benchmark::State& state) {
  Window window(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const BattleScene scene = BuildBattle();
  const FlatScene flat = Flatten(*scene.root, window.renderer.get(), window.font.get(), window.scale);
  SDL_Renderer* renderer = window.renderer.get();
  for (auto _ : state) {
    window.Clear();
    for (const FlatItem& item : flat.items) {
      const SDL_Color c = item.color;
      if (item.texture) {
        SDL_SetTextureAlphaMod(item.texture, c.a);
        SDL_RenderCopyF(renderer, item.texture, nullptr, &item.rect);
      } else {
        SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer, &item.rect);
      }
    }
    SDL_RenderPresent(renderer);
  }
  state.counters["texts"] = static_cast<double>(flat.textures.size());
  state.counters["fills"] = static_cast<double>(flat.items.size() - flat.textures.size());
}
BENCHMARK(BM_BattleFrame_RawSdl)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

// Resident and peak resident memory of this process, in MiB.
double ResidentMiB(const char* field) {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return 0;
  char line[256];
  double kib = 0;
  const std::string prefix = std::string(field) + ":";
  while (std::fgets(line, sizeof line, status))
    if (std::string(line).rfind(prefix, 0) == 0) kib = std::atof(line + prefix.size());
  std::fclose(status);
  return kib / 1024;
}

// Frames whose floating texts show new numbers all the time (`range(0)` of them change each
// frame). The memory settles within the warm-up minute; the 12000 frames after it (over three
// minutes of play, a few minutes to run) show that it then stays flat, as it did over 100000.
void BM_ChangingTexts(benchmark::State& state) {
  Window window(1280, 720);
  const DataFiles files(DREAMWARD_DATA_DIR);
  Pictures pictures(window.renderer.get(), files);
  Renderer draw(window.renderer.get(), *window.texts, pictures);
  BattleScene scene = BuildBattle();
  long shown = 0;
  auto frame = [&] {
    for (int i = 0; i < state.range(0); ++i, ++shown)
      scene.floating[static_cast<size_t>(shown) % scene.floating.size()]->text = "-" + std::to_string(shown);
    window.Clear();
    draw.Draw(*scene.root, {}, window.scale);
    SDL_RenderPresent(window.renderer.get());
  };
  // A minute of play first: by then the cache is full and the heap has grown to what the churn of
  // texts needs; from there on it must stay flat.
  for (int i = 0; i < 3600; ++i) frame();
  const double before = ResidentMiB("VmRSS");
  for (auto _ : state) frame();
  state.counters["rss_before_MiB"] = before;
  state.counters["rss_after_MiB"] = ResidentMiB("VmRSS");
  state.counters["rss_peak_MiB"] = ResidentMiB("VmHWM");
  state.counters["texts_cached"] = static_cast<double>(window.texts->Count());
  state.counters["texts_shown"] = static_cast<double>(shown);
}
BENCHMARK(BM_ChangingTexts)->Arg(4)->Arg(20)->Iterations(12000)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace dw::bench
