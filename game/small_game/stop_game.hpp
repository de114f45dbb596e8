#pragma once
// The stop game "停下": a bar runs from a random start, one step a frame, round and round; stopping
// it pays the amount, twice over when the bar stands in its top fifth.
#include <string>

#include "engine/clock.hpp"

namespace dw {

class Control;
class Node;
class Operations;
class Screen;

class StopGame {
 public:
  explicit StopGame(Control& con) : Con(con) {}
  StopGame(const StopGame&) = delete;
  StopGame& operator=(const StopGame&) = delete;

  // Finds its elements under the game's panel `game` and registers "StopGame.StopNow".
  void Bind(Screen& screen, Node& game, Operations& operations);

  // Starts the bar for the value `Which` and the amount `How`.
  void GameLoad(const std::string& Which, int How);
  // The stop button: ends the game and pays.
  void StopNow();
  // Ends the game without paying (the player leaves, or another game loads).
  void End();

  std::string TarValue;  // the value rewarded
  int Point = 0;         // the amount
  Node* slide = nullptr;    // the running bar
  Node* Reward = nullptr;   // the result panel
  Node* MuchGet = nullptr;  // the result text
  Control& Con;

 private:
  void Run();  // one frame of the bar
  Node* StopBtn = nullptr;
  Node* Prize = nullptr;  // tells what is at stake
  Clock::Handle running_ = 0;
};

}  // namespace dw
