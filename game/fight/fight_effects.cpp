// The dispatcher of the battle's moments and the verbs its reaction tables are written in.
#include <algorithm>
#include <iostream>

#include "engine/node.hpp"
#include "engine/random.hpp"
#include "game/content/all_res.hpp"
#include "game/fight/fight_con.hpp"
#include "game/fight/fight_keywords.hpp"
#include "game/fight/fight_reactions.hpp"
#include "game/run/control.hpp"

namespace dw {

namespace reactions {

namespace {

// The gate in front of a row: a row whose holder is None passes without any item, the others only
// while their item is held or active at this moment.
bool Holds(const FightCon& fight, const Reaction& reaction) {
  switch (reaction.holder) {
    case Holder::Relic: return RelicHeld(fight, reaction.item);
    case Holder::Gift: return GiftHeld(fight, reaction.item);
    case Holder::Turn: return TurnActive(fight, reaction.item);
    case Holder::None: break;
  }
  return true;
}

// Rows run in table order and each is tested just before it runs, so a row sees what earlier rows
// changed. A command or act that reaches another moment, as a hit does through PTakeDam, nests a
// whole further pass inside this one.
void Answer(FightCon& fight, std::span<const Reaction> table, const std::string& trigger, const std::string& detail) {
  for (const Reaction& reaction : table) {
    // An empty detail in the row accepts any detail. For a hit of 12, TakeDam sends "造成伤害" with
    // "12": a row without detail answers it, a row with detail "12" does too, one with "8" does
    // not.
    if (reaction.trigger != trigger || (!reaction.detail.empty() && reaction.detail != detail)) continue;
    // The held item first: a row's random test draws only when its item is there.
    if (!Holds(fight, reaction) || (reaction.test && !reaction.test(fight))) continue;
    for (std::string_view command : reaction.commands)
      if (!command.empty()) fight.PValueCon(reaction.announced ? 0 : 1, std::string(command));
    // The act comes after the commands and works on the state they left; the label is queued last.
    if (reaction.act) reaction.act(fight);
    if (!reaction.label.empty()) Label(fight, reaction.label);
  }
}

}  // namespace

bool RelicHeld(const FightCon& fight, std::string_view name) {
  const auto& relics = fight.Con.links.res.SaveDate.RelicHave;
  return std::any_of(relics.begin(), relics.end(), [&](const RelicDate& relic) { return relic.Name == name; });
}

bool GiftHeld(const FightCon& fight, std::string_view name) {
  const auto& gifts = fight.Con.links.res.SaveDate.Gift;
  return std::find(gifts.begin(), gifts.end(), name) != gifts.end();
}

bool TurnActive(const FightCon& fight, std::string_view name) {
  return std::find(fight.RoundEffect.begin(), fight.RoundEffect.end(), name) != fight.RoundEffect.end();
}

bool Dreaming(const FightCon& fight) { return fight.Special.inKillDream || fight.Special.inCurseDream; }

// Read from the name shown on screen. An unknown side or a missing node gives an empty string,
// which matches no named character.
std::string Character(const FightCon& fight, std::string_view side) {
  const Node* name = side == "Left" ? fight.LeftName : side == "Right" ? fight.RightName : nullptr;
  return name ? name->text : std::string();
}

// Range leaves out its upper bound, so the draw is 0 to 9 and 6, 7, 8 and 9 succeed: four times in
// ten.
bool Chance(FightCon& fight) { return fight.Con.links.random.Range(0, 10) > 5; }

void Label(FightCon& fight, std::string_view text) { fight.AddPEffect(std::string(text)); }

void Cleanse(FightCon& fight) {
  fight.PPois = fight.PConfuse = fight.PBurn = fight.PBlood = fight.PDisabled = fight.PFragile = 0;
  fight.Special.MadCount = 0;
}

// The two sides are tested separately: if both show this character, each hand gets the card.
void CardToCharacter(FightCon& fight, const std::string& card, std::string_view character) {
  if (Character(fight, "Left") == character) fight.AddHandLeft(card);
  if (Character(fight, "Right") == character) fight.AddHandRight(card);
}

// Any side other than "Left" means the right hand. The empty check must come before the draw,
// which would otherwise index an empty list.
void KillDreamCardTo(FightCon& fight, std::string_view side) {
  const auto& cards = fight.KillDreamCard;
  if (cards.empty()) return Complain("the killing dream has no cards");
  const std::string& card = cards[static_cast<size_t>(fight.Con.links.random.Range(0, static_cast<int>(cards.size())))];
  side == "Left" ? fight.AddHandLeft(card) : fight.AddHandRight(card);
}

Node* SpeMarker(const FightCon& fight, std::string_view name) {
  Node* layer = fight.Effect ? fight.Effect->Find("SpeEffect") : nullptr;
  return layer ? layer->Find(name) : nullptr;
}

void Complain(const std::string& message) { std::cerr << "dreamward: " << message << "\n"; }

}  // namespace reactions

// The play table finishes before the turn table starts, so turn reactions see what the play
// reactions did.
void FightCon::EffectDo(const std::string& Condition, const std::string& Des) {
  reactions::Answer(*this, reactions::PlayReactions(), Condition, Des);
  reactions::Answer(*this, reactions::TurnReactions(), Condition, Des);
}

void FightCon::AddPEffect(const std::string& Des) {
  EffectDate label;
  label.Des = Des;
  PEffectWait.push_back(std::move(label));
}

namespace fight_keywords {

// The first word is listed apart from the tables; the rest follow in table order, each once
// however many rows share it.
std::vector<std::string_view> TurnEffects() {
  std::vector<std::string_view> words = {kKeepTempAttributes};
  for (auto table : {reactions::PlayReactions(), reactions::TurnReactions()})
    for (const reactions::Reaction& reaction : table)
      if (reaction.holder == reactions::Holder::Turn && std::find(words.begin(), words.end(), reaction.item) == words.end())
        words.push_back(reaction.item);
  return words;
}

}  // namespace fight_keywords

}  // namespace dw
