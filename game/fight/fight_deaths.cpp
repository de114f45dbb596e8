// An enemy's death: the reactions to it, the deaths of particular enemies by name, the death
// effects, and the victory that follows the main enemy's death.
#include <array>
#include <string_view>
#include <utility>

#include "engine/clock.hpp"
#include "engine/node.hpp"
#include "engine/random.hpp"
#include "game/audio/audio_con.hpp"
#include "game/content/all_res.hpp"
#include "game/fight/fight_con.hpp"
#include "game/fight/victory_moment.hpp"
#include "game/run/control.hpp"

namespace dw {

namespace {

constexpr int kDeathSound = 2;
constexpr double kVictoryDelay = 1.0;

constexpr std::array<const char*, 6> kSprouts = {"瘟疫胎芽", "色孽胎芽", "恐虐胎芽", "毁灭胎芽", "纷争胎芽", "奸奇胎芽"};

void ClearStates(XEnemyDate& enemy) {
  // The countdowns of curse and burn stay: the turn's end still counts them down on the empty slot.
  enemy.isArmStay = enemy.Dizz = enemy.isBoss = false;
  enemy.Pois = enemy.Confuse = enemy.AntiConfuse = enemy.Tear = enemy.Curse = enemy.Burn = enemy.Weak =
      enemy.AntiAtk = 0;
  enemy.Pows.clear();
}

}  // namespace

void FightCon::Dead(int Count) {
  // An empty slot has no one left to die: a value command's hit checks again after the hit's own check.
  if (Count < 0 || static_cast<size_t>(Count) >= Enemy.size()) return;
  const size_t slot = static_cast<size_t>(Count);
  if (Enemy[slot].Name.empty() || Enemy[slot].Blood > 0) return;
  EffectDo("敌人死亡时");
  EnemyPowDo("死亡时", Count);
  EnemyPowDo("盟友死亡时", 1);  // the main enemy's powers answer every death
  if (Enemys[slot]) Enemys[slot]->SetTrigger("wasDead");
  Con.links.music.Play(kDeathSound);
  ClearStates(Enemy[slot]);
  DeathByName(Count);
  if (Enemy[slot].Blood <= 0) Enemy[slot].Name.clear();

  // From here on the record in the slot now counts: a rule may have placed another enemy there.
  const dw::DeadEffect effect = Enemy[slot].DeadEffect;
  if (effect.isDeadSay) {
    if (!effect.PValueCon.empty()) PValueCon(0, effect.PValueCon);
    if (!effect.EnemyValue.empty()) ValueCon(1, effect.EnemyValue);
    AddEffect(Count, effect.Name, nullptr);
  }
  if (effect.Name == "召唤胎芽")
    Summon(Count, kSprouts[static_cast<size_t>(Con.links.random.Range(0, static_cast<int>(kSprouts.size())))]);
  if (Count == 1 && Enemy[1].DeadEffect.Summon.empty() && Enemy[1].Name.empty()) {
    ShowVictoryMoment(*this);  // over the wait, which stays as it is
    Con.links.clock.After(kVictoryDelay, [this] { Victory(); });
  }
  // An enemy placed here meanwhile keeps its figure; an empty slot shows none.
  if (Enemy[slot].Name.empty() && Enemys[slot]) Enemys[slot]->RemoveChildren();
  if (!effect.Summon.empty()) Summon(Count, effect.Summon);
}

void FightCon::DeathByName(int Count) {
  using Rule = void (*)(FightCon&, int Count);
  // A "剑常侍" or "术常侍" hands the middle slot over to a successor that takes the life of an
  // enemy beside (never the dying guard itself), which dies. That death does not hand over again.
  constexpr Rule handOver = [](FightCon& fight, int dying) {
    if (fight.inGuardHandOver) return;
    constexpr std::array<std::pair<size_t, const char*>, 2> kSuccessors = {{{0, "术常侍"}, {2, "矛常侍"}}};
    for (auto [side, successor] : kSuccessors) {
      if (fight.Enemy[side].Name.empty() || side == static_cast<size_t>(dying)) continue;
      fight.Summon(1, successor);
      fight.Enemy[1].Blood = fight.Enemy[side].Blood;
      fight.Enemy[side].Blood = -1;
      fight.inGuardHandOver = true;
      fight.Dead(static_cast<int>(side));
      fight.inGuardHandOver = false;
      return;
    }
  };
  constexpr Rule angelCries = [](FightCon& fight, int) { fight.EnemySpeak("(天使发出了类似于婴儿的哭声)"); };
  static constexpr std::array<std::pair<std::string_view, Rule>, 9> kRules = {{
      {"狐妖",
       [](FightCon& fight, int) {
         fight.EnemySpeak("狐魂寄火，无死不灭！");
         fight.Summon(0, "狐火");
         fight.Summon(2, "狐火");
         // The true fox fire hides on one side; guessing it breaks the main enemy's armour.
         XEnemyDate& trueFire = fight.Enemy[fight.Con.links.random.Range(0, 10) >= 4 ? 0 : 2];
         if (!trueFire.Name.empty()) trueFire.Name = " 狐火 ";
       }},
      {" 狐火 ",
       [](FightCon& fight, int) {
         fight.Enemy[1].Arm = 0;
         fight.EnemySpeak("不可能！你居然能猜对！");
       }},
      {"狐火", [](FightCon& fight, int) { fight.EnemySpeak("啊啦啊啦...猜错了呢~"); }},
      {"初神残识",
       [](FightCon& fight, int) {
         GlobalDate& global = fight.Con.links.res.GlobalDate;
         global.TimelyGodBlood = global.GodBlood = 100;
       }},
      {"天使左翼", angelCries},
      {"天使右翼", angelCries},
      {"笼中的太阳",
       [](FightCon& fight, int) {
         for (int i = 0; i < 5; ++i) fight.PutCardStore("脱水", "Rand");
         fight.EnemySpeak("(太阳垂落...而后又重新升起)");
       }},
      {"剑常侍", handOver},
      {"术常侍", handOver},
  }};
  const std::string name = Enemy[static_cast<size_t>(Count)].Name;
  for (const auto& [rulesName, rule] : kRules)
    if (rulesName == name) rule(*this, Count);
}

}  // namespace dw
