// The run's value commands ("增加力量01"), the direct value operations and the gifts that act at
// fixed moments of the run.
#include <algorithm>
#include <array>
#include <string_view>

#include "engine/node.hpp"
#include "engine/operations.hpp"
#include "engine/random.hpp"
#include "engine/utf8.hpp"
#include "engine/table_column.hpp"
#include "game/content/all_res.hpp"
#include "game/run/control.hpp"
#include "game/run/run_keywords.hpp"
#include "game/run/value_words.hpp"

namespace dw {

namespace {

// The values a command may name, by their two characters.
constexpr std::array<std::pair<std::string_view, int PlayerDate::*>, 6> kPlayerValues = {{
    {"力量", &PlayerDate::Str},
    {"敏捷", &PlayerDate::Agi},
    {"智力", &PlayerDate::Int},
    {"金币", &PlayerDate::Gold},
    {"生命", &PlayerDate::Blood},
    {"生限", &PlayerDate::MaxBlood},
}};
constexpr std::string_view kDice = "骰子";  // the run's special dice

// What a gift does at a moment of the run: value commands in order, then a heal by percent.
struct GiftEffect {
  std::string_view moment, gift;
  // Unused slots stay empty and GiftCon skips them, so a row may hold two commands, one, or none
  // when the gift only heals.
  std::array<std::string_view, 2> commands;
  // Percent of the maximum life, not points; 0 means the gift does not heal.
  int heal = 0;
};
// GiftCon walks the rows in this order, whatever the order of the player's own gift list. A gift
// that should act at a second moment needs a second row.
constexpr std::array<GiftEffect, 15> kGiftEffects = {{
    {"推进剧情", "潜力无限", {"增加力量01", "增加敏捷01"}},
    {"推进剧情", "力量成长", {"增加力量01"}},
    {"推进剧情", "敏捷成长", {"增加敏捷01"}},
    {"推进剧情", "资金周转", {"增加金币10"}},
    {"推进剧情", "茁壮", {"增加生限03"}},
    {"推进剧情", "急速再生", {}, 10},
    {"进入闲谈", "知识之力", {"增加生限10"}},
    {"进入闲谈", "黄金屋", {"增加金币10"}},
    {"触发事件", "陪伴", {"增加生命08"}},
    {"触发事件", "交际往来", {"增加金币10"}},
    {"游戏开始", "健壮", {"增加力量03"}},
    {"游戏开始", "迅捷", {"增加敏捷03"}},
    {"游戏开始", "聪慧", {"增加智力02"}},
    {"游戏开始", "金手起家", {"增加金币50"}},
    {"游戏开始", "磨难之躯", {"增加生限15"}},
}};

constexpr std::array<std::string_view, 3> kRandValues = {"增加力量01", "增加敏捷01", "增加生限02"};

}  // namespace

void Control::BindValues(Operations& operations) {
  AddTextOperations(operations, {{"ValueCon", &Control::ValueCon}, {"GiftCon", &Control::GiftCon}});
  AddOperations(operations, {{"GetRandValue", &Control::GetRandValue}});
  AddNumberOperations(operations, {{"GoldUse", &Control::GoldUse},
                                   {"GoldAdd", &Control::GoldAdd},
                                   {"StrUp", &Control::StrUp},
                                   {"AgiUp", &Control::AgiUp},
                                   {"IntUp", &Control::IntUp},
                                   {"BloodMaxCon", &Control::BloodMaxCon},
                                   {"BloodCon", &Control::BloodCon},
                                   {"BloodProCon", &Control::BloodProCon}});
}

// The command is cut by characters, not bytes, since a Chinese character takes several bytes in
// UTF-8: "减少金币05" gives "减少", "金币" and 5, and Gold drops by 5. An unknown direction or value name
// changes no field, yet the tip and DateFresh still run.
void Control::ValueCon(const std::string& Value) {
  const std::string direction = utf8::Sub(Value, 0, 2), value = utf8::Sub(Value, 2, 2);
  // A malformed amount (too short, not two digits) reads as 0: the command changes nothing.
  const int amount = utf8::LeadingInt(utf8::Sub(Value, 4, 2));
  const int sign = direction == run_keywords::kIncrease ? 1 : direction == run_keywords::kDecrease ? -1 : 0;
  SaveDate& run = links.res.SaveDate;
  PlayerDate& player = run.playerDate;
  if (sign != 0) {
    // The dice count is a field of the run and not of PlayerDate, so it cannot be a row of
    // kPlayerValues.
    if (value == kDice) run.SpecDiceCount += sign * amount;
    for (auto [name, field] : kPlayerValues)
      if (name == value) player.*field += sign * amount;
    // The loop has already added the full amount, so a heal is cut back here: 95 of 100 with
    // "增加生命08" reaches 103 and ends at 100.
    if (value == "生命" && sign > 0) player.Blood = std::min(player.Blood, player.MaxBlood);
  }
  ValueTipAnim->SetTrigger("Show");
  if (ValueTipAnim->ChildCount() > 0)
    ValueTipAnim->Child(0)->text = ChangeWords(direction, value, amount);
  DateFresh();
}

void Control::GoldUse(int How) {
  links.res.SaveDate.playerDate.Gold -= How;
  DateFresh();
}

void Control::GoldAdd(int How) {
  links.res.SaveDate.playerDate.Gold += How;
  DateFresh();
}

void Control::StrUp(int Add) { links.res.SaveDate.playerDate.Str += Add; }
void Control::AgiUp(int Add) { links.res.SaveDate.playerDate.Agi += Add; }
void Control::IntUp(int Add) { links.res.SaveDate.playerDate.Int += Add; }

void Control::BloodMaxCon(int Count) {
  links.res.SaveDate.playerDate.MaxBlood += Count;
  DateFresh();
}

void Control::BloodCon(int Count) {
  links.res.SaveDate.playerDate.Blood += Count;
  DateFresh();
}

void Control::BloodProCon(int Pro) {
  PlayerDate& player = links.res.SaveDate.playerDate;
  // The order matters in whole numbers: 10 percent of 75 is 750 / 100 = 7, while dividing 10 by
  // 100 first would give 0.
  player.Blood = std::min(player.MaxBlood, player.Blood + Pro * player.MaxBlood / 100);
  DateFresh();
}

// The table drives the loop, so a gift listed twice in the save still acts once per call. Each
// command goes through ValueCon and fires the tip again, so after several gifts the text of the
// last command is the one left standing.
void Control::GiftCon(const std::string& Condition) {
  const std::vector<std::string>& owned = links.res.SaveDate.Gift;
  for (const GiftEffect& effect : kGiftEffects) {
    if (effect.moment != Condition || std::find(owned.begin(), owned.end(), effect.gift) == owned.end()) continue;
    for (std::string_view command : effect.commands)
      if (!command.empty()) ValueCon(std::string(command));
    if (effect.heal > 0) BloodProCon(effect.heal);
  }
  // This has to follow the loop: 磨难之躯 first lifts MaxBlood, say from 100 to 115, and the heal then
  // fills to 115 instead of stopping at 100.
  if (Condition == "游戏开始") BloodProCon(100);  // every run starts at full life
}

// The pick uses the random source that the run's seed sets, so an extra call shifts the draws that
// come after it.
void Control::GetRandValue() {
  ValueCon(std::string(kRandValues[static_cast<size_t>(links.random.Range(0, static_cast<int>(kRandValues.size())))]));
}

namespace run_keywords {

// ValueCon matches against the same rows, so a value added to kPlayerValues is understood there
// and listed here at once. The dice are passed separately because they have no row.
std::vector<std::string_view> RunValueNames() {
  return TableColumn(kPlayerValues, [](const auto& row) { return std::string_view(row.first); }, {kDice});
}

}  // namespace run_keywords

}  // namespace dw
