// An enemy's action in the enemies' phase: it carries out the intent the player has seen, its
// attacks cool down, and it chooses and shows its next intent.
#include <algorithm>
#include <string>
#include <tuple>

#include "engine/node.hpp"
#include "game/audio/audio_con.hpp"
#include "game/fight/fight_con.hpp"
#include "game/run/control.hpp"

namespace dw {

namespace {

constexpr int kMageSound = 0;
constexpr int kArmSound = 1;

// The intent an attack gives, with the enemy's values added to what the attack does at all.
EnemyAtkDate Intent(const EnemyAtkDate& atk, const XEnemyDate& enemy) {
  EnemyAtkDate intent = atk;
  intent.Damage = atk.Damage > 0 ? atk.Damage + enemy.Str + enemy.Excite : 0;
  intent.ArmAdd = atk.ArmAdd > 0 ? atk.ArmAdd + enemy.Agi + enemy.Vigil : 0;
  return intent;
}

// The first attack that is ready (its cooldown below 1), or the end.
std::vector<EnemyAtkDate>::iterator FirstReady(std::vector<EnemyAtkDate>& atks) {
  return std::find_if(atks.begin(), atks.end(), [](const EnemyAtkDate& atk) { return atk.Interval < 1; });
}

}  // namespace

void FightCon::EnemyAct(int Count) {
  if (Count < 0 || static_cast<size_t>(Count) >= Enemy.size()) return;
  const size_t slot = static_cast<size_t>(Count);
  XEnemyDate& enemy = Enemy[slot];
  Node* anchor = Enemys[slot];
  const auto fire = [anchor](const char* trigger) {
    if (anchor) anchor->SetTrigger(trigger);
  };
  if (enemy.Dizz) {
    // A stunned enemy loses the whole action: nothing cools down and the intent stays.
    enemy.Dizz = false;
    EnemyPowDo("回合开始时", Count);
    return;
  }

  const auto ready = FirstReady(enemy.Atks);
  if (ready != enemy.Atks.end()) {
    const size_t used = static_cast<size_t>(ready - enemy.Atks.begin());
    // A copy: the hits below may kill the enemy and put another one into the slot.
    const EnemyAtkDate atk = enemy.NowAtk;
    const std::string actor = enemy.Name;
    const auto stillThere = [&] { return enemy.Name == actor && enemy.Blood > 0; };
    if (atk.Damage > 0) {
      fire("isAttack");
      for (int hit = 0; hit < atk.DamCount && stillThere(); ++hit) {
        PTakeDam(atk.Damage);
        if (atk.SuckBlood != 0) BloodAdd(Count, atk.Damage * atk.SuckBlood / 100);
        if (enemy.Tear > 0) {
          const EffectDate plain;
          TakeDam(Count, enemy.Tear, &plain);
        }
      }
      // An enemy torn to death ends its action there.
      if (!stillThere()) return;
    }
    if (atk.ArmAdd > 0) {
      fire("isArm");
      Con.links.music.Play(kArmSound);
      TakeArm(Count, atk.ArmAdd);
    }
    if (!atk.Summon.empty()) {
      fire("isMage");
      Con.links.music.Play(kMageSound);
      // With both side slots taken nobody comes.
      if (Enemy[0].Name.empty()) {
        Summon(0, atk.Summon);
      } else if (Enemy[2].Name.empty()) {
        Summon(2, atk.Summon);
      }
    }
    if (atk.Damage == 0 && atk.ArmAdd == 0) {
      fire("isMage");
      Con.links.music.Play(kMageSound);
    }
    if (!atk.ValueCon.empty()) ValueCon(Count, atk.ValueCon);
    if (!atk.PValueCon.empty()) PValueCon(0, atk.PValueCon);
    Node* cardAdd = CardUseEffect && CardUseEffect->Parent() ? CardUseEffect->Parent()->Find("CardAdd") : nullptr;
    std::string added;  // the notice names the cards and where they went
    for (const auto& [cards, put, where] : {std::tuple{&atk.CardHand, &FightCon::PutCardHand, "加入手牌："},
                                            std::tuple{&atk.CardStore, &FightCon::PutCardStore, "加入抽牌库："}}) {
      for (const std::string& name : *cards) (this->*put)(name, "Rand");
      if (cards->empty()) continue;
      added += (added.empty() ? "" : "　") + std::string(where);
      for (size_t i = 0; i < cards->size(); ++i) added += (i > 0 ? "、" : "") + (*cards)[i];
    }
    if (!added.empty() && cardAdd) {
      cardAdd->text = added;
      cardAdd->SetTrigger("isAdd");
    }
    if (used < enemy.Atks.size()) enemy.Atks[used].Interval = enemy.Atks[used].MaxInterval;
  }

  for (EnemyAtkDate& atk : enemy.Atks) atk.Interval = std::max(0, atk.Interval - 1);
  // With no attack ready the previous intent and its icons stay.
  if (const auto next = FirstReady(enemy.Atks); next != enemy.Atks.end()) {
    enemy.NowAtk = Intent(*next, enemy);
    ShowAtkIcons(Count);
  }
  EnemyPowDo("回合开始时", Count);
}

}  // namespace dw
