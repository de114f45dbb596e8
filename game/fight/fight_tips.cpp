/*
 * Turns battle state into the texts that explain it to the player: an enemy's intent, an enemy
 * itself, a side's energy and character, and the weather. The functions keep no state and change
 * nothing they are given. Value commands are split by ReadValue and worded by Change or OnPlayer,
 * then AddLine stacks the finished lines. IntentTip prints the numbers already in NowAtk, which
 * CharFresh recomputes from current strength and endurance, so a text built before that refresh
 * shows the older ones.
 */
#include "game/fight/fight_tips.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/utf8.hpp"
#include "game/picks/glossary.hpp"

namespace dw {

namespace {

// A value command ("增加燃烧1"): two characters of direction, two of kind, then the amount.
struct ValueText {
  std::string kind;
  // Holds the number as written; the direction stays in `lowers`, and Change turns it into the
  // sign.
  int amount = 0;
  bool lowers = false;
};

// Positions count characters, not bytes, as each of these Chinese characters takes three bytes in
// UTF-8. "减少护甲2" gives kind 护甲, amount 2, lowers true; any direction other than 减少 reads as a
// raise.
ValueText ReadValue(const std::string& command) {
  return {utf8::Sub(command, 2, 2), utf8::LeadingInt(utf8::From(command, 4)), utf8::Sub(command, 0, 2) == "减少"};
}

// "力量+3", "护甲-2".
std::string Change(const ValueText& value) {
  return value.kind + (value.lowers ? "-" : "+") + std::to_string(value.amount);
}

std::string Joined(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : "、") + name;
  return joined;
}

// The break goes before a line, so the text never ends in one, and an empty line leaves it
// untouched.
void AddLine(std::string& text, const std::string& line) {
  if (!line.empty()) text += (text.empty() ? "" : "\n") + line;
}

// What the player suffers from a command an intent runs on them: a state laid on them with its
// line, or a value of theirs changed.
std::string OnPlayer(const std::string& command) {
  const ValueText value = ReadValue(command);
  const std::string line = StateLine(value.kind, StateHolder::Player);
  // A kind without a state line is an ordinary value; a lowered state also goes this way, since no
  // layers are being laid on.
  if (line.empty() || value.lowers) return "削弱：你的" + Change(value);
  return "施加：" + std::to_string(value.amount) + "层" + value.kind + "\n" + line;
}

// An enemy's states as its badges show them, by the state each counts.
struct CountedState {
  std::string_view state;
  int XEnemyDate::*count;
};
// Row order is the order in the text. These are the same seven counters as kEnemyBadges in
// fight_setup.cpp, so a new state needs a row in both.
constexpr CountedState kEnemyStates[] = {{"中毒", &XEnemyDate::Pois}, {"迷茫", &XEnemyDate::Confuse},
                                         {"撕裂", &XEnemyDate::Tear}, {"诅咒", &XEnemyDate::Curse},
                                         {"燃烧", &XEnemyDate::Burn}, {"反击", &XEnemyDate::AntiAtk},
                                         {"弱点", &XEnemyDate::Weak}};

// std::to_string brings its own minus, so only the plus is added.
std::string Signed(int n) { return (n >= 0 ? "+" : "") + std::to_string(n); }

// A weather entry's condition as the player reads it.
std::string When(const std::string& condition) {
  if (condition.empty()) return "";
  return (condition == "使用" ? std::string("使用时") : condition) + "：";
}

}  // namespace

std::string IntentTip(const XEnemyDate& enemy) {
  // A stunned enemy's planned attack is not described at all, just as CharFresh replaces its
  // intent text.
  if (enemy.Dizz) return StateLine("眩晕", StateHolder::Enemy);
  const EnemyAtkDate& atk = enemy.NowAtk;
  std::string tip;
  if (atk.Damage > 0) {
    std::string line = "攻击：造成" + std::to_string(atk.Damage) + "点伤害";
    if (atk.DamCount > 1) line += "，共" + std::to_string(atk.DamCount) + "次";
    // SuckBlood is a percentage of one hit's damage, rounded down: 7 damage at 50 heals 3.
    // Multiplying first keeps the integer division from dropping the share to 0.
    if (atk.SuckBlood > 0) line += "，每次回复" + std::to_string(atk.Damage * atk.SuckBlood / 100) + "点生命";
    AddLine(tip, line);
  }
  if (atk.ArmAdd > 0) AddLine(tip, "防御：获得" + std::to_string(atk.ArmAdd) + "点护甲");
  if (!atk.Summon.empty()) AddLine(tip, "召唤：" + atk.Summon);
  if (!atk.ValueCon.empty()) AddLine(tip, "强化：自身" + Change(ReadValue(atk.ValueCon)));
  if (!atk.PValueCon.empty()) AddLine(tip, OnPlayer(atk.PValueCon));
  if (!atk.CardHand.empty()) AddLine(tip, "塞牌：将" + Joined(atk.CardHand) + "加入你的手牌");
  if (!atk.CardStore.empty()) AddLine(tip, "塞牌：将" + Joined(atk.CardStore) + "放入你的抽牌库");
  // The intent's name heads the lines, unless the first line already begins with it ("攻击：").
  if (tip.empty() || atk.AtkName.empty() || tip.starts_with(atk.AtkName + "：")) return tip;
  return "[" + atk.AtkName + "]\n" + tip;
}

std::string EnemyTip(const XEnemyDate& enemy, bool main) {
  // An empty name marks a slot with no enemy in it.
  if (enemy.Name.empty()) return "";
  std::string tip = enemy.Name + (main ? "（主要敌人，击倒它即可获胜）" : "");
  std::string values = "生命 " + std::to_string(enemy.Blood) + "/" + std::to_string(enemy.MaxBlood);
  if (enemy.Arm > 0) values += "　护甲 " + std::to_string(enemy.Arm);
  // Lasting and temporary strength are summed, as in the intent's damage; 2 and -2 cancel out and
  // nothing is shown.
  if (const int str = enemy.Str + enemy.Excite; str != 0) values += "　力量" + Signed(str);
  if (const int agi = enemy.Agi + enemy.Vigil; agi != 0) values += "　敏捷" + Signed(agi);
  AddLine(tip, values);
  std::vector<std::string> states;
  if (enemy.Dizz) states.push_back("眩晕");
  if (enemy.isArmStay) states.push_back("坚甲");
  for (const CountedState& state : kEnemyStates)
    if (const int count = enemy.*state.count; count > 0) states.push_back(std::string(state.state) + std::to_string(count));
  if (!states.empty()) AddLine(tip, "状态：" + Joined(states));
  return tip;
}

// `confused` hides only the remaining amount, matching the question marks Fresh puts over the
// energy while PConfuse is above 0.
std::string EnergyTip(std::string_view side, std::string_view character, int left, int max, bool confused) {
  const std::string amount = confused ? "迷惑中看不清还剩多少" : "剩余" + std::to_string(left) + "/" + std::to_string(max);
  return "[能量]" + std::string(side) + "侧" + std::string(character) + "的能量，" + amount + "\n打出" +
         std::string(side) + "侧的卡牌时消耗，每回合开始时回满";
}

std::string CharacterTip(std::string_view side, std::string_view character) {
  if (character.empty()) return "";
  return "[" + std::string(character) + "]" + std::string(side) + "侧的角色\n" + std::string(side) + "侧手牌是其卡牌，打出时消耗" +
         std::string(side) + "侧能量";
}

std::string WeatherTip(const WeatherDate& weather, int round) {
  std::string tip = "[环境]" + weather.WeatherName;
  // The countdown runs on the round's remainder: with Charge 3, round 4 leaves 2 and round 6 shows
  // the full 3 again. Testing Charge first also avoids a modulo by zero.
  if (weather.CanUse) AddLine(tip, "已充能，点击后可使用");
  else if (weather.Charge > 0) AddLine(tip, std::to_string(weather.Charge - round % weather.Charge) + "回合后充能");
  // One line per condition, in the order the entries first name it.
  std::vector<std::pair<std::string, std::vector<std::string>>> lines;
  for (const WeatherEffectDate& entry : weather.Effect) {
    auto line = std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return l.first == entry.Condition; });
    // Inserting may move the vector's storage, so `line` must take the returned iterator before
    // `parts` refers into it.
    if (line == lines.end()) line = lines.insert(lines.end(), {entry.Condition, {}});
    std::vector<std::string>& parts = line->second;
    if (!entry.PEffect.empty()) parts.push_back("你的" + Change(ReadValue(entry.PEffect)));
    if (!entry.EEffect.empty()) parts.push_back("主要敌人的" + Change(ReadValue(entry.EEffect)));
    if (!entry.Summon.empty()) parts.push_back("召唤" + entry.Summon);
    if (!entry.Speffect.empty()) parts.push_back(entry.Speffect);
  }
  // A condition whose entries gave no parts is dropped, so no bare heading appears.
  for (const auto& [condition, parts] : lines)
    if (!parts.empty()) AddLine(tip, When(condition) + Joined(parts));
  if (weather.isNoEffect) AddLine(tip, "无特殊环境效果");
  return tip;
}

}  // namespace dw
