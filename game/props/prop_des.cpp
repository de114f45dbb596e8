#include "game/props/prop_des.hpp"

#include "engine/utf8.hpp"

namespace dw {

namespace {

// A value command as the player reads it: its four characters of command, then the amount after
// them at the prop's level ("增加力量05" at level 5 reads "增加力量10点"). An amount that is not a
// number reads as 0.
std::string CommandLine(const std::string& command, int Lev, PropAmount read) {
  const int amount = utf8::LeadingInt(read == PropAmount::TwoDigits ? utf8::Sub(command, 4, 2) : utf8::From(command, 4));
  return "\n" + utf8::Sub(command, 0, 4) + std::to_string(PropLevAmount(amount, Lev)) + "点";
}

}  // namespace

int PropLevAmount(int amount, int Lev) {
  const float factor = static_cast<float>(Lev) * 0.2f + 1.0f;
  return static_cast<int>(factor * static_cast<float>(amount));
}

std::string PropDes(const PropDate& prop, PropAmount read) {
  std::string text = prop.PropertyName;
  text += prop.Lev == 0 ? "\n[未解锁]" : "\n[等级]" + std::to_string(prop.Lev);
  if (!prop.Value.empty()) text += "\n";
  for (const std::string& command : prop.Value) text += CommandLine(command, prop.Lev, read);
  if (!prop.BossValue.empty()) text += "\n[对主要敌人]" + CommandLine(prop.BossValue, prop.Lev, read);
  if (!prop.SpeEffect.empty()) text += "\n" + prop.SpeEffect;
  if (!prop.CardHand.empty()) text += "\n将" + prop.CardHand + "置入手卡";
  if (!prop.Summon.empty()) text += "\n[召唤]" + prop.Summon;
  return text + "\n\n" + prop.Des;
}

}  // namespace dw
