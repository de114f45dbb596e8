// The turn cycle: the end of the player's turn with its decay, the enemies' phase in timed steps,
// the start of the next player turn, and the delayed value commands.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/clock.hpp"
#include "engine/node.hpp"
#include "game/content/all_res.hpp"
#include "game/fight/card.hpp"
#include "game/fight/fight_con.hpp"
#include "game/fight/fight_keywords.hpp"
#include "game/fight/fight_reactions.hpp"
#include "game/run/control.hpp"

namespace dw {

namespace {

constexpr double kEnemyStep = 0.6;  // between the phase's steps
constexpr int kFirstSlotStep = 1;   // step 1 is slot 0, ..., step 3 slot 2
constexpr int kTurnStartStep = 4;
constexpr int kTurnDraw = 3;

std::string SlotPlace(size_t slot) { return "Enemy" + std::to_string(slot); }

// A state counted down: 1 or more is dropped by one.
void Decay(int& state) {
  if (state > 0) --state;
}

// Curse and burn count down at every turn end, on an empty slot too (its countdowns may outlive
// its enemy), and poison strikes.
void EnemyCountdowns(FightCon& fight, size_t slot) {
  XEnemyDate& enemy = fight.Enemy[slot];
  const int count = static_cast<int>(slot);
  if (enemy.CureseRemain > 0 && --enemy.CureseRemain == 0) {
    fight.AddEffect(count, "诅咒爆发", nullptr);
    fight.TakeDam(count, enemy.Curse * enemy.Curse, nullptr);
    enemy.Curse = 0;
  }
  if (enemy.BurnRemain > 0) {
    --enemy.BurnRemain;
    fight.AddEffect(count, "灼烧", nullptr);
    fight.TakeDam(count, enemy.Burn, nullptr);
    if (enemy.BurnRemain == 0) {
      enemy.Burn = 0;
      fight.EffectDo("燃烧结束", "");
    }
    if (reactions::RelicHeld(fight, "阳炎")) {
      fight.TakeDam(count, enemy.Burn / 2, nullptr);
      fight.AddEffect(count, "阳炎", nullptr);
    }
  }
  if (enemy.Pois > 0) fight.TriggerState(count, "Pois");
  enemy.AntiAtk = 0;
}

// The ally figures' "SpeAtk" marker shows when an entry of the ally takes effect this turn.
void ShowAllyTurnMarks(FightCon& fight) {
  for (size_t slot = 0; slot < fight.Ally.size(); ++slot) {
    Node* atk = fight.Allys[slot] ? fight.Allys[slot]->Find("Atk") : nullptr;
    Node* mark = atk ? atk->Find("SpeAtk") : nullptr;
    if (!mark) continue;
    mark->shown = false;
    for (const AllyValueDate& entry : fight.Ally[slot].Value)
      if (entry.RoundRate > 0 && fight.Special.PlayerRound % entry.RoundRate == 0) mark->shown = true;
  }
}

// The end-of-turn discard: each card of the hands as they were, unless an earlier drop took it.
void DropHands(FightCon& fight) {
  const auto left = fight.Hand("Left"), right = fight.Hand("Right");
  for (const auto& [side, cards] : {std::pair{"Left", &left}, std::pair{"Right", &right}}) {
    for (Card* card : *cards) {
      const auto now = fight.Hand(side);
      if (std::find(now.begin(), now.end(), card) != now.end()) card->CardDrop();
    }
  }
  // A card still held by the pointer goes too, and its description with it.
  std::vector<Card*> held;
  if (fight.TimelyDrag)
    for (const auto& child : fight.TimelyDrag->Children())
      if (Card* card = child->Get<Card>()) held.push_back(card);
  for (Card* card : held) card->CardDrop();
  if (!held.empty() && fight.CardDes) fight.CardDes->shown = false;
}

}  // namespace

void FightCon::ActOver() {
  canUseCard = false;
  if (EndTurn) EndTurn->interactable = false;
  PBuffDown();
  for (size_t slot = 0; slot < Enemy.size(); ++slot) EnemyCountdowns(*this, slot);
  for (size_t slot = 0; slot < Enemy.size(); ++slot) {
    EnemyPowDo("回合结束时", static_cast<int>(slot));
    if (Enemy[slot].isArmStay) {
      CreatEffect("坚甲", SlotPlace(slot));
    } else {
      Enemy[slot].Arm = 0;
    }
  }
  EffectDo("回合结束");
  if (!reactions::TurnActive(*this, fight_keywords::kKeepTempAttributes)) Excite = Vigil = Idea = 0;
  Special.MadCount = 0;
  Special.LastCardName.clear();
  Special.TurnUseCard = 0;
  Special.EnemyState.clear();
  DreamUpkeep();
  ActOver(0);
  RandSpeak();
}

void FightCon::PBuffDown() {
  Decay(PBurn);
  PBlood = 0;
  if (PPois > 0) {
    PTakeDam(PPois);
    if (reactions::RelicHeld(*this, "百毒不侵")) {
      PPois = 0;
      AddPEffect("百毒不侵");
    } else {
      --PPois;
    }
  }
  for (int* state : {&PConfuse, &PDisabled, &PFragile}) Decay(*state);
  Fresh();
}

void FightCon::ActOver(int Count) {
  Clock& clock = Con.links.clock;
  clock.Cancel(EnemyPhase);  // only one phase is ever waiting
  EnemyPhase = 0;
  const int won = Con.links.res.SaveDate.FightCount;
  if (Count <= 0) {
    EnemyPhaseWins = won;
    Texts.dealAt = clock.Now() + kEnemyStep * kTurnStartStep;  // the texts of the phase go by then
  } else if (won != EnemyPhaseWins) {
    // The battle was won meanwhile: the rest would hurt the player and deal hands after the win.
    StopEnemyPhase();
    return;
  }
  // The next step is scheduled before this one acts, so that a defeat while it acts
  // (StopEnemyPhase) cancels it.
  if (Count < kTurnStartStep) EnemyPhase = clock.After(kEnemyStep, [this, Count] { ActOver(Count + 1); });
  if (Count < kFirstSlotStep) {
    AllyAtk();
  } else if (Count < kTurnStartStep) {
    const size_t slot = static_cast<size_t>(Count - kFirstSlotStep);
    if (!Enemy[slot].Name.empty()) EnemyAct(static_cast<int>(slot));
  } else {
    ActStart();
  }
}

void FightCon::StopEnemyPhase() {
  Con.links.clock.Cancel(EnemyPhase);
  EnemyPhase = 0;
  // Out of the enemies' phase as its turn start would have left it: the next battle's enemies are
  // placed before its setup opens the turn, and would be placed stunned otherwise.
  canUseCard = true;
  if (EndTurn) EndTurn->interactable = true;
}

void FightCon::ActStart() {
  DropHands(*this);
  ++Special.PlayerRound;
  canUseCard = true;
  if (EnemyActing) EnemyActing->shown = false;
  if (EndTurn) EndTurn->interactable = true;
  for (XEnemyDate& enemy : Enemy) {
    enemy.Excite = enemy.Vigil = enemy.Idea = 0;
    enemy.Dizz = false;
  }
  IntentUnknown = {};
  Arm = 0;
  RoundEffect.clear();
  if (Node* sun = reactions::SpeMarker(*this, "SunHeart")) sun->shown = false;
  ShowAllyTurnMarks(*this);
  EnergyLeft = EnergyLeftMax;
  EnergyRight = EnergyRightMax;
  DealTexts();
  DrawLeft(kTurnDraw);
  DrawRight(kTurnDraw);
  WeatherRoundEffect();  // after the refill, so the weather's energy is not overwritten
  EnemyPowDo("玩家行动时", 1);
  EffectDo("回合开始");
  RunNextRoundEffect();
  NextRoundEffect.clear();
  CharFresh();
  Fresh();
}

void FightCon::RunNextRoundEffect() {
  // A copy: a command may add to the list while it runs.
  const std::vector<std::string> waiting = NextRoundEffect;
  for (const std::string& command : waiting) PValueCon(0, command);
  if (!waiting.empty() && reactions::RelicHeld(*this, "时光回响")) PValueCon(0, waiting.front());
}

void FightCon::TriggerTimeEffect() {
  if (NextRoundEffect.empty()) return;
  const int entries = static_cast<int>(NextRoundEffect.size());
  RunNextRoundEffect();
  if (reactions::RelicHeld(*this, "时空屏障")) {
    PArmAdd(3 * entries);
    AddPEffect("时空屏障");
  }
}

void FightCon::GetRoundEffect(const std::string& Effect) {
  RoundEffect.push_back(Effect);
  Fresh();
}

}  // namespace dw
