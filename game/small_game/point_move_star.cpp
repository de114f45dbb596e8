/*
 * Moves the stars and lets a zone decide whether it takes one, with catches scored through the
 * owning PointGame.
 */
#include "game/small_game/point_move_star.hpp"

#include "game/small_game/point_game.hpp"

namespace dw {

namespace {

constexpr int kHit = 2;  // a caught star's score

}  // namespace

void PointMoveStar::Move() {
  // A speed of 0.04 moves the star 10 units each frame.
  if (isMove) node_.rect.x -= MoveSpeed * kLayoutUnitsPerSpeed;
}

bool PointMoveStar::Enter(const Node& star) {
  const PointMoveStar* other = star.Get<PointMoveStar>();
  if (!other || !other->isMove) return false;
  if (isCheck) GameCon->PointAdd(kHit);
  return isCheck || isEnd;
}

}  // namespace dw
