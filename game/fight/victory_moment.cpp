// The victory moment over the battle field (see victory_moment.hpp).
#include "game/fight/victory_moment.hpp"

#include <string>

#include "engine/node.hpp"
#include "game/content/all_res.hpp"
#include "game/fight/fight_con.hpp"
#include "game/run/control.hpp"

namespace dw {

namespace {

Node* Moment(const FightCon& fight) { return fight.Panel ? fight.Panel->Find("VictoryMoment") : nullptr; }

}  // namespace

void ShowVictoryMoment(FightCon& fight) {
  Node* moment = Moment(fight);
  if (!moment) return;
  // The gold of a victory is the run's gold per battle, paid as the battle is won.
  const int gold = fight.Con.links.res.SaveDate.playerDate.Rob;
  if (Node* line = moment->Find("Gold")) {
    line->text = "+" + std::to_string(gold) + " 金币";
    line->shown = gold > 0;
  }
  moment->shown = true;
  moment->SetTrigger("Show");
}

void EndVictoryMoment(FightCon& fight) {
  if (Node* moment = Moment(fight)) moment->shown = false;
}

}  // namespace dw
