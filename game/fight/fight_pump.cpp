// The presentation queues and their pump: what the battle wants shown at an enemy or at the player
// waits in a queue, and the pump shows one record per place every 0.3 s, so the texts of a burst of
// hits follow one another instead of piling up; what was still waiting when the next hand is dealt
// is taken at the same pace but shows no text. Also the end-turn button, bound with the pump.
#include <string>
#include <utility>

#include "engine/clock.hpp"
#include "engine/node.hpp"
#include "engine/operations.hpp"
#include "engine/screen.hpp"
#include "game/fight/fight_con.hpp"
#include "game/fight/fight_reactions.hpp"
#include "game/run/control.hpp"

namespace dw {

namespace {

constexpr double kPumpPeriod = 0.3;

}  // namespace

void FightCon::BindTurns(Screen& screen, Operations& operations) {
  EndTurn = &screen.Need(*Panel, "EndTurn");
  screen.Expose("FightCon.EndTurn", *EndTurn);
  // The end-turn button's operation refuses while the enemies act: a second click before the
  // button is seen disabled would end another turn.
  operations.Add("FightCon.ActOver", [this] {
    if (!canUseCard) return;
    ActOver();
    if (EnemyActing) EnemyActing->shown = true;
    // The battle's opening tip, if it still shows, gives way to the banner standing over it.
    if (Node* tip = reactions::SpeMarker(*this, "CheckTip")) tip->tween = {};
  });
  // Piles change under many rules; the pile buttons catch up with them here too.
  Con.links.clock.Every(kPumpPeriod, kPumpPeriod, [this] {
    CheckEffect();
    ShowPileCounts();
  });
}

void FightCon::AddEffect(int Count, const std::string& Text, const EffectDate* effectDate) {
  if (Count < 0 || static_cast<size_t>(Count) >= Enemy.size()) return;
  const size_t slot = static_cast<size_t>(Count);
  EffectDate record;
  record.Des = Text;
  if (Enemys[slot]) record.Pos = {Enemys[slot]->rect.x, Enemys[slot]->rect.y};
  if (effectDate) {
    record.isThrow = effectDate->isThrow;
    record.isPoint = effectDate->isPoint;
    record.ThrowObj = effectDate->ThrowObj;
    record.PointObj = effectDate->PointObj;
  }
  Enemy[slot].EffectDate.push_back(std::move(record));
}

void FightCon::CheckEffect() {
  for (size_t slot = 0; slot < Enemy.size(); ++slot) {
    auto& queue = Enemy[slot].EffectDate;
    if (queue.empty()) continue;
    const EffectDate record = queue.front();
    const std::string text = Texts.TakeStale(slot, queue.size(), Special.PlayerRound) ? std::string() : record.Des;
    queue.erase(queue.begin());
    const std::string place = "Enemy" + std::to_string(slot);
    if (record.isThrow) {
      ThrowObj(record.ThrowObj, place, text);
      continue;
    }
    CreatEffect(text, place);
    if (record.isPoint) {
      CreatObj(record.PointObj, place);
    } else if (record.Des.starts_with("-")) {
      if (Enemys[slot]) Enemys[slot]->SetTrigger("wasAtk");
      CreatObj("Hit", place);
    }
  }
  if (PEffectWait.empty()) return;
  const bool stale = Texts.TakeStale(TextTurn::kPlayerQueue, PEffectWait.size(), Special.PlayerRound);
  const std::string text = stale ? std::string() : PEffectWait.front().Des;
  PEffectWait.erase(PEffectWait.begin());
  CreatEffect(text, "Player");
}

void FightCon::DealTexts() {
  for (Node* place : {Enemys[0], Enemys[1], Enemys[2], Allys[0], Allys[1], PlayEffectPos})
    if (place) FloatingText::ClearAt(*place);
  for (size_t slot = 0; slot < Enemy.size(); ++slot) Texts.stale[slot] = Enemy[slot].EffectDate.size();
  Texts.stale[TextTurn::kPlayerQueue] = PEffectWait.size();
  Texts.round = Special.PlayerRound;
  Texts.dealAt = -1;
}

}  // namespace dw
