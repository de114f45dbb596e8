/*
 * Moves a thrown battle object toward its landing point and, when its time is up, replaces it with
 * an effect and a text. The constructor starts both a per-frame flight and a one-shot landing.
 * Until TakePos is called the landing point is the object's own start, so it stays where it is and
 * lands with an empty text.
 */
#include "game/fight/bullet.hpp"

#include <cmath>

#include "engine/des_self.hpp"
#include "engine/layouts.hpp"
#include "engine/random.hpp"

namespace dw {

namespace {

constexpr float kStep = 1.1f * kPlaceUnit;  // the most a thrown object moves in one frame
constexpr float kAfterLife = 1.2f;          // how long what it leaves behind stays

}  // namespace

Bullet::Bullet(Node& node, Clock& clock, const Layouts& layouts, Random& random, Node& holder, float Time_)
    : Time(Time_), Pos{node.rect.x, node.rect.y}, node_(node), clock_(clock), layouts_(layouts), random_(random), holder_(holder) {
  flight_ = clock_.EachFrame([this](float) { Fly(); });
  landing_ = clock_.After(Time, [this] { Land(); });
}

Bullet::~Bullet() {
  clock_.Cancel(flight_);
  clock_.Cancel(landing_);
}

void Bullet::TakePos(Vec2 TarPos, const std::string& Effect) {
  const float dx = random_.RangeF(-1, 1), dy = random_.RangeF(-1, 1);
  Pos = {TarPos.x + dx * kPlaceUnit, TarPos.y + dy * kPlaceUnit};
  Des = Effect;
}

void Bullet::Fly() {
  const float dx = Pos.x - node_.rect.x, dy = Pos.y - node_.rect.y;
  const float distance = std::hypot(dx, dy);
  // Snapping within one step prevents overshoot and keeps a distance of 0 from reaching the
  // divisions below. A step is 118.8 units, so a flight of 300 leaves 181.2, then 62.4, and
  // arrives on the third frame.
  if (distance < kStep) {
    node_.rect.x = Pos.x;
    node_.rect.y = Pos.y;
    return;
  }
  node_.rect.x += dx / distance * kStep;
  node_.rect.y += dy / distance * kStep;
}

void Bullet::Land() {
  const Vec2 at{node_.rect.x, node_.rect.y};
  if (Node* effect = layouts_.Instantiate(DeadCreat, holder_)) {
    effect->rect.x = at.x;
    effect->rect.y = at.y;
    DesSelf::Attach(*effect, clock_, kAfterLife);
  }
  if (ShowText) {
    ShowText(Des);
  } else if (Node* text = layouts_.Instantiate(TextCreat, holder_)) {
    text->rect.x = at.x;
    text->rect.y = at.y;
    if (Node* body = text->Child(0); body && body->Child(0)) body->Child(0)->text = Des;
    DesSelf::Attach(*text, clock_, kAfterLife);
  }
  // The object goes last: this removes the Bullet itself.
  if (Node* parent = node_.Parent()) parent->Remove(&node_);
}

}  // namespace dw
