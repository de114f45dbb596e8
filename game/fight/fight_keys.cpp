// Playing by the driver's command and from the keyboard: both play a card the way a drag over an
// enemy and a release there do, so a card plays, or fails to, exactly as under the pointer.
#include <array>
#include <string>
#include <vector>

#include "engine/node.hpp"
#include "engine/screen.hpp"
#include "game/fight/card.hpp"
#include "game/fight/fight_con.hpp"
#include "game/run/control.hpp"

namespace dw {

namespace {

constexpr int kSlots = 3;
constexpr size_t kNumberKeys = 10;  // 1 to 9, then 0

// The name of the number key that plays card `n` (from 0).
std::string KeyName(size_t n) { return std::to_string((n + 1) % kNumberKeys); }

// The battle's own panels that lie over the field while shown: descriptions, relics, props and
// the tutorial.
constexpr std::array<const char*, 6> kCoveringPanels = {"CardDes", "CharDes", "OtherDes", "RelicCheck", "PropTran", "TeachPanel"};

// Something drawn after `node` that covers its parent whole: a panel of the screen over the
// battle (a reward, a browser, a dialogue). A node seen only while it animates (the screen's
// transition) hides nothing at rest.
bool CoveredFromAbove(const Node& node) {
  for (const Node* at = &node; const Node* parent = at->Parent(); at = parent) {
    for (size_t i = at->SiblingIndex() + 1; i < parent->ChildCount(); ++i) {
      const Node& later = *parent->Child(i);
      if (later.shown && !later.hiddenAtRest && later.rect.w >= parent->rect.w && later.rect.h >= parent->rect.h) return true;
    }
  }
  return false;
}

Node* Figure(const FightCon& fight, int slot) {
  Node* anchor = fight.Enemys[static_cast<size_t>(slot)];
  return anchor ? anchor->Find("EnemyPre") : nullptr;
}

// The figure's state "isTarget" marks the enemy aimed at: it lives and dies with the figure, so a
// figure made since (a new battle, an enemy summoned into the slot) is not taken for the one chosen.
bool Aimed(const FightCon& fight, int slot) {
  const Node* figure = Figure(fight, slot);
  if (!figure) return false;
  const auto state = figure->states.find("isTarget");
  return state != figure->states.end() && state->second;
}

bool Living(const FightCon& fight, int slot) {
  const XEnemyDate& enemy = fight.Enemy[static_cast<size_t>(slot)];
  return !enemy.Name.empty() && enemy.Blood > 0;
}

// The first living slot from `from` on, going round by `step`; -1 when none lives.
int NextLiving(const FightCon& fight, int from, int step) {
  for (int i = 0; i < kSlots; ++i) {
    const int slot = ((from + step * i) % kSlots + kSlots) % kSlots;
    if (Living(fight, slot)) return slot;
  }
  return -1;
}

// The cards the number keys play, in order: the shown cards of the left hand, then the right's.
std::vector<Card*> KeyedCards(FightCon& fight) {
  std::vector<Card*> cards;
  for (const char* side : {"Left", "Right"})
    for (Card* card : fight.Hand(side))
      if (card->node.shown) cards.push_back(card);
  return cards;
}

}  // namespace

bool FightCon::PlayCard(const std::string& side, size_t index, int slot, std::string& error) {
  const auto hand = Hand(side);
  if (index >= hand.size()) {
    error = "hand " + side + " has no card " + std::to_string(index);
    return false;
  }
  return Con.links.screen.Drag(hand[index]->node, Card::DropPoint(*this, slot), error);
}

bool FightCon::TakesKeys() const {
  if (!Panel || !Panel->Active() || !canUseCard) return false;
  if (TimelyDrag && TimelyDrag->ChildCount() > 0) return false;  // a pressed card waits there
  for (const char* path : kCoveringPanels)
    if (const Node* panel = Panel->FindPath(path); panel && panel->shown) return false;
  return !CoveredFromAbove(*Panel);
}

bool FightCon::PlayShownCard(size_t n) {
  const int target = KeyTarget();
  if (!TakesKeys() || target < 0) return false;
  const std::vector<Card*> cards = KeyedCards(*this);
  if (n >= cards.size()) return false;
  std::string error;
  return Con.links.screen.Drag(cards[n]->node, Card::DropPoint(*this, target), error);
}

int FightCon::KeyTarget() const {
  if (Living(*this, keyTarget_) && Aimed(*this, keyTarget_)) return keyTarget_;
  // A living enemy not marked is a new one: a new battle starts from the first living enemy. An
  // emptied slot passes the aim on to the next.
  return Living(*this, keyTarget_) ? NextLiving(*this, 0, 1) : NextLiving(*this, keyTarget_ + 1, 1);
}

bool FightCon::CycleKeyTarget(int step) {
  const int target = KeyTarget();
  if (!TakesKeys() || target < 0) return false;
  AimAt(NextLiving(*this, target + step, step));
  return true;
}

bool FightCon::EndTurnByKey() {
  std::string error;
  return TakesKeys() && EndTurn && Con.links.screen.Click(*EndTurn, error);
}

void FightCon::ShowKeyMarks() {
  AimAt(KeyTarget());
  ShowKeyCaps();
}

void FightCon::ShowKeyCaps() {
  const std::vector<Card*> cards = KeyedCards(*this);
  for (size_t n = 0; n < cards.size(); ++n) {
    Node* cap = cards[n]->node.Find("Key");
    if (!cap) continue;
    cap->shown = keysInUse_ && n < kNumberKeys;
    if (Node* text = cap->Find("Text"); text && cap->shown) text->text = KeyName(n);
  }
}

void FightCon::AimAt(int slot) {
  if (slot >= 0) keyTarget_ = slot;
  for (int each = 0; each < kSlots; ++each) {
    Node* figure = Figure(*this, each);
    if (!figure) continue;
    const bool aimed = each == slot;
    if (Aimed(*this, each) != aimed) figure->SetState("isTarget", aimed);  // only on a change: a state cues its animation
    if (Node* marker = figure->Find("Target")) marker->shown = aimed;
  }
}

}  // namespace dw
