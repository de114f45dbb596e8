// Allies: summoning into the two slots, their share of the player's hits, their deaths with the
// death entries, their strikes with the timed entries, their own value commands and descriptions.
#include <algorithm>
#include <array>
#include <string_view>

#include "engine/node.hpp"
#include "engine/operations.hpp"
#include "engine/screen.hpp"
#include "engine/utf8.hpp"
#include "engine/table_column.hpp"
#include "game/content/all_res.hpp"
#include "game/fight/fight_con.hpp"
#include "game/fight/fight_keywords.hpp"
#include "game/fight/fight_reactions.hpp"
#include "game/run/control.hpp"

namespace dw {

namespace {

using reactions::Complain;

bool IsAllySlot(int Count) { return Count == 0 || Count == 1; }

void SetText(Node* node, const std::string& text) {
  if (node) node->text = text;
}

// The ally numbers its own value commands change.
constexpr std::array<std::pair<std::string_view, int AllyDate::*>, 3> kAllyValues = {{
    {"伤害", &AllyDate::Dam},
    {"生命", &AllyDate::Blood},
    {"承伤", &AllyDate::ShareRate},
}};

// A slot for a newcomer: the first empty one, else the one with less life (slot 0 on a tie).
size_t FreeAllySlot(const std::array<AllyDate, 2>& Ally) {
  if (Ally[0].Name.empty()) return 0;
  if (Ally[1].Name.empty()) return 1;
  return Ally[1].Blood < Ally[0].Blood ? 1 : 0;
}

// An entry's commands on the player, on every enemy slot and on the main enemy.
void RunCommands(FightCon& fight, const AllyValueDate& entry) {
  if (!entry.PValue.empty()) fight.PValueCon(0, entry.PValue);
  if (!entry.EValue.empty())
    for (int enemy = 0; enemy < 3; ++enemy) fight.ValueCon(enemy, entry.EValue);
  if (!entry.BValue.empty()) fight.ValueCon(1, entry.BValue);
}

}  // namespace

int FightCon::CommandNumber(const std::string& Value, size_t count) {
  int number = 0;
  if (!utf8::ParseInt(utf8::Sub(Value, 4, count), number)) {
    Complain("bad value command \"" + Value + "\"");
    return 0;
  }
  return number;
}

std::string FightCon::CommandLine(const char* target, const std::string& Value, size_t count) {
  if (Value.empty()) return {};
  return std::string("\n") + target + utf8::Sub(Value, 0, 4) + std::to_string(CommandNumber(Value, count)) + "点";
}

void FightCon::BindAlliesWeatherProps(Screen& screen, Operations& operations) {
  OtherDes = &screen.Need(*Panel, "OtherDes");
  screen.Need(*OtherDes, "Des");
  screen.Need(*OtherDes, "UseWeather").binding = "FightCon.WeatherUse";
  if (WeatherTran) {
    WeatherTran->binding = "FightCon.ChechWeather";
    // The control is labelled with the screen's weather, whatever the layout was drawn with.
    if (Node* label = WeatherTran->Find("Text")) label->text = "当前环境[" + Weather.WeatherName + "]";
  }
  for (size_t slot = 0; slot < Allys.size(); ++slot)
    if (Allys[slot]) Allys[slot]->binding = "FightCon.CheckAlly " + std::to_string(slot);
  if (PlayerValue) screen.Need(*PlayerValue, "CheckProp").binding = "FightCon.CheckProp";
  if (PropTran) {
    for (const char* side : {"Left", "Right"}) {
      Node& prop = screen.Need(*PropTran, std::string("Prop") + side);
      for (const char* part : {"Name", "Des", "Effect"}) screen.Need(prop, part);
      screen.Need(prop, "Use").binding = std::string("FightCon.UseProp ") + side;
    }
  }
  operations.Add(
      "FightCon.CheckAlly",
      [this](const OperationArgs& args) {
        int slot = -1;
        if (utf8::ParseInt(args[0], slot)) CheckAlly(slot);
      },
      1);
  operations.Add("FightCon.ChechWeather", [this] { ChechWeather(); });
  operations.Add("FightCon.WeatherUse", [this] { WeatherUse(); });
  operations.Add("FightCon.CheckProp", [this] { CheckProp(); });
  operations.Add("FightCon.UseProp", [this](const OperationArgs& args) { UseProp(args[0]); }, 1);
}

void FightCon::SummonAlly(const std::string& Name) {
  AllRes& res = Con.links.res;
  const AllyDate* record = res.FindAlly(Name);
  if (!record) return Complain("no ally named \"" + Name + "\"");
  for (Node* figure : Allys)
    if (figure) figure->shown = true;
  const size_t slot = FreeAllySlot(Ally);
  AllyDate& ally = Ally[slot];
  ally.Value.clear();
  ally.Name = record->Name;
  ally.Pic = record->Pic;
  ally.ShareRate = record->ShareRate;
  // Each term truncates on its own; a life below 100 shortens the ally's.
  ally.Blood = record->Blood + Int * 20 / 100 + Agi * 10 / 100 + (MaxBlood * 5 - 500) / 100;
  ally.Dam = record->Dam > 0 ? record->Dam + Int * 20 / 100 + Str * 10 / 100 : 0;
  ally.Value.insert(ally.Value.end(), record->Value.begin(), record->Value.end());
  if (Node* figure = Allys[slot]) {
    SetText(figure->Find("Name"), ally.Name);
    if (Node* pic = figure->Find("Pic")) {
      pic->pictureList = "EnemyPics";
      pic->picture = res.EnemyPics.Find(ally.Pic);
    }
    for (const char* part : {"Blood", "Atk"})
      if (Node* number = figure->Find(part)) number->shown = true;
  }
  if (ally.Name == "血蛆") {
    if (reactions::RelicHeld(*this, "以肉侍虫")) ally.Dam += static_cast<int>(static_cast<float>(PMeat) * 1.5f);
    if (reactions::RelicHeld(*this, "血肉大啖")) {
      if (Allys[slot]) Allys[slot]->SetTrigger("isAttack");
      const int dam = ally.Dam;  // the bite may end the battle and reset the slot
      const EffectDate plain;
      TakeDam(1, dam, &plain);
      PBloodAdd(dam / 2);
    }
  }
  Fresh();
}

void FightCon::AllyTakeDam(int Count, int Dam) {
  if (!IsAllySlot(Count) || Dam <= 0) return;
  AllyDate& ally = Ally[static_cast<size_t>(Count)];
  ally.Blood -= Dam;
  CreatEffect(std::to_string(Dam), "Ally" + std::to_string(Count));
  if (ally.Blood <= 0) AllyDead(Count);
}

void FightCon::ClearAllyFigure(size_t slot) {
  Node* figure = Allys[slot];
  if (!figure) return;
  SetText(figure->Find("Name"), "");
  if (Node* pic = figure->Find("Pic")) {
    pic->pictureList = "EnemyPics";
    pic->picture = Con.links.res.EnemyPics.Find("Nothing");
  }
  for (const char* part : {"Blood", "Atk"}) {
    Node* number = figure->Find(part);
    if (!number) continue;
    SetText(number->Child(0), "");
    number->shown = false;
  }
}

void FightCon::AllyDead(int Count) {
  if (!IsAllySlot(Count)) return;
  const size_t slot = static_cast<size_t>(Count);
  // The entries are read from a copy: a command below may change the slot.
  const std::vector<AllyValueDate> entries = Ally[slot].Value;
  std::string summon;  // only the last death summon comes
  for (const AllyValueDate& entry : entries) {
    if (entry.Reason != "死亡时") continue;
    RunCommands(*this, entry);
    if (!entry.Summon.empty()) summon = entry.Summon;
  }
  Ally[slot] = AllyDate{};
  ClearAllyFigure(slot);
  EffectDo("召唤物死亡时");
  if (!summon.empty()) SummonAlly(summon);
}

void FightCon::AllyAtk() {
  for (size_t slot = 0; slot < Ally.size(); ++slot) {
    if (Ally[slot].Dam > 0) {
      if (Allys[slot]) Allys[slot]->SetTrigger("isAttack");
      const EffectDate plain;
      TakeDam(1, Ally[slot].Dam, &plain);
    }
    // A copy: the entries' commands may change or empty the slot.
    const std::vector<AllyValueDate> entries = Ally[slot].Value;
    for (const AllyValueDate& entry : entries) {
      if (entry.RoundRate <= 0 || Special.PlayerRound % entry.RoundRate != 0) continue;
      RunCommands(*this, entry);
      if (!entry.SValue.empty()) AllyValueCon(static_cast<int>(slot), entry.SValue);
    }
  }
}

void FightCon::AllyValueCon(int Count, const std::string& Value) {
  if (!IsAllySlot(Count) || utf8::Length(Value) <= 5) return;
  const std::string verb = utf8::Sub(Value, 0, 2);
  const int sign = verb == "增加" ? 1 : verb == "减少" ? -1 : 0;
  const std::string name = utf8::Sub(Value, 2, 2);
  const auto kind = std::find_if(kAllyValues.begin(), kAllyValues.end(), [&](const auto& entry) { return entry.first == name; });
  if (sign != 0 && kind != kAllyValues.end()) {
    // No death check and no bound: a life below 0 from here does not kill.
    Ally[static_cast<size_t>(Count)].*(kind->second) += sign * CommandNumber(Value, 2);
  }
  Fresh();
}

void FightCon::ShowOtherDes(const std::string& Des, bool canUseWeather) {
  if (!OtherDes) return;
  OtherDes->shown = true;
  SetText(OtherDes->Find("Des"), Des);
  if (Node* use = OtherDes->Find("UseWeather")) use->shown = canUseWeather;
}

void FightCon::CheckAlly(int Count) {
  if (!IsAllySlot(Count)) return;
  const AllyDate& ally = Ally[static_cast<size_t>(Count)];
  if (ally.Name.empty()) return ShowOtherDes("[无单位]", false);
  std::string des = "召唤单位\n[" + ally.Name + "]\n\n[单位属性]\n\n血量:" + std::to_string(ally.Blood) +
                    "\n伤害:" + std::to_string(ally.Dam) + "\n分担伤害:" + std::to_string(ally.ShareRate) + "%\n";
  for (const AllyValueDate& entry : ally.Value) {
    if (!entry.Reason.empty()) des += "\n当" + entry.Reason;
    if (entry.RoundRate > 0) des += "\n每经过" + std::to_string(entry.RoundRate) + "个回合";
    des += CommandLine("玩家", entry.PValue, std::string::npos);
    des += CommandLine("对所有敌人", entry.EValue, std::string::npos);
    des += CommandLine("对主要敌人", entry.BValue, std::string::npos);
    des += CommandLine("对自身", entry.SValue, std::string::npos);
    if (!entry.Summon.empty()) des += "\n[召唤]" + entry.Summon;
  }
  // The weather's use control belongs to the weather's description only.
  ShowOtherDes(des, false);
}

namespace fight_keywords {

std::vector<std::string_view> AllyCommandKinds() {
  return TableColumn(kAllyValues, [](const auto& row) { return std::string_view(row.first); });
}

}  // namespace fight_keywords

}  // namespace dw
