#pragma once
// The stop game "停下": a bar runs from a random start, one step a frame, round and round; stopping
// it pays the amount, twice over when the bar stands in its top fifth.
#include <string>

#include "engine/clock.hpp"
#include "game/small_game/small_game.hpp"

namespace dw {

class Node;
class Operations;
class Screen;

// `Point` is the amount at stake.
class StopGame : public SmallGame {
 public:
  using SmallGame::SmallGame;

  // Finds its elements under the game's panel `game` and registers "StopGame.StopNow".
  void Bind(Screen& screen, Node& game, Operations& operations);

  // Starts the bar for the value `Which` and the amount `How`.
  void GameLoad(const std::string& Which, int How);
  // The stop button: ends the game and pays.
  void StopNow();
  // Ends the game without paying (the player leaves, or another game loads).
  void End();

  Node* slide = nullptr;   // the running bar
  Node* needle = nullptr;  // the painted marker over the bar's knob, moved with its value

 private:
  void Run();         // one frame of the bar
  void ShowNeedle();  // puts the marker where the bar's value is
  Node* StopBtn = nullptr;
  Node* Prize = nullptr;  // tells what is at stake
  Clock::Handle running_ = 0;
};

}  // namespace dw
