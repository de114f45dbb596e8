#pragma once
// What both mini-games hold: the value at stake, the score or amount, the result panel and its text,
// and what a finished game pays.
#include <string>

namespace dw {

class Control;
class Node;
class Screen;

class SmallGame {
 public:
  explicit SmallGame(Control& con) : Con(con) {}
  SmallGame(const SmallGame&) = delete;
  SmallGame& operator=(const SmallGame&) = delete;

  std::string TarValue;  // the value rewarded
  int Point = 0;         // the score, or the amount at stake
  Node* Reward = nullptr;   // the result panel
  Node* MuchGet = nullptr;  // the result text
  Control& Con;

 protected:
  // Finds the result panel "Reward" and its text under the game's panel, exposed as "NAME.Reward" and
  // "NAME.MuchGet".
  void BindResult(Screen& screen, Node& game, const std::string& name);
  // A new game for the value `Which` at `point`: the result panel hides.
  void Begin(const std::string& Which, int point);
  // "力量", "敏捷", "智力" or "生命" receive `gain` (a negative one is a loss) and `MuchGet` shows
  // "你获得了[VALUE]" + gain + "点的奖励"; any other value gets nothing and `MuchGet` keeps its text.
  // `Reward` is shown either way.
  void Pay(int gain);
  // `TarValue` is one of the four values a game pays in.
  bool Pays() const;
};

}  // namespace dw
