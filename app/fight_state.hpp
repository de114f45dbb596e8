#pragma once
// The battle's values as the driver's `state` shows them, under their own names: the player's
// values and states, the counters, the turn's lists, the piles, the slots and the hands (each hand
// card's entry in display order). "null" while no battle is on show.
#include <string>

namespace dw {

class DateScreen;

std::string FightStateJson(DateScreen& screen);

}  // namespace dw
