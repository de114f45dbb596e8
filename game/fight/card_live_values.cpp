// The numbers a hand card carries: recomputed from its content record and the battle's values on
// every refresh, so that nothing accumulates and what the card says is what it does.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <iostream>
#include <string_view>

#include "engine/utf8.hpp"
#include "engine/table_column.hpp"
#include "game/fight/card.hpp"
#include "game/fight/fight_con.hpp"
#include "game/fight/fight_keywords.hpp"

namespace dw {

namespace {

// The card's frame "OutSide" glows gold over the face while a conditioned record holds, and is
// clear otherwise.
constexpr Color kConditionHeld{255, 235, 4, 110};
constexpr Color kConditionIdle{255, 235, 4, 0};

// A command's amount: the number after its four characters of direction and kind.
bool CommandAmount(const std::string& command, int& n) {
  if (utf8::ParseInt(utf8::From(command, 4), n)) return true;
  std::cerr << "dreamward: the amount of the command \"" << command << "\" is not a number\n";
  return false;
}
std::string Kind(const std::string& command) { return utf8::Sub(command, 2, 2); }
std::string WithAmount(const std::string& command, int n) { return utf8::Sub(command, 0, 4) + std::to_string(n); }

bool OneOf(const std::string& kind, std::initializer_list<std::string_view> kinds) {
  for (std::string_view each : kinds)
    if (kind == each) return true;
  return false;
}

// Intellect adds 15% to the amounts of the states it feeds, in single precision.
int IntBonus(int n, int intellect) { return static_cast<int>(static_cast<float>(n * intellect) * 0.15f); }

// The battle counters a record scales with.
struct Counter {
  std::string_view name;
  int (*read)(const FightCon&);
};
constexpr std::array<Counter, 7> kCounters = {{
    {"用卡数", [](const FightCon& c) { return c.Special.TurnUseCard; }},
    {"癫狂数", [](const FightCon& c) { return c.Special.MadCount; }},
    {"编织数", [](const FightCon& c) { return c.PDream; }},
    {"血肉数", [](const FightCon& c) { return c.PMeat; }},
    {"护甲数", [](const FightCon& c) { return c.Arm; }},
    {"已损生命", [](const FightCon& c) { return c.MaxBlood - c.Blood; }},
    {"经过回合", [](const FightCon& c) { return c.Special.PlayerRound; }},
}};

// What a record's scaling raises, as DateFresh below tells them apart.
constexpr std::array<std::string_view, 7> kScalingTargets = {"伤害次数", "护甲次数", "伤害", "护甲", "伤害倍数", "属性", "效果"};
// The numbers a deck entry's add-on ("/增加伤害02") shifts, as DateFresh below tells them apart.
constexpr std::array<std::string_view, 4> kAddOnKinds = {"伤害", "消耗", "护甲", "伤次"};

int ScalingCounter(const FightCon& f, const std::string& which) {
  for (const Counter& counter : kCounters)
    if (which == counter.name) return counter.read(f);
  return 0;
}

// Raises the amount of a live command by `s`.
void RaiseAmount(std::string& command, int s) {
  int n = 0;
  if (CommandAmount(command, n)) command = WithAmount(command, n + s);
}

// The not-used penalty's amount, always written with two digits.
std::string TwoDigits(int g) {
  if (g <= 9) return "0" + std::to_string(g);
  if (g <= 99) return std::to_string(g);
  return "99";
}

}  // namespace

void Card::DateFresh() {
  Fight.CheckEnemyState();
  const FightCon& f = Fight;

  // The add-on: a kind of number it shifts, and by how much (negative for "减少").
  std::string addKind;
  int addAmount = 0;
  if (!CardAdd.empty() && CommandAmount(CardAdd, addAmount)) {
    addKind = Kind(CardAdd);
    if (utf8::Sub(CardAdd, 0, 2) == "减少") addAmount = -addAmount;
  }

  const size_t records = std::min(OriCard.Date.size(), card.Date.size());
  for (size_t i = 0; i < records; ++i) {
    const CardEffectDate& o = OriCard.Date[i];
    CardEffectDate& l = card.Date[i];

    const int strBonus = o.DamDate.Dam * f.Str * 5 / 100;
    int d = o.DamDate.Dam + f.Excite + strBonus;
    if (o.DamDate.StrAdd != 0) d += o.DamDate.StrAdd * strBonus;
    int h = o.DamDate.DamCount;
    const int agiBonus = o.ArmDate.Arm * f.Agi * 5 / 100;
    int a = o.ArmDate.Arm + f.Vigil + agiBonus;
    if (o.ArmDate.AgiAdd != 0) a += o.ArmDate.AgiAdd * agiBonus;
    int k = o.ArmDate.Count;

    for (size_t j = 0; j < l.EValueDate.size() && j < o.EValueDate.size(); ++j) {
      if (l.EValueDate[j].Value.empty()) continue;
      const std::string& ori = o.EValueDate[j].Value;
      int n = 0;
      if (!CommandAmount(ori, n)) continue;
      if (OneOf(Kind(ori), {"中毒", "撕裂", "燃烧", "弱点"})) n += IntBonus(n, f.Int);
      l.EValueDate[j].Value = WithAmount(ori, n + f.Idea);
    }
    for (size_t j = 0; j < l.PValueDate.size() && j < o.PValueDate.size(); ++j) {
      const std::string& ori = o.PValueDate[j];
      int n = 0;
      if (ori.empty() || !CommandAmount(ori, n)) continue;
      if (OneOf(Kind(ori), {"兴奋", "警惕"})) n += IntBonus(n, f.Int);
      n += f.Idea;
      if (card.CardName == "癫狂") n += f.Special.MadCount;
      l.PValueDate[j] = WithAmount(ori, n);
    }

    const int c = ScalingCounter(f, o.WhichAbout);
    const float r = o.AboutRate;
    const int s = static_cast<int>(r * static_cast<float>(c));
    const std::string& what = o.AboutWhat;
    if (what == "伤害次数") h += s;
    else if (what == "护甲次数") k += s;
    else if (what == "伤害") d += s;
    else if (what == "护甲") a += s;
    else if (what == "伤害倍数") d += static_cast<int>(r * static_cast<float>(d * c));
    else if (what == "属性" && !card.Date[0].PValueDate.empty()) RaiseAmount(card.Date[0].PValueDate[0], s);
    else if (what == "效果" && !card.Date[0].EValueDate.empty()) RaiseAmount(card.Date[0].EValueDate[0].Value, s);

    if (addKind == "伤害") d += addAmount;
    else if (addKind == "消耗") card.Cost = OriCard.Cost + addAmount;  // from the record: no drift
    else if (addKind == "护甲") a += addAmount;
    else if (addKind == "伤次") h += addAmount;

    // Crippled halves damage, fragile halves armour; a count gone to 0 is left alone for good.
    if (l.DamDate.DamCount > 0) {
      l.DamDate.Dam = f.PDisabled >= 1 && d >= 2 ? d - d / 2 : d;
      l.DamDate.DamCount = h;
    }
    if (l.ArmDate.Count > 0) {
      l.ArmDate.Arm = f.PFragile >= 1 && a >= 2 ? a - a / 2 : a;
      l.ArmDate.Count = k;
    }

    if (!l.Condition.empty()) {
      const bool held = Condition(l.Condition);
      if (Node* outside = node.Find("OutSide")) outside->color = held ? kConditionHeld : kConditionIdle;
    }
  }

  // The not-used penalty grows with intellect and enlightenment; it is the same for every record.
  if (!OriCard.NoUseValueCon.empty() && !card.Date.empty()) {
    int base = 0;
    if (utf8::ParseInt(utf8::Sub(OriCard.NoUseValueCon, 4, 2), base)) {
      const int g = f.Idea + 2 * base + 4 * ((base * f.Int) / 100);
      card.NoUseValueCon = utf8::Sub(OriCard.NoUseValueCon, 0, 4) + TwoDigits(g);
    } else {
      std::cerr << "dreamward: the not-used command \"" << OriCard.NoUseValueCon << "\" has no two-digit amount\n";
    }
  }

  if (Node* cost = node.FindPath("Cost/Text")) cost->text = std::to_string(card.Cost);
}

namespace fight_keywords {

std::vector<std::string_view> ScalingCounters() {
  return TableColumn(kCounters, [](const Counter& counter) { return std::string_view(counter.name); });
}

std::vector<std::string_view> ScalingTargets() { return {kScalingTargets.begin(), kScalingTargets.end()}; }

std::vector<std::string_view> AddOnKinds() { return {kAddOnKinds.begin(), kAddOnKinds.end()}; }

}  // namespace fight_keywords

}  // namespace dw
