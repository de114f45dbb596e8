#pragma once
// The game over the shipped data in a save folder of its own, on the game screen, for benchmarks
// that drive a run or a battle headless. The folder goes with it.
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/screens/game.hpp"
#include "game/screens/game_screen.hpp"

namespace dw::bench {

class GameOnScreen {
 public:
  GameOnScreen()
      : saves_(std::filesystem::temp_directory_path() / ("dreamward-bench-" + std::to_string(::getpid()))),
        game(GameOptions{DREAMWARD_DATA_DIR, {}, saves_, 1}) {
    std::vector<std::string> problems;
    if (!game.Load(problems)) throw std::runtime_error(problems.front());
    game.Open(ScreenId::Game);
  }
  ~GameOnScreen() {
    game.Close();
    std::filesystem::remove_all(saves_);
  }
  GameOnScreen(const GameOnScreen&) = delete;
  GameOnScreen& operator=(const GameOnScreen&) = delete;

  GameScreen& Screen() { return *static_cast<GameScreen*>(game.Current()); }

 private:
  std::filesystem::path saves_;  // declared first: made before the game, removed after it

 public:
  Game game;
};

}  // namespace dw::bench
