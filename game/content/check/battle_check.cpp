// The battle screen's own content: its weather, the two dreams' card lists and the training's
// pool of fights for the top points.
#include <string>

#include "engine/utf8.hpp"
#include "game/content/check/checks.hpp"
#include "game/content/check/content_check.hpp"
#include "game/content/check/record_refs.hpp"
#include "game/content/content.hpp"
#include "game/fight/fight_keywords.hpp"

namespace dw {

namespace {

// A weather condition is either periodic or the use keyword, and each family has its own message.
// In 每3回合 the characters at index 2 and 3 are 回合, so the entry counts as periodic and only its
// period is judged; a condition without 回合 there must equal the use keyword exactly.
void CheckWeatherEntry(ContentCheck& check, const WeatherEffectDate& entry, const std::string& what) {
  const std::string record = "Weather";
  const bool periodic = utf8::Sub(entry.Condition, 2, 2) == "回合";
  if (periodic && fight_keywords::Period(entry.Condition) < 1)
    check.Report(
        kBattleFile, record,
        what + ": the condition " + Quoted(entry.Condition) + " needs a period of 1 to 9 as its 2nd character");
  else if (!periodic && entry.Condition != fight_keywords::WeatherUse())
    check.Report(kBattleFile, record,
                 what + ": " + Quoted(entry.Condition) + " is no weather condition (\"使用\" or 每N回合)");
  // Its description shows two digits of each command.
  NeedCommand(check, kBattleFile, record, CommandForm::PlayerShort, entry.PEffect, what + " on the player");
  // The enemy command gets the same limit on its amount as the player's, but is matched against
  // the value names an enemy knows.
  NeedCommand(check, kBattleFile, record, CommandForm::EnemyShort, entry.EEffect, what + " on the main enemy");
  NeedName(check, kBattleFile, record, NameKind::Ally, entry.Summon, what + " summons");
  const std::string_view redraw = fight_keywords::RedrawKeyword();
  // Only the beginning is compared with the redraw keyword, because the lookup among the shared
  // effects takes the whole text and would not match a keyword with something appended.
  if (!entry.Speffect.empty() && !entry.Speffect.starts_with(redraw))
    NeedKeyword(check, kBattleFile, record, fight_keywords::SharedSpeEffects(), entry.Speffect,
                "special effect (Speffect)", what);
}

// The field's name serves as the record in the problem lines, since these lists have no named
// records of their own.
void CheckDream(ContentCheck& check, const std::vector<std::string>& cards, const std::string& list) {
  if (cards.empty()) check.Report(kBattleFile, list, "the dream's card list is empty");
  for (const std::string& card : cards) NeedDeckEntry(check, kBattleFile, list, card, "the dream draws");
}

}  // namespace

void CheckBattle(ContentCheck& check) {
  const BattleSettings& battle = check.content.Battle;
  const WeatherDate& weather = battle.Weather;
  // Effects carry no name, so the message counts them from 1: the entry at index 0 is "effect 1".
  for (size_t i = 0; i < weather.Effect.size(); ++i)
    CheckWeatherEntry(check, weather.Effect[i], "effect " + std::to_string(i + 1));
  CheckDream(check, battle.KillDreamCard, "KillDreamCard");
  CheckDream(check, battle.CurseDreamCard, "CurseDreamCard");
  if (battle.RandEnemy.empty())
    check.Report(kBattleFile, "RandEnemy", "the training's top points have no fights to draw");
  // These groups are looked up among the training enemies, not the main list, because the fights
  // are drawn for the training.
  for (const std::string& group : battle.RandEnemy)
    NeedEnemyGroup(check, kBattleFile, "RandEnemy", EnemyList::Training, group, "a training top point fights");
}

}  // namespace dw
