// The two dreams of the dreaming character: entering one, and its upkeep at every turn end until
// the woven layers run out.
#include "engine/node.hpp"
#include "game/fight/fight_con.hpp"
#include "game/fight/fight_reactions.hpp"

namespace dw {

namespace {

constexpr std::string_view kDreamer = "梦行";

// The dream markers of the sides whose character is the dreamer.
void ShowDreamers(FightCon& fight, bool shown) {
  for (auto [side, marker] : {std::pair{"Left", "LeftDream"}, std::pair{"Right", "RightDream"}}) {
    if (reactions::Character(fight, side) != kDreamer) continue;
    if (Node* node = reactions::SpeMarker(fight, marker)) node->shown = shown;
  }
}

}  // namespace

void FightCon::EnterDream(const std::string& Which) {
  if (Which == "杀戮之梦") {
    Special.inKillDream = true;
  } else if (Which == "诅咒之梦") {
    Special.inCurseDream = true;
  } else {
    return reactions::Complain("no dream named \"" + Which + "\"");
  }
  if (Node* effect = reactions::SpeMarker(*this, "EnterDream")) {
    effect->shown = true;
    effect->SetTrigger("Show");
  }
  ShowDreamers(*this, true);
}

void FightCon::DreamUpkeep() {
  if (!reactions::Dreaming(*this)) return;
  PDream -= Special.DreamCost;
  ++Special.DreamCost;
  if (PDream > 0) return;
  Special.inKillDream = Special.inCurseDream = false;
  PDream = 0;
  Special.DreamCost = 6;
  ShowDreamers(*this, false);
}

}  // namespace dw
