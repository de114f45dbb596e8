// Hits on the player and on the enemies, armour, healing, energy, the enemies' poison and the
// summary of the enemies' states that card conditions read.
#include <algorithm>
#include <array>
#include <string_view>

#include "engine/node.hpp"
#include "game/fight/fight_con.hpp"
#include "game/fight/fight_keywords.hpp"
#include "game/fight/fight_reactions.hpp"

namespace dw {

namespace {

// A hit on an enemy with these powers hurts the player too: by half with the first power, by a
// fifth with any.
constexpr std::string_view kHalfShared = "分担50%伤害给玩家";
constexpr std::string_view kFifthShared = "分担20%伤害给玩家";

bool IsSlot(int Count, size_t slots) { return Count >= 0 && static_cast<size_t>(Count) < slots; }

std::string EnemyPlace(int Count) { return "Enemy" + std::to_string(Count); }

bool HasSpePow(const XEnemyDate& enemy, std::string_view power) {
  return std::any_of(enemy.Pows.begin(), enemy.Pows.end(), [&](const EnemyPow& pow) { return pow.SpePow == power; });
}

// The words of the enemies' states, each with its test, in the order the summary lists them.
struct StateWord {
  std::string_view word;
  bool (*has)(const XEnemyDate&);
};
constexpr std::array<StateWord, 7> kStateWords = {{
    {"中毒", [](const XEnemyDate& e) { return e.Pois > 0; }},
    {"迷茫", [](const XEnemyDate& e) { return e.Confuse > 0; }},
    {"撕裂", [](const XEnemyDate& e) { return e.Tear > 0; }},
    {"诅咒", [](const XEnemyDate& e) { return e.Curse > 0; }},
    {"燃烧", [](const XEnemyDate& e) { return e.Burn > 0; }},
    {"眩晕", [](const XEnemyDate& e) { return e.Dizz; }},
    {"弱点", [](const XEnemyDate& e) { return e.Weak > 0; }},
}};

}  // namespace

void FightCon::PTakeDam(int Dam) {
  // Living allies take their share first, each from what the one before left.
  for (size_t slot = 0; slot < Ally.size(); ++slot) {
    if (Ally[slot].Name.empty() || Ally[slot].Blood <= 0) continue;
    const int share = Dam * Ally[slot].ShareRate / 100;
    AllyTakeDam(static_cast<int>(slot), share);
    Dam -= share;
  }
  if (Arm < Dam) {
    Blood -= Dam - Arm;
    Arm = 0;
  } else {
    Arm -= Dam;
  }
  if (PEmpathy > 0) {
    --PEmpathy;
    ValueCon(1, "减少生命" + std::to_string(Dam));
    AddPEffect("共感");
  }
  Fresh();
  CreatObj("Hit", "Player");
  AnimEffect("Blood");
  EffectDo("受伤");
  AddPEffect(std::to_string(Dam));
  if (Blood <= 0) {
    EffectDo("玩家死亡时");  // a reaction may bring the player back
    if (Blood <= 0) Lose();
  }
}

void FightCon::PBloodAdd(int Add) {
  Blood = std::min(MaxBlood, Blood + Add);
  Fresh();
  AnimEffect("Blood");
}

void FightCon::PArmAdd(int Add) {
  Arm = std::max(0, Arm + Add);
  AddPEffect("[护甲]" + std::to_string(Add));
  CreatObj("ArmGet", "Player");
  AnimEffect("Arm");
  Fresh();
}

void FightCon::PEnergyAdd(int Add, const std::string& Which) {
  // No cap: energy may stay above its maximum until the next refill.
  if (Which == "Left" || Which == "Both") EnergyLeft += Add;
  if (Which == "Right" || Which == "Both") EnergyRight += Add;
  Fresh();
  AnimEffect("Energy");
}

void FightCon::PEnergyCost(int Cost, const std::string& Which) { PEnergyAdd(-Cost, Which); }

void FightCon::TakeDam(int Count, int Dam, const EffectDate* effectDate) {
  if (!IsSlot(Count, Enemy.size()) || Enemy[static_cast<size_t>(Count)].Name.empty()) return;
  XEnemyDate& enemy = Enemy[static_cast<size_t>(Count)];
  if (enemy.Weak > 0 && Dam > 8) {
    --enemy.Weak;
    Dam += Dam / 2;
  }
  if (Enemy[1].Name == "命运魔女") Dam = std::min(Dam, 20);
  const std::string dam = std::to_string(Dam);
  if (Dam < enemy.Arm) {
    enemy.Arm -= Dam;
    EffectDo("未破甲", dam);
    EnemyPowDo("未破甲", Count);
  } else {
    enemy.Blood -= Dam - enemy.Arm;
    enemy.Arm = 0;
  }
  if (PEmpathy > 0) {
    // The mirror back is a value command, not a player hit, so the bouncing stops here.
    --PEmpathy;
    PValueCon(1, "减少生命" + dam);
    AddPEffect("共感");
  }
  EffectDo("造成伤害", dam);
  EnemyPowDo("受到伤害", Count);
  // Thrown objects queue their own text when they land.
  if (effectDate && !effectDate->isThrow) AddEffect(Count, "-" + dam, effectDate);
  CharFresh();
  // Read before the player is hit: what that sets off may place another enemy here.
  const bool halfShared = !enemy.Pows.empty() && enemy.Pows.front().SpePow == kHalfShared;
  const bool fifthShared = HasSpePow(enemy, kFifthShared);
  if (halfShared) PTakeDam(Dam / 2);
  if (fifthShared) PTakeDam(Dam / 5);
  Dead(Count);
}

void FightCon::TakeArm(int Count, int Add) {
  if (!IsSlot(Count, Enemy.size()) || Enemy[static_cast<size_t>(Count)].Name.empty()) return;
  XEnemyDate& enemy = Enemy[static_cast<size_t>(Count)];
  enemy.Arm = std::max(0, enemy.Arm + Add);
  AddEffect(Count, "[护甲]" + std::to_string(Add), nullptr);
  CharFresh();
}

void FightCon::BloodAdd(int Count, int Add) {
  if (!IsSlot(Count, Enemy.size())) return;
  XEnemyDate& enemy = Enemy[static_cast<size_t>(Count)];
  enemy.Blood = std::min(enemy.MaxBlood, enemy.Blood + Add);
  Dead(Count);
  CharFresh();
}

void FightCon::TriggerState(int Count, const std::string& State) {
  if (State == "Pois" && IsSlot(Count, Enemy.size())) {
    XEnemyDate& enemy = Enemy[static_cast<size_t>(Count)];
    TakeDam(Count, enemy.Pois / 2, nullptr);
    if (enemy.Pois > 0) {  // a death clears it
      CreatEffect("毒发[" + std::to_string(enemy.Pois / 2) + "]", EnemyPlace(Count));
      if (reactions::RelicHeld(*this, "慢性剧毒")) {
        --enemy.Pois;
      } else {
        // A tenth, in single precision and truncated: fewer than ten layers never decay.
        enemy.Pois -= static_cast<int>(static_cast<float>(enemy.Pois) * 0.1f);
      }
      if (reactions::RelicHeld(*this, "衰弱之毒")) {
        ValueCon(Count, "减少力量01");
        AddPEffect("衰弱之毒");
      }
    }
  }
  CharFresh();
}

void FightCon::CheckEnemyState() {
  Special.EnemyState.clear();
  for (const XEnemyDate& enemy : Enemy)
    for (const StateWord& state : kStateWords)
      if (state.has(enemy)) Special.EnemyState += state.word;
}

void FightCon::EnemySpeak(const std::string& Line) {
  if (!Speak || Line.empty()) return;  // a bubble with nothing to say would show as a bare pill
  if (Node* text = Speak->Find("Speak")) text->text = Line;
  Speak->SetTrigger("isSpeak");
}

namespace fight_keywords {

std::vector<std::string_view> SharedDamageSpePows() { return {kHalfShared, kFifthShared}; }

}  // namespace fight_keywords

}  // namespace dw
