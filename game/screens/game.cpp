#include "game/screens/game.hpp"

#include <future>

#include "engine/tween.hpp"
#include "game/screens/game_screen.hpp"
#include "game/screens/title_screen.hpp"
#include "game/state/save_and_load.hpp"

namespace dw {

Game::Game(const GameOptions& options)
    : services(DataFiles(options.data, options.mod), DataDir(options.saves), options.seed) {
  services.requestSwitch = [this](ScreenId id) { pending_ = id; };
  services.adverts = options.adverts;
}

std::unique_ptr<DateScreen> Game::Build(ScreenId id) {
  if (id == ScreenId::Title) return std::make_unique<TitleScreen>(services);
  return std::make_unique<GameScreen>(services);
}

bool Game::Load(std::vector<std::string>& problems) {
  const size_t before = problems.size();
  services.saves.RemoveStaleTemps(kSaveFiles);  // what a killed session was writing is not a save
  // The layouts are read while the content is.
  auto layouts = std::async(std::launch::async, [this] {
    std::vector<std::string> found;
    const bool read = services.layouts.Load(services.files, {LayoutOf(ScreenId::Title), LayoutOf(ScreenId::Game)}, found);
    return std::pair{read, std::move(found)};
  });
  LoadContent(services.files, services.content, problems);
  auto [read, found] = layouts.get();
  problems.insert(problems.end(), found.begin(), found.end());
  if (!read) return false;
  for (ScreenId id : {ScreenId::Title, ScreenId::Game}) {
    const std::string file = LayoutOf(id);
    auto screen = Build(id);
    for (const auto& problem : screen->Problems()) problems.push_back("data/layouts/" + file + ".json: " + problem);
    // Every control must call an operation the screen has.
    std::vector<const Node*> stack = {&screen->Root()};
    while (!stack.empty()) {
      const Node* node = stack.back();
      stack.pop_back();
      std::string error;
      if (!node->binding.empty() && !screen->operations.Valid(node->binding, error))
        problems.push_back("data/layouts/" + file + ".json: " + node->name + ": " + error);
      for (const auto& child : node->Children()) stack.push_back(child.get());
    }
  }
  return problems.size() == before;
}

void Game::Open(ScreenId id) {
  pending_.reset();
  screen_.reset();  // the old screen and everything on it go before the new one is built
  screen_ = Build(id);
  screen_->Persist.FinishSettlement();  // a settlement a kill cut short is done before anything reads the run
  screen_->Start();
}

void Game::Frame(double seconds) {
  if (screen_) {
    screen_->clock.Advance(seconds);
    AdvanceTweens(screen_->Root(), screen_->clock.FrameTime(), services.layouts.DefaultAnims());
  }
  Settle();
}

void Game::Settle() {
  while (pending_) Open(*pending_);  // a screen's start may itself ask for another
}

}  // namespace dw
