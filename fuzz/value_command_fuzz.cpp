// Any text given to the run's and the battle's value commands changes a value or does nothing; none
// crashes. The first byte picks the interpreter (the run's, the battle's player or enemy command);
// the game stays open across inputs and starts afresh now and then, so values cannot grow forever.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/fight/fight_con.hpp"
#include "game/screens/game.hpp"
#include "game/screens/game_screen.hpp"

namespace {

constexpr int kInputsPerGame = 500;

struct OpenGame {
  OpenGame()
      : saves(std::filesystem::temp_directory_path() / ("dreamward-fuzz-" + std::to_string(::getpid()))),
        game(dw::GameOptions{DREAMWARD_DATA_DIR, {}, saves, 1}) {
    std::vector<std::string> problems;
    if (!game.Load(problems)) std::abort();
  }
  std::filesystem::path saves;
  dw::Game game;
  int inputs = kInputsPerGame;

  dw::GameScreen& Screen() {
    if (inputs++ >= kInputsPerGame) {
      inputs = 0;
      game.Open(dw::ScreenId::Game);
      static_cast<dw::GameScreen&>(*game.Current()).Control.EnterFight("1/失控的护工/1");
    }
    return static_cast<dw::GameScreen&>(*game.Current());
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static OpenGame open;
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  dw::GameScreen& screen = open.Screen();
  switch (data[0] % 4) {
    case 0: screen.Control.ValueCon(text); break;
    case 1: screen.FightCon.PValueCon(0, text); break;
    case 2: screen.FightCon.PValueCon(1, text); break;
    default: screen.FightCon.ValueCon(data[0] / 4 % 3, text); break;
  }
  open.game.Settle();
  return 0;
}
