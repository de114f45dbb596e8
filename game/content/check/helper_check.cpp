// Allies, props, relics and gifts: what they name and run, the relic pools the offers draw from,
// and the gifts' rarity.
#include <set>
#include <string>

#include "game/content/check/checks.hpp"
#include "game/content/check/content_check.hpp"
#include "game/content/check/record_refs.hpp"
#include "game/content/content.hpp"
#include "game/fight/fight_keywords.hpp"
#include "game/title/characters.hpp"

namespace dw {

namespace {

constexpr const char* kAllyDeath = "死亡时";  // an ally entry that acts at the ally's death
constexpr size_t kRelicOffer = 4;             // relics drawn for an offer
// The message in CheckGifts spells this number out, so the two must change together.
constexpr size_t kLeastGifts = 4;
// Also written out as 10 in the message of CheckProps.
constexpr int kMaxPropLev = 10;

void CheckAllies(ContentCheck& check) {
  std::set<std::string> seen;
  for (const AllyDate& ally : check.content.Allies) {
    // insert gives false in its second part when the name is already in the set. The later ally is
    // the one reported, and its entries are still checked below.
    if (!seen.insert(ally.Name).second)
      check.Report(kAlliesFile, ally.Name, "a second ally of this name, which is never summoned");
    for (size_t i = 0; i < ally.Value.size(); ++i) {
      const AllyValueDate& entry = ally.Value[i];
      const std::string what = "entry " + std::to_string(i + 1);
      const bool atDeath = entry.Reason == kAllyDeath;
      // An entry acts either at death or by its RoundRate, so a RoundRate of 0 is fine at death
      // and a problem otherwise. The next two tests follow the same split: Summon belongs to
      // death, SValue to the other entries.
      if (!atDeath && entry.RoundRate <= 0)
        check.Report(kAlliesFile, ally.Name,
                     what + " never acts (its Reason is not \"死亡时\" and its RoundRate is not above 0)");
      if (!atDeath && !entry.Summon.empty())
        check.Report(kAlliesFile, ally.Name, what + ": Summon works only at \"死亡时\"");
      if (atDeath && !entry.SValue.empty())
        check.Report(kAlliesFile, ally.Name, what + ": SValue does not run at \"死亡时\"");
      // The fields are checked even where they are misplaced, so a Summon outside death can be
      // reported once for its place and once for an unknown name.
      NeedCommand(check, kAlliesFile, ally.Name, CommandForm::Player, entry.PValue, what + " on the player");
      NeedCommand(check, kAlliesFile, ally.Name, CommandForm::Enemy, entry.EValue, what + " on every enemy");
      NeedCommand(check, kAlliesFile, ally.Name, CommandForm::Enemy, entry.BValue, what + " on the main enemy");
      NeedCommand(check, kAlliesFile, ally.Name, CommandForm::Ally, entry.SValue, what + " on itself");
      NeedName(check, kAlliesFile, ally.Name, NameKind::Ally, entry.Summon, what + " summons");
    }
  }
}

void CheckProps(ContentCheck& check) {
  for (const PropDate& prop : check.content.Props) {
    const std::string& name = prop.PropertyName;
    // Both ends are allowed: -1 and 11 are reported, 0 and 10 are not.
    if (prop.Lev < 0 || prop.Lev > kMaxPropLev)
      check.Report(kPropsFile, name, "Lev is " + std::to_string(prop.Lev) + "; levels run from 0 (locked) to 10");
    for (const std::string& command : prop.Value)
      NeedCommand(check, kPropsFile, name, CommandForm::PlayerShort, command, "its use");
    NeedCommand(check, kPropsFile, name, CommandForm::EnemyShort, prop.BossValue, "its use on the main enemy");
    NeedDeckEntry(check, kPropsFile, name, prop.CardHand, "its use puts into the hand");
    NeedName(check, kPropsFile, name, NameKind::Ally, prop.Summon, "its use summons");
    NeedKeyword(check, kPropsFile, name, fight_keywords::PropSpeEffects(), prop.SpeEffect, "prop special effect");
    NeedKeyword(check, kPropsFile, name, fight_keywords::TurnEffects(), prop.RoundEffect, "turn effect (RoundEffect)");
  }
}

// Starts at 2 because pool 0 is "所有" and pool 1 the common pool; neither counts as a character's,
// even if its name matches. Gives null when no pool fits, so callers must test the result.
const RelicType* FindPool(const std::vector<RelicType>& pools, const std::string& name) {
  for (size_t p = 2; p < pools.size(); ++p)
    if (pools[p].Name == name) return &pools[p];
  return nullptr;
}

void CheckRelics(ContentCheck& check) {
  const std::vector<RelicType>& pools = check.content.Relics;
  // Pool 0 is what the others are measured against, so it is left out. A relic missing there is
  // reported for each later pool entry that holds it.
  for (size_t p = 1; p < pools.size(); ++p)
    for (const RelicDate& relic : pools[p].AllRelic)
      if (!check.names.Relics.count(relic.Name))
        check.Report(kRelicsFile, relic.Name,
                     "the pool " + Quoted(pools[p].Name) +
                         " holds it, but the pool \"所有\" does not, so the game never finds it");
  // The return is needed because the pairs below take the address of pools[1].
  if (pools.size() < 2) {
    check.Report(kRelicsFile, "(pools)", "there is no common pool (the pool after \"所有\") for the relic offers");
    return;
  }
  // An offer draws from the common pool and the pools of the pair's two characters.
  const std::vector<Character>& characters = Characters();
  for (const Character& character : characters)
    if (!FindPool(pools, character.Name))
      check.Report(kRelicsFile, "the character " + Quoted(character.Name),
                   "no relic pool is named after this character");
  // b starts after a, so each pair comes once and no character is paired with itself: three
  // characters give 0-1, 0-2 and 1-2.
  for (size_t a = 0; a < characters.size(); ++a)
    for (size_t b = a + 1; b < characters.size(); ++b) {
      // A set, so a relic held by several pools counts once: a common pool of A and B with
      // character pools of B, C and of C has five entries but three different relics, which is
      // below 4 and reported. A character without a pool gives null and adds nothing.
      std::set<std::string> offered;
      for (const RelicType* pool :
           {&pools[1], FindPool(pools, characters[a].Name), FindPool(pools, characters[b].Name)})
        if (pool)
          for (const RelicDate& relic : pool->AllRelic) offered.insert(relic.Name);
      if (offered.size() < kRelicOffer)
        check.Report(kRelicsFile, "the pair " + Quoted(characters[a].Name) + " and " + Quoted(characters[b].Name),
                     "an offer for this pair draws from only " + std::to_string(offered.size()) +
                         " different relics, fewer than " + std::to_string(kRelicOffer));
    }
}

void CheckGifts(ContentCheck& check) {
  std::set<std::string> seen;
  for (const GiftDate& gift : check.content.Gifts) {
    if (!seen.insert(gift.Name).second) check.Report(kGiftsFile, gift.Name, "a second gift of this name");
    if (gift.Rar < 0 || gift.Rar > 2)
      check.Report(kGiftsFile, gift.Name,
                   "Rar is " + std::to_string(gift.Rar) + "; it must be 0 (common), 1 (rare) or 2 (epic)");
  }
  // Counts records, so two gifts of one name count as two here.
  if (check.content.Gifts.size() < kLeastGifts)
    check.Report(
        kGiftsFile, "(gifts)",
        "there are " + std::to_string(check.content.Gifts.size()) + " gifts; the gift choice needs at least 4");
}

}  // namespace

void CheckHelpers(ContentCheck& check) {
  CheckAllies(check);
  CheckProps(check);
  CheckRelics(check);
  CheckGifts(check);
}

}  // namespace dw
