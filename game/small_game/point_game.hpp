#pragma once
// The fly-by game "飞掠": five stars drift across a strip; each tap costs a point and opens the
// check zone for a moment, and a star caught in it scores two. At 11 s the score pays twice over.
#include <string>
#include <vector>

#include "engine/clock.hpp"
#include "game/small_game/small_game.hpp"
#include "game/small_game/trigger_area.hpp"

namespace dw {

class Node;
class Operations;
class Screen;

// `Point` is the score.
class PointGame : public SmallGame {
 public:
  using SmallGame::SmallGame;

  // Finds its elements under the game's panel `game` and registers "PointGame.Check" and
  // "PointGame.PointAdd N".
  void Bind(Screen& screen, Node& game, Operations& operations);

  // Starts the game for the value `Which`; `How` is not used (the score decides the gain).
  void GameLoad(const std::string& Which, int How);
  // The tap button.
  void Check();
  // Adds to the score as a caught star does; a negative score starts again from `Add`.
  void PointAdd(int Add);
  // Ends the game without paying (the player leaves, or another game loads).
  void End();

  const Node* NewSlash = nullptr;  // the star template
  TriggerArea Coll{nullptr, false};  // the check zone's, on for a moment after each tap
  Node* PointShow = nullptr;         // the score text
  Node* BornPos = nullptr;           // where stars appear
  Node* TimeShow = nullptr;          // the seconds left, over the strip
  Node* TimeBar = nullptr;           // the same as a bar that runs down
  Node* ScoreShow = nullptr;         // the score, on show from the start

 private:
  void MakeStar();
  void Run(float frameTime);  // one frame: the stars drift and the zones take what enters them
  void Finish();
  void ShowPoint();
  // The seconds left at `now` and the score, from the game's own clock and score.
  void ShowHud(double now);
  Node* Stars = nullptr;  // holds the stars in flight
  Node* CheckBtn = nullptr;
  TriggerArea end_;  // the end zone's, always on
  std::vector<Clock::Handle> timers_;
  Clock::Handle running_ = 0, closing_ = 0;
  double startedAt_ = 0;
};

}  // namespace dw
