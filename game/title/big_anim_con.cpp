/*
 * Show reads the saved state first, then leaves the animation to a repeating clock task calling
 * Play, with last_ carrying the previous trigger between calls.
 */
#include "game/title/big_anim_con.hpp"

#include "engine/clock.hpp"
#include "engine/node.hpp"
#include "engine/random.hpp"
#include "game/state/save_and_load.hpp"

namespace dw {

BigAnimCon::BigAnimCon(Node& anim, Node& loadGame, Clock& clock, Random& random, SaveAndLoad& persist)
    : anim_(anim), loadGame_(loadGame), clock_(clock), random_(random), persist_(persist) {}

void BigAnimCon::Show() {
  persist_.LoadGlobal();
  loadGame_.interactable = persist_.HasRun();
  const int every = random_.Range(6, 12);
  clock_.Every(2, every, [this] { Play(); });
}

void BigAnimCon::Play() {
  std::string trigger;
  // Ten draws bound the loop; should all of them equal last_, the repeat is played.
  for (int tries = 0; tries < 10; ++tries) {
    trigger = std::to_string(random_.Range(0, 5));
    if (trigger != last_) break;
  }
  last_ = trigger;
  anim_.SetTrigger(trigger);
}

}  // namespace dw
