#pragma once
// The battle controller. For now the battle screen shows the three enemies and lets the player
// decide the battle's outcome; the battle rules replace that with the real fight, keeping
// FightLoad, Victory and Lose as the run flow's way in and out.
#include <array>
#include <string>

namespace dw {

class Control;
class Node;
class Operations;
class Screen;

class FightCon {
 public:
  explicit FightCon(Control& con) : Con(con) {}
  // Finds its elements under `canvas` and registers its operations.
  void Bind(Screen& screen, Node& canvas, Operations& operations);

  // Resets the battle and places the three enemies (an empty name leaves its slot empty).
  void FightLoad(const std::string& EnemyLeft, const std::string& Boss, const std::string& EnemyRight);
  // The main enemy is beaten: the gold of a victory, the reward, the count of battles won.
  void Victory();
  // The player falls: the killer is recorded and the game screen reloads from the last run file.
  void Lose();

  Control& Con;
  std::array<std::string, 3> Enemys;  // left, middle (the main enemy), right

 private:
  Node* panel_ = nullptr;
  std::array<Node*, 3> names_ = {};
};

}  // namespace dw
