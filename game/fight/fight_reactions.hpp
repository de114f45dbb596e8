#pragma once
// The built-in reactions the battle's dispatcher EffectDo answers moments with, as tables: each row
// names its moment, the item that must be held for it (a relic, a gift, a turn effect or nothing),
// an extra test, and what it does. The verbs below are the small steps the rows are written in.
//   fight_effects.cpp          the dispatcher and the verbs
//   fight_reactions_play.cpp   card plays, hits and the smaller moments
//   fight_reactions_turns.cpp  battle start, turn start and end, the player's death
#include <array>
#include <span>
#include <string>
#include <string_view>

namespace dw {

class FightCon;
class Node;

namespace reactions {

enum class Holder { None, Relic, Gift, Turn };

struct Reaction {
  std::string_view trigger = {};
  std::string_view detail = {};  // empty: any detail
  Holder holder = Holder::None;
  std::string_view item = {};            // the relic, gift or turn effect held
  bool (*test)(FightCon&) = nullptr;     // more that must hold; nullptr: nothing more
  std::array<std::string_view, 2> commands = {};  // player value commands, run first
  bool announced = false;                // the commands fire the enemies' attribute powers
  void (*act)(FightCon&) = nullptr;      // the rest of the reaction, after the commands
  std::string_view label = {};           // floated over the player last; empty: none
};

std::span<const Reaction> PlayReactions();
std::span<const Reaction> TurnReactions();

bool RelicHeld(const FightCon& fight, std::string_view name);
bool GiftHeld(const FightCon& fight, std::string_view name);
bool TurnActive(const FightCon& fight, std::string_view name);
bool Dreaming(const FightCon& fight);
// The character shown for a side ("Left" or "Right").
std::string Character(const FightCon& fight, std::string_view side);
// A uniformly random integer in [0, 10) above 5.
bool Chance(FightCon& fight);
void Label(FightCon& fight, std::string_view text);
// The player's negative states and the madness count become 0.
void Cleanse(FightCon& fight);
// The card goes into the hand of each side whose character is `character`.
void CardToCharacter(FightCon& fight, const std::string& card, std::string_view character);
// A uniformly random name of the killing dream's cards into a side's hand.
void KillDreamCardTo(FightCon& fight, std::string_view side);
// A marker of the effect layer's "SpeEffect" ("SunHeart", "EnterDream", ...), or nullptr.
Node* SpeMarker(const FightCon& fight, std::string_view name);
// Bad content: one line on standard error, the step is skipped.
void Complain(const std::string& message);

}  // namespace reactions
}  // namespace dw
