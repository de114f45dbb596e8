// The battle's weather: its description, its use once charged, and its charge and periodic entries
// at the start of each turn.
#include <string>

#include "engine/node.hpp"
#include "engine/utf8.hpp"
#include "game/fight/fight_con.hpp"
#include "game/fight/fight_keywords.hpp"

namespace dw {

namespace {

constexpr const char* kUse = "使用";

// The period of an entry such as "每2回合": its second character, when its third and fourth are
// "回合"; 0 (never) for any other condition.
int Period(const std::string& Condition) {
  if (utf8::Length(Condition) < 4 || utf8::Sub(Condition, 2, 2) != "回合") return 0;
  int period = 0;
  return utf8::ParseInt(utf8::Sub(Condition, 1, 1), period) ? period : 0;
}

// An entry takes effect: its commands on the player and the main enemy, its ally, its special effect.
void TakeEffect(FightCon& fight, const WeatherEffectDate& entry) {
  if (!entry.PEffect.empty()) fight.PValueCon(0, entry.PEffect);
  if (!entry.EEffect.empty()) fight.ValueCon(1, entry.EEffect);
  if (!entry.Summon.empty()) fight.SummonAlly(entry.Summon);
  if (!entry.Speffect.empty()) fight.SpeEffect(entry.Speffect);
}

}  // namespace

void FightCon::ChechWeather() {
  std::string des = "当前环境[" + Weather.WeatherName + "]";
  if (Weather.Charge > 0)
    des += "\n[" + std::to_string(Weather.Charge - Special.PlayerRound % Weather.Charge) + "]回合后充能";
  des += "\n\n[环境效果]";
  for (const WeatherEffectDate& entry : Weather.Effect) {
    des += "\n----------";
    if (!entry.Condition.empty()) des += "\n[" + entry.Condition + "]";
    des += CommandLine("对玩家", entry.PEffect, 2);
    des += CommandLine("对主要敌人", entry.EEffect, 2);
    if (!entry.Summon.empty()) des += "\n[召唤]" + entry.Summon;
    if (!entry.Speffect.empty()) des += "\n" + entry.Speffect;
  }
  if (Weather.isNoEffect) des += "\n无特殊环境效果";
  ShowOtherDes(des, Weather.CanUse);
}

void FightCon::WeatherUse() {
  // The use does not test the charge: only the shown control does, and it goes with the charge.
  Weather.CanUse = false;
  if (Node* use = OtherDes ? OtherDes->Find("UseWeather") : nullptr) use->shown = false;
  const std::vector<WeatherEffectDate> entries = Weather.Effect;
  for (const WeatherEffectDate& entry : entries) {
    if (entry.Condition != kUse) continue;
    TakeEffect(*this, entry);
  }
  Fresh();
  CharFresh();
}

void FightCon::WeatherRoundEffect() {
  const int round = Special.PlayerRound;
  if (Weather.Charge != 0 && round % Weather.Charge == 0) {
    Weather.CanUse = true;
    if (WeatherTran) WeatherTran->SetTrigger("isMage");
  }
  const std::vector<WeatherEffectDate> entries = Weather.Effect;
  for (const WeatherEffectDate& entry : entries) {
    const int period = Period(entry.Condition);
    if (period == 0 || round % period != 0) continue;
    if (WeatherTran) WeatherTran->SetTrigger("isArm");
    TakeEffect(*this, entry);
  }
}

namespace fight_keywords {

int Period(const std::string& text) { return dw::Period(text); }

std::string_view WeatherUse() { return kUse; }

}  // namespace fight_keywords

}  // namespace dw
