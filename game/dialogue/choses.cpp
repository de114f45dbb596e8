#include "game/dialogue/choses.hpp"

#include <array>
#include <utility>

#include "engine/utf8.hpp"
#include "game/dialogue/chose_con.hpp"
#include "game/run/control.hpp"

namespace dw {

namespace {

// What a value command does, in words: "增加金币10" reads "增加金币10点".
std::string CommandWords(const std::string& command) {
  return utf8::Sub(command, 0, 4) + std::to_string(utf8::LeadingInt(utf8::Sub(command, 4, 2))) + "点";
}

// The rewards a choice opens, in the order their words are written.
struct ChoseReward {
  bool ThingChoseDate::*flag;
  const char* words;
};
constexpr std::array<ChoseReward, 3> kRewardWords = {{
    {&ThingChoseDate::CardChoseUp, "卡牌升级或删除"},
    {&ThingChoseDate::CardReward, "获得卡牌"},
    {&ThingChoseDate::RelicReward, "获得遗物"},
}};

}  // namespace

Choses::Choses(Control& con, Node& entry) : Des(entry.Find("Des")), EffectDes(entry.Find("EffectDes")), Con(con) {
  entry.onClick = [this] { Chose(); };
}

void Choses::LoadChoses(const ThingChoseDate& TarChose) {
  Date = TarChose;
  std::string summary;
  if (!Date.DateCon.empty()) summary += CommandWords(Date.DateCon) + "\n";
  for (const ChoseReward& reward : kRewardWords)
    if (Date.*reward.flag) summary += std::string(reward.words) + "\n";
  if (summary.empty()) summary = "无事发生";
  if (Des) Des->text = Date.Des;
  if (EffectDes) EffectDes->text = summary;
}

void Choses::Chose() {
  if (Date.CardReward) Con.GetFightReward();
  if (Date.CardChoseUp) Con.GetCardPowReward();
  if (Date.RelicReward) Con.GetRelicReward();
  std::string result = Date.Answer;
  if (!Date.DateCon.empty()) {
    result += "\n" + CommandWords(Date.DateCon);
    Con.ValueCon(Date.DateCon);
  }
  for (const ChoseReward& reward : kRewardWords)
    if (Date.*reward.flag) result += "\n" + std::string(reward.words);
  // Closing removes this entry with its Choses: nothing may follow it.
  Con.Chose->Close(result);
}

}  // namespace dw
