/*
 * Turns one choice of an event into a clickable entry. LoadChoses has to store the choice before a
 * click can use it; the click then opens its rewards, runs its command and hands the result text
 * to the event panel, which removes the entry.
 */
#include "game/dialogue/choses.hpp"

#include <array>
#include <utility>

#include "game/dialogue/chose_con.hpp"
#include "game/run/control.hpp"
#include "game/run/value_words.hpp"

namespace dw {

namespace {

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
  // The handler keeps this object's address, so the object must stay in place for as long as the
  // entry can be clicked.
  entry.onClick = [this] { Chose(); };
}

void Choses::LoadChoses(const ThingChoseDate& TarChose) {
  Date = TarChose;
  std::string summary;
  if (!Date.DateCon.empty()) summary += RunCommandWords(Date.DateCon) + "\n";
  for (const ChoseReward& reward : kRewardWords)
    if (Date.*reward.flag) summary += std::string(reward.words) + "\n";
  // Only a choice with no command and no reward gets here; a lone RelicReward gives "获得遗物" and a
  // line break instead.
  if (summary.empty()) summary = "无事发生";
  if (Des) Des->text = Date.Des;
  if (EffectDes) EffectDes->text = summary;
}

// Rewards open in a different order from their words: with CardReward and CardChoseUp both set,
// GetFightReward runs first, yet "卡牌升级或删除" is written above "获得卡牌".
void Choses::Chose() {
  if (Date.CardReward) Con.GetFightReward();
  if (Date.CardChoseUp) Con.GetCardPowReward();
  if (Date.RelicReward) Con.GetRelicReward();
  // Built in a local string, so the text passed to Close does not depend on the Date that goes
  // away with the entry.
  std::string result = Date.Answer;
  if (!Date.DateCon.empty()) {
    result += "\n" + RunCommandWords(Date.DateCon);
    Con.ValueCon(Date.DateCon);
  }
  for (const ChoseReward& reward : kRewardWords)
    if (Date.*reward.flag) result += "\n" + std::string(reward.words);
  // Closing removes this entry with its Choses: nothing may follow it.
  Con.Chose->Close(result);
}

}  // namespace dw
