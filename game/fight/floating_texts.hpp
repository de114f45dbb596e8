#pragma once
// The battle's floating texts (hits, armour, states, labels). Each place of the battle stacks its
// texts in lanes one above the other, inside the free part of its figure, so texts shown together
// never cover one another nor the figure's life number. A text pops in, stays still, fades and
// goes; the next hand's deal takes every text of the turn before off the screen.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clock.hpp"
#include "engine/node.hpp"

namespace dw {

class Layouts;

// Where the texts of a place may stand: the band between `bottom` and `top`, relative to the
// place's centre (layout units, y up): above an enemy's life bar and below its intent, over an
// ally's picture, over the player's portraits.
struct TextArea {
  float bottom = 0, top = 0;
};

// The centres of the lanes of `area` for texts `height` tall, in the order they are taken: the
// middle of the band first, then outwards.
std::vector<float> Lanes(const TextArea& area, float height);

class FloatingText : public Component {
 public:
  struct Times {
    float seen;  // how long it shows
    float life;  // when its node goes, hidden since the end of `seen`
  };
  // Shows `text` (made from the template "EffectPre", coloured by its kind) under `place`, named
  // `Pos`, in the first free lane of its band, `lean` units off the middle; with every lane taken
  // the oldest text shown makes room. An empty text is made but never shown.
  static Node* Show(Node& place, std::string_view Pos, const std::string& text, float lean, Times times, Clock& clock,
                    const Layouts& layouts);
  // Every floating text under `place` is hidden now (each node still goes at the end of its life).
  static void ClearAt(Node& place);
  ~FloatingText() override;
  FloatingText(const FloatingText&) = delete;
  FloatingText& operator=(const FloatingText&) = delete;

 private:
  FloatingText(Clock& clock, size_t lane, double shown) : clock_(clock), lane_(lane), shown_(shown) {}
  Clock& clock_;
  size_t lane_;
  double shown_;
  Clock::Handle frames_ = 0, end_ = 0;
};

// What the battle keeps of its floating texts across the turn: when the coming hand is dealt, and
// how many records at the front of each queue (enemy slots 0 to 2, then the player) were queued
// before the last deal, in the turn it opened. The pump still takes those at its pace, but they
// show no text.
struct TextTurn {
  static constexpr size_t kPlayerQueue = 3;
  double dealAt = -1;  // on the battle's clock; below now: no deal is coming
  int round = 0;       // the player turn the last deal opened; another battle's turns never match
  std::array<size_t, 4> stale = {};
  // The pump takes the first of the `queued` records of queue `which` in player turn `now`: true
  // when it is stale.
  bool TakeStale(size_t which, size_t queued, int now);
  // How long a text shown `now` may be seen, at most `seen`.
  float SeenAt(double now, float seen) const;
};

}  // namespace dw
