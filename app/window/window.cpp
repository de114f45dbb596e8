#include "app/window/window.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <iostream>
#include <optional>

#include "app/art/app_icon.hpp"
#include "app/art/surface.hpp"
#include "app/window/battle_keys.hpp"
#include "app/window/dialogue_keys.hpp"
#include "app/window/escape.hpp"
#include "app/window/font_choice.hpp"
#include "app/window/font_file.hpp"
#include "app/window/image_library.hpp"
#include "app/window/input.hpp"
#include "app/window/renderer.hpp"
#include "app/window/sdl_handles.hpp"
#include "app/window/shapes.hpp"
#include "app/window/window_settings.hpp"
#include "app/sound/late_audio.hpp"
#include "app/sound/mixer_audio.hpp"
#include "game/screens/game.hpp"

namespace dw {

namespace {

constexpr double kFrameTime = 1.0 / 60;  // each frame of a counted run (the same picture every time), and the pace without vsync
constexpr double kLongestFrame = 0.1;        // after a stall the game steps on, it does not leap
constexpr int kWindowIconSize = 64;         // what task bars scale down from

int Fail(const std::string& message) {
  std::cerr << "dreamward: " << message << "\n";
  return 1;
}

int NoDisplay(const std::string& why) {
  return Fail("cannot open a window: " + why + ". Is there a display? Without one, the game runs with --headless.");
}

// Without a display SDL falls back to drivers that draw nowhere; those serve only whoever names
// them (SDL_VIDEODRIVER=dummy for tests and screenshots).
bool DrawsNowhereUnasked() {
  const char* current = SDL_GetCurrentVideoDriver();
  const std::string driver = current ? current : "";
  if (driver != "offscreen" && driver != "dummy") return false;
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  return !asked || std::string(asked).find(driver) == std::string::npos;
}

// SDL and its libraries, shut down on every way out.
struct Libraries {
  bool video = false, ttf = false;
  ~Libraries() {
    if (ttf) TTF_Quit();
    if (video) SDL_Quit();
  }
};

// The room the display leaves a window; nothing when it is not known.
std::optional<WindowSize> DisplayRoom() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return std::nullopt;
  return WindowSize{usable.w, usable.h};
}

// The window's size when neither the command line nor the save folder gives one.
WindowSize DefaultSize(const WindowOptions& options, const std::optional<WindowSize>& room) {
  if (!options.screenshot.empty()) return {kCanvasWidth, kCanvasHeight};
  if (!room) return {1280, 720};
  // The largest 16:9 window within 85% of the display, and no larger than the canvas.
  const int width = std::min({kCanvasWidth, room->w * 85 / 100, room->h * 85 / 100 * 16 / 9});
  return {width, width * 9 / 16};
}

// How the window opens: as the command line asks, else as the player's settings keep it.
WindowSettings Opening(const WindowOptions& options, const SettingsDate& kept) {
  const auto room = DisplayRoom();
  return OpeningSettings({options.fullscreen, {options.width, options.height}}, kept, DefaultSize(options, room),
                         room.value_or(WindowSize{kMaxWindowSide, kMaxWindowSide}));
}

// Output pixels per layout unit.
float OutputScale(SDL_Renderer* renderer) {
  int w = kCanvasWidth, h = kCanvasHeight;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  return std::min(static_cast<float>(w) / kCanvasWidth, static_cast<float>(h) / kCanvasHeight);
}

// Saves what has been drawn, letterbox included. Called before presenting: after it the back
// buffer's contents are undefined.
bool SaveScreenshot(SDL_Renderer* renderer, const std::string& file, std::string& error) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  // With a logical size SDL reads only the letterboxed viewport; without one, the whole output.
  SDL_RenderSetLogicalSize(renderer, 0, 0);
  const bool read = surface && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) == 0;
  SDL_RenderSetLogicalSize(renderer, kCanvasWidth, kCanvasHeight);
  const ImageLibrary* images = Images();
  if (!images) {
    error = "cannot save the screenshot " + file + ": SDL_image is not installed";
    return false;
  }
  if (!read || images->SavePNG(surface.get(), file.c_str()) != 0) {
    error = "cannot save the screenshot " + file + ": " + SDL_GetError();
    return false;
  }
  return true;
}

void ToggleFullscreen(SDL_Window* window, WindowKeeper& kept) {
  const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
  if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return;
  kept.SetFullscreen(!full);
  // Back in a window, the size it had: without a window manager SDL would keep the display's.
  if (full) SDL_SetWindowSize(window, kept.Windowed().w, kept.Windowed().h);
}

// A window of `size` in the middle of the display, out of full screen.
void ResizeWindow(SDL_Window* window, WindowKeeper& kept, WindowSize size) {
  if (kept.Fullscreen()) ToggleFullscreen(window, kept);
  SDL_SetWindowSize(window, size.w, size.h);
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  kept.Resized(size);
}

// What the settings panel may do to `window`.
WindowControl ControlOf(SDL_Window* window, WindowKeeper& kept) {
  WindowControl control;
  control.toggleFullscreen = [window, &kept] { ToggleFullscreen(window, kept); };
  control.fullscreen = [&kept] { return kept.Fullscreen(); };
  control.size = [&kept] { return kept.Windowed(); };
  control.resize = [window, &kept](WindowSize size) { ResizeWindow(window, kept, size); };
  control.sizes = WindowSizesWithin(DisplayRoom().value_or(WindowSize{kCanvasWidth, kCanvasHeight}));
  return control;
}

// Tells the player on the screen, or on standard error once the screens are gone.
void NotifyPlayer(Game& game, const std::string& message) {
  if (DateScreen* screen = game.Current()) screen->Notify(message);
  else std::cerr << "dreamward: " << message << "\n";
}

}  // namespace

int RunWindow(Game& game, const WindowOptions& options) {
  Libraries libraries;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return NoDisplay(SDL_GetError());
  libraries.video = true;
  if (DrawsNowhereUnasked()) return NoDisplay("no display was found");

  if (TTF_Init() != 0) return Fail(std::string("cannot start the text renderer: ") + TTF_GetError());
  libraries.ttf = true;
  std::string error;
  const auto face = ChooseChineseFont(game.services.saves, error);
  if (!face) return Fail(error);
  const FontHandle font = OpenFont(*face, error);
  if (!font) return Fail(error);

  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // smooth pictures at any window size
  // A screenshot neither reads nor keeps the player's settings: it shows what its command line asks,
  // the same on every machine.
  const bool keeping = options.screenshot.empty();
  std::string settingsNotice;
  const WindowSettings opening =
      Opening(options, keeping ? game.services.settings.Read(game.services.saves, settingsNotice) : SettingsDate{});
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (opening.Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  WindowHandle window(
      SDL_CreateWindow("dreamward", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opening.Width, opening.Height, flags));
  if (!window) return NoDisplay(SDL_GetError());
  SDL_SetWindowMinimumSize(window.get(), kMinWindowWidth, kMinWindowHeight);
  // The task bar shows the game's own icon, the one the menu entry shows.
  if (SurfaceHandle icon(art::NewSurface(art::PaintAppIcon(kWindowIconSize))); icon) SDL_SetWindowIcon(window.get(), icon.get());
  WindowKeeper windowKept(game.services.settings, opening);
  RendererHandle renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
  if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, 0));
  if (!renderer) return Fail(std::string("cannot draw in the window: ") + SDL_GetError());
  SDL_RenderSetLogicalSize(renderer.get(), kCanvasWidth, kCanvasHeight);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer.get(), &info);
  const bool vsync = info.flags & SDL_RENDERER_PRESENTVSYNC;

  if (options.ready && !options.ready()) return 1;

  TextCache texts(renderer.get(), font.get());
  Pictures pictures(renderer.get(), game.services.files);
  Renderer draw(renderer.get(), texts, pictures);
  PointerInput pointer;

  // While the window is open the game sounds through the mixer, can go fullscreen and keeps the
  // player's settings (once the content is read: the game reads them while it checks its screens);
  // on the way out the settings are written, the screens go, then what they used. The mixer is
  // opened once the first frame is on screen: loading it takes longer than everything before that frame.
  struct WindowServices {
    Game& game;
    LateAudio* audio;
    WindowServices(Game& g, SDL_Window* window, WindowKeeper& windowKept, bool keeping) : game(g) {
      auto late = std::make_unique<LateAudio>();
      audio = late.get();
      game.services.audio = std::move(late);
      game.services.window = ControlOf(window, windowKept);
      if (keeping) game.services.settings.Keep([&game = game](const std::string& message) { NotifyPlayer(game, message); });
    }
    ~WindowServices() {
      game.services.settings.StopKeeping();
      game.Close();
      game.services.audio = std::make_unique<SilentAudio>();
      game.services.window = {};
    }
  } windowServices(game, window.get(), windowKept, keeping);

  game.Open(options.screen);
  if (!settingsNotice.empty()) NotifyPlayer(game, settingsNotice);
  // The letterbox, then the screen with the texts at the player's size.
  const auto drawFrame = [&](const PointerLook& look) {
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer.get());
    draw.SetTextScale(static_cast<float>(game.services.settings.values.TextScale) / 100);
    draw.Draw(game.Current()->Root(), look, OutputScale(renderer.get()));
  };
  const WindowOptions::Screenshot screenshot = [&](const std::string& name, std::string& why) {
    drawFrame({});
    return SaveScreenshot(renderer.get(), name + ".png", why);
  };
  if (options.prepare) options.prepare(game, screenshot);
  const bool scripted = options.frames > 0;
  const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  for (int frame = 1;; ++frame) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) return 0;
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        windowKept.Resized({event.window.data1, event.window.data2});
      if (event.type == SDL_KEYDOWN && !event.key.repeat) {
        if (event.key.keysym.sym == SDLK_F11) ToggleFullscreen(window.get(), windowKept);
        else if (event.key.keysym.sym == SDLK_ESCAPE) BackOut(*game.Current());
        else if (!HandleDialogueKey(event.key, *game.Current())) HandleBattleKey(event.key, *game.Current());
      } else if (event.type == SDL_MOUSEWHEEL) {
        HandleDialogueWheel(event.wheel, *game.Current());
      } else {
        pointer.Handle(event, *game.Current());
      }
      game.Settle();  // a click may switch screens; the next event goes to the new one
    }

    const Uint64 now = SDL_GetPerformanceCounter();
    const double elapsed = static_cast<double>(now - last) / static_cast<double>(ticksPerSecond);
    last = now;
    game.Frame(scripted ? kFrameTime : std::min(elapsed, kLongestFrame));
    pointer.Refresh(*game.Current());
    ShowBattleKeys(*game.Current());
    game.services.settings.Pass(elapsed);

    drawFrame(pointer.Look());
    const bool done = scripted && frame >= options.frames;
    if (done && !options.screenshot.empty() && !SaveScreenshot(renderer.get(), options.screenshot, error))
      return Fail(error);
    SDL_RenderPresent(renderer.get());
    if (done) return 0;
    if (!windowServices.audio->Attached()) windowServices.audio->Attach(std::make_unique<MixerAudio>(game.services.files));
    if (!vsync && !scripted) {  // without vsync, keep to about 60 frames a second instead of spinning
      const double busy = static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(ticksPerSecond);
      SDL_Delay(static_cast<Uint32>(std::max(0.0, (kFrameTime - busy) * 1000)));
    }
  }
}

}  // namespace dw
