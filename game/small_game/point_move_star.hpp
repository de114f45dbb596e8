#pragma once
// What each object of the fly-by strip is: a star that drifts left, the check zone that scores the
// stars it catches, or the end zone that takes the stars nobody caught.
#include "engine/node.hpp"

namespace dw {

class PointGame;

// Speeds are drawn as small fractions (0.02 to 0.05); this many layout units make one. At 60 frames
// a second the slowest star then crosses the strip in about 4.4 s, so even the last one (made at
// 6 s) is caught or through before the game ends at 11 s, and the fastest stays over the check
// zone for a third of a second.
constexpr float kLayoutUnitsPerSpeed = 250;

class PointMoveStar : public Component {
 public:
  PointMoveStar(Node& node, PointGame& game) : GameCon(&game), node_(node) {}

  bool isMove = false;   // a star
  bool isEnd = false;    // the end zone
  bool isCheck = false;  // the check zone
  float MoveSpeed = 0;   // per frame, in the strip's speed units
  PointGame* GameCon;

  // One frame of a star's drift.
  void Move();
  // A zone's answer to `star` entering it: true when the star goes (caught, or through).
  bool Enter(const Node& star);

 private:
  Node& node_;
};

}  // namespace dw
