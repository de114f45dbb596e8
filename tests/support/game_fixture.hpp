#pragma once
// The game over the shipped data and a fresh save folder of its own, for tests that drive the game
// screen as a player would. Randomness comes from the seeded source (script it with
// `game.services.random.Script`), time from the screen's clock (`Frame`).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/record.hpp"
#include "game/screens/game.hpp"
#include "game/screens/game_screen.hpp"
#include "game/state/save_and_load.hpp"

namespace dw::testing_support {

class GameFixture : public ::testing::Test {
 protected:
  // The tests play with the simulated advert provider unless they ask for none.
  explicit GameFixture(bool adverts = true)
      : saves_(std::filesystem::temp_directory_path() /
               ("dreamward-game-" + std::to_string(::getpid()) + "-" + std::to_string(++Count()))),
        game_(GameOptions{DREAMWARD_DATA_DIR, {}, saves_, 7, adverts}) {
    // A crashed test of an earlier process with the same number may have left its folder behind.
    std::filesystem::remove_all(saves_);
  }
  ~GameFixture() override {
    game_.Close();
    std::filesystem::remove_all(saves_);
  }
  void SetUp() override {
    std::vector<std::string> problems;
    ASSERT_TRUE(game_.Load(problems)) << problems.front();
  }

  // Writes a save file before the screen opens ("SaveDate.json" or "GlobalDate.json").
  template <class Record> void WriteSave(const char* file, const Record& record) {
    std::string error;
    ASSERT_TRUE(game_.services.saves.Write(file, RecordToJson(record), &error)) << error;
  }
  // Opens the game screen, as entering a mode or continuing a run does.
  GameScreen& OpenGame() {
    game_.Open(ScreenId::Game);
    return Screen();
  }
  GameScreen& Screen() { return *static_cast<GameScreen*>(game_.Current()); }
  Control& Con() { return Screen().Control; }
  void Frame(double seconds) { game_.Frame(seconds); }
  // The node at a driver path on the current screen ("Canvas/A/B", "@Control.Field"); a missing one
  // fails the test and a stand-in comes back.
  Node& At(const std::string& path) {
    std::string error;
    Node* node = game_.Current()->Resolve(path, error);
    EXPECT_NE(node, nullptr) << error;
    static Node missing("missing");
    return node ? *node : missing;
  }
  // A click as the player's touch: refused on a hidden or disabled button.
  void Click(const std::string& path) {
    std::string error;
    EXPECT_TRUE(game_.Current()->Click(At(path), error)) << path << ": " << error;
  }
  // A pointer held down on a node and let go, as on cards and offers.
  void Press(Node& node) {
    std::string error;
    ASSERT_TRUE(Screen().Press(node, error)) << error;
  }
  void Release(Node& node) {
    std::string error;
    ASSERT_TRUE(Screen().Release(node, error)) << error;
  }
  // Runs a binding as a control would ("Control.SickTimePass").
  void Call(const std::string& binding) {
    std::string error;
    ASSERT_TRUE(game_.Current()->operations.Call(binding, error)) << error;
  }

  std::filesystem::path saves_;
  Game game_;

 private:
  static int& Count() {
    static int count = 0;
    return count;
  }
};

}  // namespace dw::testing_support
