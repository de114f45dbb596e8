#pragma once
// A thrown object of the battle: it flies straight at its landing point and, `Time` seconds after it
// is made, lands wherever it is then: the effect `DeadCreat` and the floating text `TextCreat`
// (showing `Des`) appear there, or the text goes to `ShowText`, and the object goes.
#include <functional>
#include <string>

#include "engine/clock.hpp"
#include "engine/node.hpp"
#include "engine/vec2.hpp"

namespace dw {

class Layouts;
class Random;

// Battle effects scatter and fly in place units of a tenth of the screen's height.
constexpr float kPlaceUnit = 108;

class Bullet : public Component {
 public:
  // `node` is the object, a child of `holder` (the battle's "Timely", spanning the screen), where
  // positions are the node's own rect and its landing effects are made.
  Bullet(Node& node, Clock& clock, const Layouts& layouts, Random& random, Node& holder, float Time);
  ~Bullet() override;
  Bullet(const Bullet&) = delete;
  Bullet& operator=(const Bullet&) = delete;

  float Time;
  std::string Des;
  Vec2 Pos;
  std::string DeadCreat = "Hit";
  std::string TextCreat = "EffectPre";
  // Set: the landing hands `Des` to it instead of making `TextCreat` where the object lands.
  std::function<void(const std::string&)> ShowText;

  // The landing point is `TarPos` (in the holder) scattered by up to one place unit each way.
  void TakePos(Vec2 TarPos, const std::string& Effect);

 private:
  void Fly();
  void Land();
  Node& node_;
  Clock& clock_;
  const Layouts& layouts_;
  Random& random_;
  Node& holder_;
  Clock::Handle flight_ = 0, landing_ = 0;
};

}  // namespace dw
