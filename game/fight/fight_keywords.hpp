#pragma once
// The words the battle's rules answer, read off the tables of the rules themselves, so that the
// content checker knows exactly what the battle knows. Each list is defined beside its table.
#include <string>
#include <string_view>
#include <vector>

namespace dw::fight_keywords {

// A card condition's keyword; `takesMore`: a number, card name or state follows it.
struct ConditionKeyword {
  std::string_view keyword;
  bool takesMore;
};
std::vector<ConditionKeyword> CardConditions();    // card.cpp
std::vector<std::string_view> EnemyStates();       // card.cpp: what "敌方状态" is followed by
std::vector<std::string_view> CardSpeEffects();    // card_play.cpp (besides the redraw below)
std::vector<std::string_view> SharedSpeEffects();  // fight_special_effects.cpp: weather and cards
// The special effect "重新抽取" followed by the one-digit cost to draw back.
std::string_view RedrawKeyword();                    // fight_special_effects.cpp
std::vector<std::string_view> PropSpeEffects();      // fight_props.cpp
std::vector<std::string_view> ScalingCounters();     // card_live_values.cpp: `WhichAbout`
std::vector<std::string_view> ScalingTargets();      // card_live_values.cpp: `AboutWhat`
std::vector<std::string_view> AddOnKinds();          // card_live_values.cpp: a deck entry's add-on
std::vector<std::string_view> PlayerCommandKinds();  // fight_commands.cpp
std::vector<std::string_view> EnemyCommandKinds();   // fight_commands.cpp
std::vector<std::string_view> AllyCommandKinds();    // fight_allies.cpp
std::vector<std::string_view> PowerMoments();        // fight_enemy_powers.cpp
// The moment of a played card's records, at which powers have no judge and other rules.
std::string_view CardUseMoment();             // fight_enemy_powers.cpp
std::vector<std::string_view> PowerJudges();  // fight_enemy_powers.cpp (besides the periodic form)
// The `SpePow` rules of the moments other than "用卡时", and those of "用卡时".
std::vector<std::string_view> PowerSpePows();    // fight_enemy_powers.cpp
std::vector<std::string_view> CardUseSpePows();  // fight_enemy_powers.cpp
// Powers whose rule is found by their `Name`; it runs only when the power's `SpePow` is not empty.
std::vector<std::string_view> PowerNameRules();  // fight_enemy_powers.cpp
// Powers whose rule is found by their `Name` at the moment "用卡时".
std::vector<std::string_view> CardUsePowerNames();  // fight_enemy_powers.cpp
// The `SpePow` rules tested inside every hit on the enemy, whatever the power's moment.
std::vector<std::string_view> SharedDamageSpePows();  // fight_damage.cpp
// The effect objects a hit may throw or place (an effect record's ThrowObj, PointObj), each a template.
std::vector<std::string_view> ThrowObjects();  // fight_con.cpp
// The turn effects the battle tests (a card's or prop's `RoundEffect`).
std::vector<std::string_view> TurnEffects();  // fight_effects.cpp
// The period N of "每N回合" (a judge or weather condition whose 3rd and 4th characters are "回合"),
// 0 when the text has another form or its period never comes.
int Period(const std::string& text);  // fight_weather.cpp
// The weather condition of an effect of its use.
std::string_view WeatherUse();  // fight_weather.cpp

// Kept between turns by this turn effect: excitement, vigilance and insight.
inline constexpr std::string_view kKeepTempAttributes = "保留临时属性";

}  // namespace dw::fight_keywords
