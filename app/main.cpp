// dreamward: one executable for the window, the headless driver and the authors' tools.
#include <malloc.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iostream>
#include <optional>

#include "app/autoplay.hpp"
#include "app/contact_sheet.hpp"
#include "app/data_location.hpp"
#include "app/dialogue_tools.hpp"
#include "app/driver.hpp"
#include "app/options.hpp"
#include "app/window/glyph_check.hpp"
#include "app/window/message_box.hpp"
#include "app/window/pictures.hpp"
#include "app/window/window.hpp"
#include "engine/folder_lock.hpp"
#include "game/content/check/check_content.hpp"
#include "game/screens/game.hpp"

namespace fs = std::filesystem;

namespace {

// What the window's player reads when another copy holds the save folder.
std::string TakenFolderBox(const fs::path& saves) {
  std::error_code ec;
  return "梦境守望已经在运行，另一个窗口正在使用这个存档文件夹：\n" + fs::absolute(saves, ec).string() +
         "\n\n请先关闭那个窗口再启动，以免两边的进度互相覆盖。";
}

int Fail(const std::string& message, int code) {
  std::cerr << "dreamward: " << message << "\n";
  return code;
}

}  // namespace

// The window on `game`, as the command line asks; `ready` waits for the content.
int RunGameWindow(dw::Game& game, const dw::CommandLine& line, std::function<bool()> ready) {
  dw::WindowOptions window;
  window.screen = dw::ScreenNamed(line.screen).value_or(dw::ScreenId::Title);
  window.fullscreen = line.fullscreen;
  window.width = line.windowWidth;
  window.height = line.windowHeight;
  window.screenshot = line.screenshot;
  window.frames = line.screenshot.empty() ? line.frames : std::max(line.frames, 1);
  window.ready = std::move(ready);
  if (!line.script.empty()) {
    window.prepare = [script = line.script](dw::Game& running, const dw::WindowOptions::Screenshot& screenshot) {
      std::ifstream commands(script);
      if (!commands) std::cerr << "dreamward: cannot read the script " << script << "\n";
      dw::RunDriver(running, commands, std::cerr, screenshot);  // the replies go with the other messages
    };
  }
  return dw::RunWindow(game, window);
}

int main(int argc, char** argv) {
  std::string error;
  auto line = dw::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!line) return Fail(error + "\n" + dw::UsageText(), 2);
  using Action = dw::CommandLine::Action;
  // Two threads read the content and the layouts at start: two heaps keep what they read from
  // lying in a heap per thread for the rest of the game (one alone makes them queue for it). The
  // bot's players, one per core, each keep a heap of their own.
  if (line->action != Action::Autoplay) mallopt(M_ARENA_MAX, 2);
  if (line->action == Action::Help) {
    std::cout << dw::UsageText();
    return 0;
  }
  std::string noData;
  const auto data = line->dataDir.empty() ? dw::ShippedData(argv[0], noData) : fs::path(line->dataDir);
  if (line->action == Action::ContactSheet)
    return dw::ContactSheetTool({line->sheetInputs, line->out, line->columns}, std::cout, std::cerr);
  if (line->action == Action::Version) {
    std::cout << "dreamward " << DREAMWARD_VERSION << "\ndata folder: " << (data ? data->string() : "none") << "\n";
    return 0;
  }
  if (!data) return Fail(noData, 1);

  dw::GameOptions options;
  options.data = *data;
  options.mod = line->mod;
  std::string whereSaves;  // said only when no home folder is known
  options.saves = line->saveDir.empty() ? dw::DataDir::DefaultRoot(&whereSaves) : fs::path(line->saveDir);
  if (!whereSaves.empty()) std::cerr << "dreamward: " << whereSaves << "\n";
  options.seed = line->seed;
  options.adverts = line->adverts;
  if (!options.mod.empty() && !fs::is_directory(options.mod)) return Fail("the mod folder " + line->mod + " does not exist", 1);

  if (line->action == Action::ImportDialogues) {
    // Needs nothing of the content, so that it can also mend a broken dialogues file. By default it
    // writes the dialogues file of the mod when there is one, else of the data folder.
    const fs::path out = !line->out.empty() ? fs::path(line->out)
                         : (options.mod.empty() ? options.data : options.mod) / "content" / "dialogues.json";
    return dw::ImportDialoguesTool(line->xlsx, out, std::cout, std::cerr);
  }
  if (line->action == Action::Autoplay) {
    return dw::RunAutoplay(
        dw::AutoplayOptions{options.data, options.mod, line->runs, line->mode, line->pair, line->seed, 0, line->record},
        std::cout, std::cerr);
  }

  // The window and the driver hold the save folder while they run: a second copy on it would write
  // over what this one saves. The tools and the bot's own folders take no lock.
  std::optional<dw::FolderLock> lock;
  if (line->action == Action::Window || line->action == Action::Headless) {
    lock.emplace(options.saves);
    if (lock->state() == dw::FolderLock::State::Busy)
      return line->action == Action::Window ? dw::ShowStartProblem(lock->problem(), TakenFolderBox(options.saves), 1)
                                            : Fail(lock->problem(), 1);
    if (lock->state() == dw::FolderLock::State::Unavailable) std::cerr << "dreamward: " << lock->problem() << "\n";
  }

  dw::Game game(options);
  std::vector<std::string> problems;
  auto report = [&problems](bool loaded) {
    for (const auto& problem : problems) std::cerr << problem << "\n";
    if (!loaded) std::cerr << "dreamward: the game's data is broken (see above); it cannot start\n";
    return loaded;
  };
  if (line->action == Action::Window) {
    // The content is read while the window opens (the game itself waits for it, on this thread):
    // both take about as long, and a player sees the title sooner.
    auto loading = std::async(std::launch::async, [&] { return game.Load(problems); });
    return RunGameWindow(game, *line, [&] {
      const bool ready = report(loading.get());
      if (ready) dw::OfferListedPictures(game.services.content);
      return ready;
    });
  }
  const bool loaded = report(game.Load(problems));
  if (line->action == Action::CheckContent) {
    if (!loaded) return 1;
    // Content that loads is then checked as a whole, for its authors.
    const auto found = dw::CheckContent(game.services.content, game.services.layouts, game.services.files);
    for (const auto& problem : found) std::cerr << problem << "\n";
    return found.empty() ? 0 : 1;
  }
  if (!loaded) return 1;

  switch (line->action) {
    case Action::Headless: {
      if (line->script.empty()) return dw::RunDriver(game, std::cin, std::cout);
      std::ifstream script(line->script);
      if (!script) return Fail("cannot read the script " + line->script, 1);
      return dw::RunDriver(game, script, std::cout);
    }
    case Action::CheckGlyphs:
      return dw::CheckGlyphs(game.services.files, std::cout);
    case Action::DrawPictures:
      return dw::DrawPicturesTool(game.services.content, game.services.files, line->picturesDir, std::cout, std::cerr);
    case Action::ExportDialogues:
      return dw::ExportDialoguesTool(game.services.content.Dialogues, line->xlsx, std::cout, std::cerr);
    default:
      return Fail("this command is not available in this build yet", 1);
  }
}
