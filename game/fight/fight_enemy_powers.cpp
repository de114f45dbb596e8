// The enemies' powers: at a named moment of the battle each power of that moment applies when its
// judge holds, runs its value commands and its special rules. The card-use powers of all three
// slots answer every effect record of a played card, without judges.
#include <algorithm>
#include <array>
#include <iostream>
#include <string_view>

#include "engine/node.hpp"
#include "engine/random.hpp"
#include "engine/utf8.hpp"
#include "engine/table_column.hpp"
#include "game/content/all_res.hpp"
#include "game/fight/card.hpp"
#include "game/fight/fight_con.hpp"
#include "game/fight/fight_keywords.hpp"
#include "game/fight/fight_reactions.hpp"
#include "game/run/control.hpp"

namespace dw {

namespace {

constexpr int kMiddle = 1;
constexpr const char* kCardUse = "用卡时";
// The moments at which the battle asks the powers (EnemyPowDo's callers), the card-use one last.
constexpr std::array<std::string_view, 10> kMoments = {"战斗开始", "玩家行动时", "回合开始时", "回合结束时", "未破甲",
                                                       "受到伤害", "死亡时", "盟友死亡时", "属性增加时", kCardUse};

constexpr std::array<const char*, 14> kAfflictions = {"束缚", "呆滞", "脱水", "被汲取", "烦躁", "不安", "崩溃",
                                                      "中毒", "锁禁", "懒惰", "困惑", "旧创", "凝结", "腐化"};
constexpr std::array<const char*, 5> kRandomNodes = {"病栋的毁灭", "夏都的显世", "妖界的崩溃", "第七纪的决议", "外神的降临"};
constexpr std::array<const char*, 6> kCores = {"侵入核心", "冲击核心", "歼灭核心", "禁锢核心", "防御核心", "干扰核心"};

bool SideOccupied(const FightCon& f) { return !f.Enemy[0].Name.empty() || !f.Enemy[2].Name.empty(); }

template <size_t N> const char* Pick(FightCon& f, const std::array<const char*, N>& names) {
  return names[static_cast<size_t>(f.Con.links.random.Range(0, static_cast<int>(N)))];
}

void AfflictionIntoDrawPile(FightCon& f) { f.PutCardStore(Pick(f, kAfflictions), "Rand"); }

// ---- Judges ----

struct Judge {
  std::string_view name;
  bool (*holds)(const FightCon&, const XEnemyDate& self);
};
constexpr std::array<Judge, 6> kJudges = {{
    {"玩家无护甲", [](const FightCon& f, const XEnemyDate&) { return f.Arm < 1; }},
    {"玩家有护甲", [](const FightCon& f, const XEnemyDate&) { return f.Arm >= 1; }},
    {"自身无护甲", [](const FightCon&, const XEnemyDate& e) { return e.Arm < 1; }},
    {"自身有护甲", [](const FightCon&, const XEnemyDate& e) { return e.Arm >= 1; }},
    {"有其他单位时", [](const FightCon& f, const XEnemyDate&) { return SideOccupied(f); }},
    {"没有其他单位时", [](const FightCon& f, const XEnemyDate&) { return !SideOccupied(f); }},
}};

// Whether a power applies; a named judge that holds shows the power's name over the enemy.
bool Applies(FightCon& f, const EnemyPow& pow, int Count) {
  if (pow.Judge.empty()) return true;
  // "每3回合": every third turn, by the digit before "回合".
  if (utf8::Sub(pow.Judge, 2, 2) == "回合") {
    int every = 0;
    if (!utf8::ParseInt(utf8::Sub(pow.Judge, 1, 1), every) || every < 1) return false;
    return f.Special.PlayerRound % every == 0;
  }
  const auto judge = std::find_if(kJudges.begin(), kJudges.end(), [&](const Judge& j) { return j.name == pow.Judge; });
  if (judge == kJudges.end()) {
    reactions::Complain("no judge named \"" + pow.Judge + "\"");
    return false;
  }
  if (!judge->holds(f, f.Enemy[static_cast<size_t>(Count)])) return false;
  f.CreatEffect(pow.Name, "Enemy" + std::to_string(Count));
  return true;
}

// ---- Special rules of the moments ----

// "重组协议": the core and the formless body change places every third turn.
void Reassemble(FightCon& f, int Count) {
  const int blood = f.Enemy[kMiddle].Blood;
  if (f.Enemy[static_cast<size_t>(Count)].Name == "不定形体") {
    const char* left = Pick(f, kCores);
    const char* right = Pick(f, kCores);
    f.Summon(0, left);
    f.Summon(1, "内核");
    f.Summon(2, right);
  } else {
    f.Summon(1, "不定形体");
    for (size_t side : {size_t{0}, size_t{2}}) {
      XEnemyDate& absorbed = f.Enemy[side];
      if (absorbed.Blood <= 0) continue;
      if (!absorbed.Pows.empty()) f.Enemy[kMiddle].Pows.push_back(absorbed.Pows.front());
      absorbed.Blood = 0;
      f.Dead(static_cast<int>(side));
    }
  }
  f.Enemy[kMiddle].Blood = blood;
  f.Enemy[kMiddle].Str += f.Special.PlayerRound % 2;
}

void TwoAfflictions(FightCon& f, int) {
  AfflictionIntoDrawPile(f);
  AfflictionIntoDrawPile(f);
}

void BreakMiddleArm(FightCon& f, int) { f.Enemy[kMiddle].Arm = 0; }

struct Rule {
  enum By { SpePow, Name, Middle } by;
  std::string_view key;  // the power's SpePow or Name, or the middle enemy's name
  void (*act)(FightCon&, int Count);
};

// Tested in this order; several may apply to one power.
constexpr std::array<Rule, 21> kRules = {{
    {Rule::SpePow, "重置生命值为场上最高值",
     [](FightCon& f, int Count) {
       int highest = 0;
       for (const XEnemyDate& e : f.Enemy) highest = std::max(highest, e.Blood);
       f.Enemy[static_cast<size_t>(Count)].Blood = highest;
     }},
    {Rule::SpePow, "重置能量上限为0至5",
     [](FightCon& f, int) {
       f.EnergyLeftMax = f.Con.links.random.Range(0, 5);
       f.EnergyRightMax = f.Con.links.random.Range(0, 5);
     }},
    {Rule::SpePow, "使玩家进入濒死状态", [](FightCon& f, int) { f.Blood = 1; }},
    {Rule::SpePow, "为双方恢复25%生命",
     [](FightCon& f, int) {
       f.BloodAdd(kMiddle, f.Enemy[kMiddle].MaxBlood / 4);
       f.PBloodAdd(f.MaxBlood / 4);
     }},
    {Rule::SpePow, "场上有其他单位时,获得100护甲",
     [](FightCon& f, int) {
       if (SideOccupied(f)) f.TakeArm(kMiddle, 100);
     }},
    {Rule::SpePow, "召唤随机节点",
     [](FightCon& f, int) {
       const char* left = Pick(f, kRandomNodes);
       const char* right = Pick(f, kRandomNodes);
       f.Summon(0, left);
       f.Summon(2, right);
       f.Enemy[2].Dizz = true;
     }},
    {Rule::SpePow, "召唤双翼",
     [](FightCon& f, int) {
       f.Summon(0, "天使左翼");
       f.Summon(2, "天使右翼");
     }},
    {Rule::SpePow, "盟友受到3点伤害",
     [](FightCon& f, int) {
       const EffectDate plain;
       f.TakeDam(0, 3, &plain);
       f.TakeDam(2, 3, &plain);
     }},
    {Rule::SpePow, "驱散撕裂效果", [](FightCon& f, int Count) { f.Enemy[static_cast<size_t>(Count)].Tear = 0; }},
    {Rule::SpePow, "净化负面效果",
     [](FightCon& f, int Count) {
       XEnemyDate& e = f.Enemy[static_cast<size_t>(Count)];
       e.Pois = e.Confuse = e.Tear = e.Curse = e.Burn = e.Weak = 0;
     }},
    {Rule::SpePow, "移除手卡",
     [](FightCon& f, int) {
       for (const char* side : {"Left", "Right"})
         for (Card* held : f.Hand(side))
           if (Node* hand = held->node.Parent()) hand->Remove(&held->node);
     }},
    {Rule::Name, "逐渐遗忘",
     [](FightCon& f, int) {
       if (f.Special.PlayerRound % 2 == 0) {
         f.EnergyRight = 0;
         ++f.EnergyLeft;
       } else {
         f.EnergyLeft = 0;
         ++f.EnergyRight;
       }
     }},
    {Rule::Name, "重组协议",
     [](FightCon& f, int Count) {
       if (f.Special.PlayerRound % 3 == 0) Reassemble(f, Count);
     }},
    {Rule::Name, "干扰模块", TwoAfflictions},
    {Rule::Name, "瘟疫之灾", TwoAfflictions},
    {Rule::Name, "觐见神灵",
     [](FightCon& f, int) {
       if (f.Special.PlayerRound <= 7) return;
       f.Con.links.res.GlobalDate.TimelyGodBlood = f.Enemy[kMiddle].Blood;
       f.Lose();
     }},
    {Rule::Name, "欺软怕硬",
     [](FightCon& f, int) {
       if (f.Special.PlayerRound > 9) f.Lose();
     }},
    {Rule::SpePow, "造成护甲值的伤害",
     [](FightCon& f, int Count) { f.PTakeDam(f.Enemy[static_cast<size_t>(Count)].Arm); }},
    {Rule::Middle, "深眠之卵", BreakMiddleArm},
    {Rule::Middle, "方杖仙祖", BreakMiddleArm},
    {Rule::SpePow, "互换已损生命与剩余生命", [](FightCon& f, int) { f.Blood = f.MaxBlood - f.Blood; }},
}};

bool Matches(const Rule& rule, const FightCon& f, const EnemyPow& pow) {
  switch (rule.by) {
    case Rule::SpePow: return pow.SpePow == rule.key;
    case Rule::Name: return pow.Name == rule.key;
    case Rule::Middle: return f.Enemy[kMiddle].Name == rule.key;
  }
  return false;
}

// ---- The card-use powers ----

// The powers that end the turn at a number of cards: the turn ends while the card that passes
// the number is being played (its remaining records still run).
constexpr std::array<std::pair<std::string_view, int>, 4> kTurnLimits = {{
    {"使用到第5张卡时，结束回合", 4},
    {"使用到第7张卡时，结束回合", 6},
    {"使用到第15张卡时，结束回合", 14},
    {"使用到第10张卡时，结束回合", 9},
}};

void EndTurnByPower(FightCon& f) {
  f.ActOver();
  if (f.Con.TranAnim) f.Con.TranAnim->SetTrigger("Tran");
  if (f.EnemyActing) f.EnemyActing->shown = true;
}

// Every `every`th card of the turn (the card being played not counted yet).
bool EveryCard(const FightCon& f, int every) { return f.Special.TurnUseCard > 0 && f.Special.TurnUseCard % every == 0; }

struct CardUseRule {
  std::string_view name;
  void (*act)(FightCon&);
};
constexpr std::array<CardUseRule, 5> kCardUseRules = {{
    {"神智深渊",
     [](FightCon& f) {
       if (EveryCard(f, 4)) f.PValueCon(0, "增加流血01");
     }},
    {"眼睛会酸",
     [](FightCon& f) {
       if (EveryCard(f, 3)) f.PValueCon(0, "增加燃烧01");
     }},
    {"沉沦深渊",
     [](FightCon& f) {
       if (EveryCard(f, 3)) AfflictionIntoDrawPile(f);
     }},
    {"侵蚀世界",
     [](FightCon& f) {
       if (reactions::Chance(f)) f.PutCardHand("腐化", "Rand");
     }},
    {"冲破苦难",
     [](FightCon& f) {
       const std::string& last = f.Special.LastCardName;
       if (std::find(kAfflictions.begin(), kAfflictions.end(), last) != kAfflictions.end()) f.ValueCon(1, "减少力量01");
     }},
}};

// The value commands of a power that applies: the enemy side's on the main enemy or on itself.
void RunCommands(FightCon& f, const EnemyPow& pow, int Count) {
  if (!pow.ValueCon.empty()) f.ValueCon(pow.isForBoss ? kMiddle : Count, pow.ValueCon);
  if (!pow.PValueCon.empty()) f.PValueCon(1, pow.PValueCon);
}

void CardUsePowDo(FightCon& f) {
  for (int slot = 0; slot < static_cast<int>(f.Enemy.size()); ++slot) {
    // A copy: what the powers do may place other enemies into the slots.
    const std::vector<EnemyPow> pows = f.Enemy[static_cast<size_t>(slot)].Pows;
    for (const EnemyPow& pow : pows) {
      if (pow.Condition != kCardUse) continue;
      RunCommands(f, pow, slot);
      for (const auto& [spePow, limit] : kTurnLimits)
        if (pow.SpePow == spePow && f.Special.TurnUseCard > limit) EndTurnByPower(f);
      for (const CardUseRule& rule : kCardUseRules)
        if (pow.Name == rule.name) rule.act(f);
    }
  }
}

}  // namespace

void FightCon::EnemyPowDo(const std::string& Condition, int Count) {
  if (Condition == kCardUse) {
    CardUsePowDo(*this);
    return;
  }
  if (Count < 0 || static_cast<size_t>(Count) >= Enemy.size()) return;
  // A copy: what the powers do may place another enemy into this slot.
  const std::vector<EnemyPow> pows = Enemy[static_cast<size_t>(Count)].Pows;
  for (const EnemyPow& pow : pows) {
    if (pow.Condition != Condition || !Applies(*this, pow, Count)) continue;
    RunCommands(*this, pow, Count);
    if (pow.SpePow.empty()) continue;
    for (const Rule& rule : kRules)
      if (Matches(rule, *this, pow)) rule.act(*this, Count);
    // The rules set values directly: the screen follows them.
    Fresh();
    CharFresh();
  }
}

namespace fight_keywords {

std::vector<std::string_view> PowerMoments() { return {kMoments.begin(), kMoments.end()}; }

std::string_view CardUseMoment() { return kCardUse; }

std::vector<std::string_view> PowerJudges() {
  return TableColumn(kJudges, [](const Judge& judge) { return std::string_view(judge.name); });
}

static std::vector<std::string_view> RulesFoundBy(Rule::By by) {
  return TableColumn(kRules, [by](const Rule& rule) { return rule.by == by ? std::string_view(rule.key) : std::string_view(); });
}

std::vector<std::string_view> PowerSpePows() { return RulesFoundBy(Rule::SpePow); }

std::vector<std::string_view> PowerNameRules() { return RulesFoundBy(Rule::Name); }

std::vector<std::string_view> CardUseSpePows() {
  return TableColumn(kTurnLimits, [](const auto& row) { return std::string_view(row.first); });
}

std::vector<std::string_view> CardUsePowerNames() {
  return TableColumn(kCardUseRules, [](const CardUseRule& rule) { return std::string_view(rule.name); });
}

}  // namespace fight_keywords

}  // namespace dw
