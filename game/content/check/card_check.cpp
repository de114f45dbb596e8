// Cards: what their effect records name, the keywords they use and their commands.
#include <string>
#include <tuple>

#include "engine/layouts.hpp"
#include "engine/utf8.hpp"
#include "game/content/check/checks.hpp"
#include "game/content/check/content_check.hpp"
#include "game/content/check/record_refs.hpp"
#include "game/content/content.hpp"
#include "game/fight/fight_keywords.hpp"
#include "game/title/characters.hpp"

namespace dw {

namespace {

// What follows a condition keyword that takes more: a card's name, an enemy state or a number.
void CheckConditionRest(ContentCheck& check, const std::string& card, const std::string& condition,
                        std::string_view keyword, const std::string& rest, const std::string& what) {
  // The rest is a card's name here, so it is checked against the names in the pool "所有" and not
  // parsed as a number.
  if (keyword == "使用")
    return NeedName(check, kCardsFile, card, NameKind::Card, rest, what + " tests having just played");
  if (keyword == "敌方状态") {
    if (!Known(fight_keywords::EnemyStates(), rest))
      check.Report(kCardsFile, card,
                   what + ": the condition " + Quoted(condition) + " tests " + Quoted(rest) +
                       ", which is no enemy state it can test");
    return;
  }
  // Every other keyword that takes more compares with a number. The parsed value is not used; only
  // whether the parse succeeds matters.
  int n = 0;
  if (!utf8::ParseInt(rest, n))
    check.Report(
        kCardsFile, card,
        what + ": the condition " + Quoted(condition) + " needs a whole number after " + Quoted(std::string(keyword)));
}

// Keywords are tried in the order of the list. One that takes nothing must equal the whole
// condition, while one that takes more must be a true prefix, and the first such prefix decides.
// If two keywords that take more begin alike, the longer one therefore has to stand first in the
// list, or its conditions would be split at the wrong place.
void CheckCondition(ContentCheck& check, const std::string& card, const std::string& condition,
                    const std::string& what) {
  if (condition.empty()) return;
  for (const auto& [keyword, takesMore] : fight_keywords::CardConditions()) {
    if (!takesMore && condition == keyword) return;
    // The size test keeps the rest from being empty: a bare "使用" matches nothing here and ends up
    // in the report below the loop. Cutting by bytes is sound because the keyword's own bytes have
    // just been matched.
    if (takesMore && condition.size() > keyword.size() && condition.starts_with(keyword))
      return CheckConditionRest(check, card, condition, keyword, condition.substr(keyword.size()), what);
  }
  check.Report(kCardsFile, card, what + ": " + Quoted(condition) + " is no card condition the battle knows");
}

// An effect is either one of the fixed keywords or the redraw keyword with its cost appended, so
// the exact lookup comes first and the prefix form is taken apart only when that fails.
void CheckSpeEffect(ContentCheck& check, const std::string& card, const std::string& effect, const std::string& what) {
  if (effect.empty() || Known(fight_keywords::CardSpeEffects(), effect)) return;
  const std::string_view redraw = fight_keywords::RedrawKeyword();
  if (effect.starts_with(redraw)) {
    int cost = 0;
    // Length and From count characters, not bytes, which matters because the keywords are not
    // ASCII. With a redraw keyword of n characters the effect must have n + 1, and the last one
    // must parse as a number; a cost of 10 would make n + 2 and is reported.
    if (utf8::Length(effect) != utf8::Length(redraw) + 1 ||
        !utf8::ParseInt(utf8::From(effect, utf8::Length(redraw)), cost))
      check.Report(kCardsFile, card,
                   what + ": " + Quoted(effect) + " needs one digit, the cost to draw back, after " +
                       Quoted(std::string(redraw)));
    return;
  }
  check.Report(kCardsFile, card, what + ": " + Quoted(effect) + " is no card special effect the battle knows");
}

// The index must lie inside card.Date, which also guarantees that the first effect read further
// down exists. The problem lines count effects from 1, so index 0 is "effect 1".
void CheckRecord(ContentCheck& check, const XCardDate& card, size_t index) {
  const CardEffectDate& record = card.Date[index];
  const std::string& name = card.CardName;
  const std::string what = "effect " + std::to_string(index + 1);
  CheckCondition(check, name, record.Condition, what);
  CheckSpeEffect(check, name, record.SpeEffect, what);
  NeedKeyword(check, kCardsFile, name, fight_keywords::ScalingCounters(), record.WhichAbout,
              "scaling counter (WhichAbout)", what);
  NeedKeyword(check, kCardsFile, name, fight_keywords::ScalingTargets(), record.AboutWhat, "scaling target (AboutWhat)",
              what);
  // The two scalings that raise a command raise the first one of the card's first effect.
  const CardEffectDate& first = card.Date.front();
  // The lists tested are those of effect 1, even when a later effect holds the scaling. If effect
  // 3 scales "属性" and has player commands of its own, it is still reported when effect 1 has none.
  if (record.AboutWhat == "属性" && first.PValueDate.empty())
    check.Report(kCardsFile, name, what + " scales \"属性\", but effect 1 has no player command (PValueDate) to raise");
  if (record.AboutWhat == "效果" && first.EValueDate.empty())
    check.Report(kCardsFile, name, what + " scales \"效果\", but effect 1 has no enemy command (EValueDate) to raise");
  NeedKeyword(check, kCardsFile, name, fight_keywords::TurnEffects(), record.RoundEffect, "turn effect (RoundEffect)",
              what);
  for (const std::string& command : record.PValueDate)
    NeedCommand(check, kCardsFile, name, CommandForm::Player, command, what);
  // Commands for the next turn have the same form as the immediate ones; only the wording of the
  // message differs.
  for (const std::string& command : record.PNextRoundValue)
    NeedCommand(check, kCardsFile, name, CommandForm::Player, command, what + " next turn");
  for (const CardEValueDate& entry : record.EValueDate)
    NeedCommand(check, kCardsFile, name, CommandForm::Enemy, entry.Value, what + " on enemies");
  // What a card puts into a pile is a deck entry, a name with an optional "/" and add-on, so these
  // three lists are not checked as plain card names.
  for (const std::string& entry : record.AddHand)
    NeedDeckEntry(check, kCardsFile, name, entry, what + " puts into the hand");
  for (const std::string& entry : record.AddStore)
    NeedDeckEntry(check, kCardsFile, name, entry, what + " puts into the draw pile");
  for (const std::string& entry : record.AddOtherStore)
    NeedDeckEntry(check, kCardsFile, name, entry, what + " puts into the other side's draw pile");
  NeedName(check, kCardsFile, name, NameKind::Ally, record.Sum, what + " summons");
}

// A thrown or placed object must be one the battle makes, from a template of the layouts.
void CheckHitObjects(ContentCheck& check, const XCardDate& card) {
  const EffectDate& hit = card.Effect;
  // Both kinds of object go through the same two tests; the field's name travels along so that the
  // message can say which one is meant.
  for (const auto& [used, object, field] :
       {std::tuple{hit.isThrow, hit.ThrowObj, "ThrowObj"}, {hit.isPoint, hit.PointObj, "PointObj"}}) {
    // The object's name counts only while its flag is set, so a name left in a switched-off field
    // is not reported.
    if (!used) continue;
    // The template is asked for only once the battle is known to make the object, so each object
    // gives at most one problem.
    if (!Known(fight_keywords::ThrowObjects(), object))
      check.Report(kCardsFile, card.CardName,
                   std::string("the hit's ") + field + " " + Quoted(object) + " is no effect object the battle makes");
    else if (!check.layouts.Template(object))
      check.Report(kCardsFile, card.CardName,
                   std::string("the hit's ") + field + " " + Quoted(object) + " has no template in the layouts");
  }
}

}  // namespace

// Runs two passes: the first compares the other pools with the pool "所有", the second examines the
// cards of "所有" in depth. Lookups find cards only in that pool, so the copies in a character's
// pool are tested just for being findable and for joining the right deck.
void CheckCards(ContentCheck& check) {
  const std::vector<CardType>& pools = check.content.Cards;
  // Starts at 1 because loading puts the pool "所有" first. With no pools at all the loop does not
  // run.
  for (size_t p = 1; p < pools.size(); ++p)
    for (const XCardDate& card : pools[p].AllCard) {
      if (!check.names.Cards.count(card.CardName))
        check.Report(kCardsFile, card.CardName,
                     "the pool " + Quoted(pools[p].Name) +
                         " holds it, but the pool \"所有\" does not, so the game never finds it");
      // A character's pool offers its cards as rewards and in the shop; a card picked there
      // joins the deck its CardType names.
      if (FindCharacter(pools[p].Name) && card.CardType != pools[p].Name)
        check.Report(kCardsFile, card.CardName,
                     "the pool " + Quoted(pools[p].Name) + " offers it, but its CardType is " + Quoted(card.CardType) +
                         ", so picking it adds it to another deck or none");
    }
  // The pass below reads the first pool, which an empty list does not have.
  if (pools.empty()) return;
  for (const XCardDate& card : pools.front().AllCard) {
    // A nameless card gets a placeholder as its record, since the line would otherwise not say
    // where to look. Its effects are still checked afterwards.
    if (card.CardName.empty()) check.Report(kCardsFile, "(a card without a name)", "every card needs a CardName");
    for (size_t i = 0; i < card.Date.size(); ++i) CheckRecord(check, card, i);
    CheckHitObjects(check, card);
    // The two penalties differ in form: the command on drawing may have an amount of any length,
    // while the one for a card left unplayed is limited to two digits, because its description
    // shows no more.
    NeedCommand(check, kCardsFile, card.CardName, CommandForm::Player, card.DrawValueCon, "when drawn (DrawValueCon)");
    NeedCommand(check, kCardsFile, card.CardName, CommandForm::PlayerShort, card.NoUseValueCon,
                "when discarded unplayed (NoUseValueCon)");
  }
}

}  // namespace dw
