// The description panel of a pressed enemy: its numbers, its states, its intent, its powers and
// its death effect.
#include <array>
#include <string>

#include "engine/node.hpp"
#include "engine/utf8.hpp"
#include "game/fight/fight_con.hpp"

namespace dw {

namespace {

std::string Num(int n) { return std::to_string(n); }

// A value text as the panel says it: its first four characters and its number ("增加力量3").
std::string ValueText(const std::string& value) {
  // Positions count characters, not bytes, so Chinese words are cut whole.
  return utf8::Sub(value, 0, 4) + Num(utf8::LeadingInt(utf8::From(value, 4)));
}

// The state lines: the child of "SpePanel" shown while the state is on, and its text.
struct StateLine {
  const char* child;
  bool (*on)(const XEnemyDate&);
  std::string (*des)(const XEnemyDate&);
};
// The texts work out their figures from the state at the moment of the press, in whole numbers: 9
// poison reads as 4 damage, and a curse of 4 reads as 16.
const std::array<StateLine, 6> kStateLines = {{
    {"Pois", [](const XEnemyDate& e) { return e.Pois > 0; },
     [](const XEnemyDate& e) { return "回合结束时造成" + Num(e.Pois / 2) + "伤害，衰减10%"; }},
    {"Confuse", [](const XEnemyDate& e) { return e.Confuse > 0; },
     [](const XEnemyDate& e) { return "当前" + Num(e.Confuse) + "层，叠加至" + Num(e.AntiConfuse) + "后眩晕敌人"; }},
    {"Tear", [](const XEnemyDate& e) { return e.Tear > 0; },
     [](const XEnemyDate& e) { return "攻击时受到" + Num(e.Tear) + "伤害"; }},
    {"Curse", [](const XEnemyDate& e) { return e.Curse > 0; },
     [](const XEnemyDate& e) { return "第" + Num(e.CureseRemain) + "回合后，受到" + Num(e.Curse * e.Curse) + "点伤害"; }},
    {"Burn", [](const XEnemyDate& e) { return e.Burn > 0; },
     [](const XEnemyDate& e) { return "回合结束时造成" + Num(e.Burn) + "伤害，" + Num(e.BurnRemain) + "回合后熄灭"; }},
    {"Weak", [](const XEnemyDate& e) { return e.Weak > 0; },
     [](const XEnemyDate& e) { return "下" + Num(e.Weak) + "次伤害中，若伤害>8，则伤害增加50%"; }},
}};

// Zero attributes are left out, while negative ones are shown. Excitement and vigilance start no
// line of their own, so without strength the excitement follows the armour.
std::string Basic(const XEnemyDate& e) {
  std::string text = e.Name + "\n" + e.Des + "\n[生命值" + Num(e.Blood) + "]   [护甲" + Num(e.Arm) + "]";
  if (e.Str != 0) text += "\n[力量" + Num(e.Str) + "]";
  if (e.Excite != 0) text += "[兴奋" + Num(e.Excite) + "]";
  if (e.Agi != 0) text += "\n[耐力" + Num(e.Agi) + "]";
  if (e.Vigil != 0) text += "[警惕" + Num(e.Vigil) + "]";
  return text;
}

// "将束缚等2张卡置入玩家手卡".
std::string CardsLine(const std::vector<std::string>& cards, const char* where) {
  // The list must not be empty, since its first card is read unchecked; Act tests for that before
  // each call.
  return "\n将" + cards.front() + "等" + Num(static_cast<int>(cards.size())) + "张卡置入" + where;
}

// Lifesteal and poison belong to the hits and are told only when there is at least one. Armour,
// values and cards are told for any action.
std::string Act(const EnemyAtkDate& atk) {
  std::string text = "[" + atk.AtkName + "]";
  if (atk.DamCount > 0) {
    text += "\n造成" + Num(atk.Damage) + "点伤害" + Num(atk.DamCount) + "次";
    if (atk.SuckBlood != 0) text += "\n吸血" + Num(atk.SuckBlood) + "%";
    if (atk.PoisGive != 0) text += "\n施加" + Num(atk.PoisGive) + "层中毒";
  }
  if (atk.ArmAdd > 0) text += "\n获得" + Num(atk.ArmAdd) + "点护甲";
  if (!atk.ValueCon.empty()) text += "\n" + ValueText(atk.ValueCon) + "点";
  if (!atk.PValueCon.empty()) text += "\n[玩家]" + ValueText(atk.PValueCon) + "点";
  if (!atk.CardHand.empty()) text += CardsLine(atk.CardHand, "玩家手卡");
  if (!atk.CardStore.empty()) text += CardsLine(atk.CardStore, "玩家卡库");
  return text;
}

// Powers and the death effect are independent: an enemy with neither gets an empty text, which
// also clears what the panel said of the last one.
std::string Add(const XEnemyDate& e) {
  std::string text;
  if (!e.Pows.empty()) {
    text = "[特质]";
    if (e.isArmStay) text += "\n[坚甲]护甲在回合结束时不会消失";
    for (const EnemyPow& pow : e.Pows) {
      text += "\n[" + pow.Name + "]" + pow.Condition;
      if (!pow.Judge.empty()) text += ",若" + pow.Judge;
      if (!pow.ValueCon.empty()) text += "\n" + std::string(pow.isForBoss ? "为主要目标" : "") + ValueText(pow.ValueCon) + "点";
      if (!pow.PValueCon.empty()) text += "\n对玩家" + ValueText(pow.PValueCon) + "点";
      if (!pow.SpePow.empty()) text += "\n" + pow.SpePow;
    }
  }
  const DeadEffect& death = e.DeadEffect;
  // The flag alone decides whether the death effect is told; with it off, even a filled summon
  // stays unmentioned.
  if (death.isDeadSay) {
    text += "\n\n[死亡时]" + death.Name;
    if (!death.Summon.empty()) text += "\n召唤[" + death.Summon + "]";
    if (!death.PValueCon.empty()) text += "\n[对玩家]" + ValueText(death.PValueCon);
    if (!death.EnemyValue.empty()) text += "\n[对主要敌人]" + ValueText(death.EnemyValue);
  }
  return text;
}

// A missing panel or child is passed over, so the other texts are still filled in.
void SetText(Node* panel, const char* child, const std::string& text) {
  if (Node* node = panel ? panel->Find(child) : nullptr) node->text = text;
}

}  // namespace

// Finds the slot the figure stands in and fills the shared panel from that slot's enemy. The texts
// are built once per press, so they don't follow later changes while the panel stays open.
void FightCon::CharCheck(Node& figure) {
  // The figure stands in a slot's anchor; a figure anywhere else has nothing to describe.
  size_t slot = Enemys.size();
  // Climbs from the figure through its parents and stops at the first anchor, so the figure may
  // sit at any depth below it. The number of anchors serves as "not found yet".
  for (const Node* at = &figure; at && slot == Enemys.size(); at = at->Parent())
    for (size_t i = 0; i < Enemys.size(); ++i)
      if (Enemys[i] == at) slot = i;
  if (!CharDes || slot == Enemys.size()) return;
  CharDes->shown = true;
  CharFresh();
  const XEnemyDate& enemy = Enemy[slot];

  if (Node* states = CharDes->Find("SpePanel")) {
    // All badges are hidden first; otherwise a state that has ended, or one of the enemy pressed
    // before, would stay on show.
    for (const auto& child : states->Children()) child->shown = false;
    for (const StateLine& line : kStateLines) {
      Node* child = states->Find(line.child);
      if (!child || !line.on(enemy)) continue;
      child->shown = true;
      SetText(child, "Des", line.des(enemy));
    }
  }
  SetText(CharDes, "Basic", Basic(enemy));
  // The intent is the action held in NowAtk at the press.
  SetText(CharDes, "Act", Act(enemy.NowAtk));
  SetText(CharDes, "Add", Add(enemy));
}

}  // namespace dw
