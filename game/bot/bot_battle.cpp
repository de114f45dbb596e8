// The bot in battle: which card to play where, and when to end the turn.
#include <algorithm>
#include <array>

#include "engine/node.hpp"
#include "engine/utf8.hpp"
#include "game/bot/bot.hpp"
#include "game/fight/card.hpp"
#include "game/fight/fight_con.hpp"
#include "game/screens/game.hpp"
#include "game/screens/game_screen.hpp"
#include "game/state/save_date.hpp"

namespace dw {

namespace {

constexpr int kFinishBonus = 30;    // a card that kills its target is worth this much more
constexpr double kBlockWeight = 1.5;  // a point of armour against shown damage beats a point of damage
constexpr int kOtherEffectValue = 3;  // a special effect, valued roughly

// The damage the enemies' shown intents will deal this turn.
int Incoming(const FightCon& fight) {
  int total = 0;
  for (const XEnemyDate& enemy : fight.Enemy)
    if (!enemy.Name.empty() && enemy.NowAtk.Damage > 0)
      total += (enemy.NowAtk.Damage + enemy.Str + enemy.Excite) * std::max(1, enemy.NowAtk.DamCount);
  return total;
}

// The living enemy slot with the least life and armour; -1 when none lives.
int WeakestSlot(const FightCon& fight) {
  int slot = -1;
  for (int i = 0; i < 3; ++i) {
    const XEnemyDate& enemy = fight.Enemy[static_cast<size_t>(i)];
    if (enemy.Name.empty()) continue;
    const XEnemyDate* best = slot < 0 ? nullptr : &fight.Enemy[static_cast<size_t>(slot)];
    if (!best || enemy.Blood + enemy.Arm < best->Blood + best->Arm) slot = i;
  }
  return slot;
}

struct CardValue {
  int damage = 0;
  int armour = 0;
  double other = 0;
};

// What a point of a value command is worth to the bot, roughly in points of damage: states on the
// enemies last and tick, lasting attributes pay every card after, energy pays a card.
struct KindWorth {
  std::string_view kind;
  double perPoint;
};
constexpr std::array<KindWorth, 10> kEnemyKindWorth = {{
    {"中毒", 2}, {"燃烧", 2}, {"撕裂", 1.5}, {"诅咒", 1.5}, {"弱点", 2}, {"迷茫", 2}, {"力量", -2}, {"护甲", -1},
    {"生命", -1}, {"敏捷", -1},
}};
constexpr std::array<KindWorth, 12> kPlayerKindWorth = {{
    {"力量", 4}, {"敏捷", 3}, {"兴奋", 1.5}, {"警惕", 1}, {"能量", 6}, {"生命", 1}, {"护甲", 1}, {"编织", 1},
    {"血肉", 2}, {"免疫", 3}, {"智力", 1}, {"启迪", 1},
}};

// A command's worth: an increase of a kind by its amount (a decrease the other way); 0 for a kind the
// table does not know.
template <size_t N> double CommandWorth(const std::string& command, const std::array<KindWorth, N>& table) {
  const std::string direction = utf8::Sub(command, 0, 2), kind = utf8::Sub(command, 2, 2);
  const double sign = direction == "增加" ? 1 : direction == "减少" ? -1 : 0;
  const auto found = std::find_if(table.begin(), table.end(), [&](const KindWorth& k) { return k.kind == kind; });
  return found == table.end() ? 0 : sign * found->perPoint * utf8::LeadingInt(utf8::From(command, 4));
}

int LivingEnemies(const FightCon& fight) {
  return static_cast<int>(std::count_if(fight.Enemy.begin(), fight.Enemy.end(), [](const XEnemyDate& e) { return !e.Name.empty(); }));
}

CardValue ValueOf(const FightCon& fight, Card& hand) {
  const XCardDate& card = hand.card;
  CardValue value;
  const int living = std::max(1, LivingEnemies(fight));
  const bool lowLife = fight.Blood * 3 < fight.MaxBlood;
  for (const CardEffectDate& effect : card.Date) {
    // An entry whose condition does not hold now adds nothing (asked without touching the card).
    const bool could = hand.canEffect;
    const bool holds = hand.Condition(effect.Condition);
    hand.canEffect = could;
    if (!holds) continue;
    const bool hits = effect.DamDate.DamCount > 0, guards = effect.ArmDate.Count > 0;
    const int targets = effect.DamDate.isRange ? living : 1;
    if (hits) value.damage += std::max(0, effect.DamDate.Dam + fight.Str + fight.Excite) * effect.DamDate.DamCount * targets;
    if (guards) value.armour += std::max(0, effect.ArmDate.Arm + fight.Agi + fight.Vigil) * effect.ArmDate.Count;
    for (const CardEValueDate& change : effect.EValueDate)
      value.other += CommandWorth(change.Value, kEnemyKindWorth) * std::max(1, change.Count) * (change.isRange ? living : 1);
    // What comes next turn is worth a little less than what comes now.
    for (const auto& [commands, weight] : {std::pair{&effect.PValueDate, 1.0}, {&effect.PNextRoundValue, 0.7}})
      for (const std::string& command : *commands) {
        const double worth = weight * CommandWorth(command, kPlayerKindWorth);
        value.other += worth < 0 && lowLife ? 3 * worth : worth;  // self-harm hurts more when life is short
      }
    value.other += 3 * effect.DrawCard;
    if (!effect.RoundEffect.empty() || !effect.Sum.empty()) value.other += 2 * kOtherEffectValue;
    if (!effect.SpeEffect.empty()) value.other += kOtherEffectValue;
    if (!hits && !guards && value.other == 0) value.other += 1;  // a card that only clears the hand
  }
  return value;
}

}  // namespace

bool Bot::ActBattle(DateScreen& screen, Node& panel) {
  FightCon& fight = static_cast<GameScreen&>(screen).FightCon;
  if (!inBattle_) {
    inBattle_ = true;
    turns_ = 0;
    refused_.clear();
  }
  if (!fight.Enemy[1].Name.empty()) lastFoe_ = fight.Enemy[1].Name;
  if (UseProps(screen, panel, fight)) return true;
  for (const char* overlay : {"TeachPanel/One/Close", "OtherDes", "RelicCheck/Close", "PropTran/Close"})
    if (ClickAt(screen, panel, overlay)) return true;
  // The enemies act, or the victory follows the main enemy's fall: wait.
  if (!fight.canUseCard || fight.Enemy[1].Name.empty()) return false;
  if (PlayBestCard(screen, fight)) return true;
  if (++turns_ > limits_.maxTurns) {
    const auto count = [](const auto& list) { return std::to_string(list.size()); };
    Fail("the battle against " + fight.Enemy[1].Name + " lasted more than " + std::to_string(limits_.maxTurns) +
         " turns (life " + std::to_string(fight.Blood) + ", the enemy's " + std::to_string(fight.Enemy[1].Blood) +
         "; cards in hand, draw and discard piles " + count(fight.Hand("Left")) + "+" + count(fight.Hand("Right")) + ", " +
         count(fight.DrawCardLeft) + "+" + count(fight.DrawCardRight) + ", " + count(fight.DeadCardLeft) + "+" +
         count(fight.DeadCardRight) + ")");
    return false;
  }
  refused_.clear();
  return fight.EndTurn && Click(screen, *fight.EndTurn);
}

bool Bot::UseProps(DateScreen& screen, Node& panel, const FightCon& fight) {
  // A prop is worth its cool-down against a boss, or when life runs low.
  const SaveDate& run = screen.Res.SaveDate;
  const bool wanted = fight.canUseCard && (fight.isBoss || fight.Blood * 2 < fight.MaxBlood);
  const bool ready = (!run.LeftPropName.empty() && run.LeftPropCD <= 0) || (!run.RightPropName.empty() && run.RightPropCD <= 0);
  Node* props = panel.Find("PropTran");
  if (props && props->shown) {
    if (wanted && (ClickAt(screen, *props, "PropLeft/Use") || ClickAt(screen, *props, "PropRight/Use"))) return true;
    return ClickAt(screen, *props, "Close");
  }
  return wanted && ready && ClickAt(screen, panel, "PlayerValue/CheckProp");
}

int Bot::PlayBattle() {
  auto* screen = dynamic_cast<GameScreen*>(game_.Current());
  if (!screen || !screen->FightCon.Panel) return -1;
  const int wins = screen->Res.SaveDate.FightCount;
  run_ = BotRun{};
  inBattle_ = false;
  for (int step = 0; step < limits_.maxSteps && run_.failure.empty(); ++step) {
    if (screen->Res.SaveDate.FightCount != wins) return turns_;
    if (!screen->FightCon.Panel->shown) return -1;
    if (!ActBattle(*screen, *screen->FightCon.Panel)) WaitForTheGame();
    if (game_.Current() != screen) return -1;  // a defeat reloads the screen
  }
  return -1;
}

bool Bot::PlayBestCard(DateScreen& screen, FightCon& fight) {
  const int target = WeakestSlot(fight);
  if (target < 0) return false;
  const XEnemyDate& weakest = fight.Enemy[static_cast<size_t>(target)];
  const int unblocked = std::max(0, Incoming(fight) - fight.Arm);
  Card* best = nullptr;
  double bestScore = 0;
  for (const char* side : {"Left", "Right"}) {
    const int energy = side == std::string_view("Left") ? fight.EnergyLeft : fight.EnergyRight;
    for (Card* card : fight.Hand(side)) {
      if (card->card.Cost > energy) continue;
      if (std::find(refused_.begin(), refused_.end(), card->CardPos + "/" + card->card.CardName) != refused_.end()) continue;
      const CardValue value = ValueOf(fight, *card);
      double worth = value.damage + value.other + kBlockWeight * std::min(value.armour, unblocked);
      if (value.damage > 0 && value.damage >= weakest.Blood + weakest.Arm) worth += kFinishBonus;
      const double score = worth / std::max(1, card->card.Cost) + (card->card.Cost == 0 ? 1 : 0);
      if (score > bestScore) {
        bestScore = score;
        best = card;
      }
    }
  }
  if (!best) return false;
  const std::string side = best->CardPos;  // the card is gone once played
  const std::string name = side + "/" + best->card.CardName;
  const size_t before = fight.Hand(side).size();
  std::string error;
  Note("play " + best->card.CardName);
  const Vec2 drop = Card::DropPoint(fight, target);
  const std::string path = record_ ? screen.PathOf(best->node) : std::string();
  if (screen.Drag(best->node, drop, error) && record_)
    record_->Command("drag " + path + " " + ExactNumber(drop.x) + " " + ExactNumber(drop.y));
  // A refused card comes back to its hand: it is not tried again this turn. (Asked before a screen
  // switch the play may have caused is carried out.)
  if (fight.Hand(side).size() == before) refused_.push_back(name);
  game_.Settle();
  return true;
}

}  // namespace dw
