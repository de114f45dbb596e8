// Playing a hand card, and its end-of-turn discard.
#include <array>
#include <cstdint>
#include <iostream>
#include <map>
#include <string_view>

#include "engine/random.hpp"
#include "engine/utf8.hpp"
#include "engine/table_column.hpp"
#include "game/audio/audio_con.hpp"
#include "game/content/all_res.hpp"
#include "game/fight/card.hpp"
#include "game/fight/fight_con.hpp"
#include "game/fight/fight_keywords.hpp"
#include "game/run/control.hpp"

namespace dw {

namespace {

// The enemy slots that a ranged hit, a ranged state command and the burn of "日蚀" walk through, in
// this order.
constexpr std::array<int, 3> kSlots = {0, 1, 2};

// Whatever is not "Left" counts as the right side, so the result is always one of the two names.
std::string OtherSide(const std::string& side) { return side == "Left" ? "Right" : "Left"; }

// The special effects of a record, by keyword.
using SpeRule = void (*)(Card& self);
// Built on the first call and kept. The keys are views of string literals, so they stay valid, and
// CardSpeEffects lists this same table: a keyword added here appears there too.
const std::map<std::string_view, SpeRule>& SpeEffects() {
  static const std::map<std::string_view, SpeRule> table = {
      {"驱散负面效果",
       [](Card& c) {
         FightCon& f = c.Fight;
         f.PPois = f.PConfuse = f.PBurn = f.PBlood = f.PDisabled = f.PFragile = 0;
         f.Special.MadCount = 0;
       }},
      {"编织杀戮之梦", [](Card& c) { c.Fight.EnterDream("杀戮之梦"); }},
      {"编织诅咒之梦", [](Card& c) { c.Fight.EnterDream("诅咒之梦"); }},
      {"置入噩梦卡",
       [](Card& c) {
         const auto& dream = c.Fight.KillDreamCard;
         // Must come before the draw below, because an empty list has no index to pick.
         if (dream.empty()) {
           std::cerr << "dreamward: the killing dream has no cards for \"置入噩梦卡\"\n";
           return;
         }
         const std::string& name = dream[static_cast<size_t>(c.Con.links.random.Range(0, static_cast<int>(dream.size())))];
         c.CardPos == "Left" ? c.Fight.AddHandLeft(name) : c.Fight.AddHandRight(name);
       }},
      {"增加另一侧的能量", [](Card& c) { c.Fight.PEnergyAdd(1, OtherSide(c.CardPos)); }},
      {"增加本侧的能量", [](Card& c) { c.Fight.PEnergyAdd(1, c.CardPos); }},
      {"增加两侧的能量",
       [](Card& c) {
         c.Fight.PEnergyAdd(1, "Left");
         c.Fight.PEnergyAdd(1, "Right");
       }},
      {"触发中毒效果", [](Card& c) { c.Fight.TriggerState(c.TarCount, "Pois"); }},
      {"中毒效果翻倍", [](Card& c) { c.Fight.Enemy[static_cast<size_t>(c.TarCount)].Pois *= 2; }},
      {"血肉数翻倍", [](Card& c) { c.Fight.PMeat *= 2; }},
      {"编织数翻倍(最多获得30点)", [](Card& c) { c.Fight.PDream += c.Fight.PDream < 30 ? c.Fight.PDream : 30; }},
      {"诅咒数翻倍", [](Card& c) { c.Fight.Enemy[static_cast<size_t>(c.TarCount)].Curse *= 2; }},
      {"诅咒持续时间延长", [](Card& c) { ++c.Fight.Enemy[static_cast<size_t>(c.TarCount)].CureseRemain; }},
      {"减少入梦后每回合消耗", [](Card& c) { --c.Fight.Special.DreamCost; }},
      {"移除本侧手卡",
       [](Card& c) {
         for (Card* held : c.Fight.Hand(c.CardPos))
           if (Node* hand = held->node.Parent()) hand->Remove(&held->node);
       }},
      {"从弃牌库抽取妖术卡", [](Card& c) { c.Fight.SpeEffect("从弃牌库抽取妖术卡", c.CardPos); }},
      {"属性转换",
       [](Card& c) {
         FightCon& f = c.Fight;
         // The larger attribute moves onto the smaller: strength 5 and agility 2 become 0 and 7.
         // On a tie strength receives the sum, so 3 and 3 become 6 and 0.
         if (f.Str > f.Agi) {
           f.Agi += f.Str;
           f.Str = 0;
         } else {
           f.Str += f.Agi;
           f.Agi = 0;
         }
       }},
      {"召唤物攻击", [](Card& c) { c.Fight.AllyAtk(); }},
      {"触发延时效果", [](Card& c) { c.Fight.TriggerTimeEffect(); }},
      {"获得护甲值一半的生命", [](Card& c) { c.Fight.PBloodAdd(c.Fight.Arm / 2); }},
      {"消耗本卡", [](Card& c) { c.card.isCost = true; }},
      {"下2张牌不再消耗", [](Card& c) { c.Fight.Special.NoCost += 2; }},
      {"消耗血肉", [](Card& c) { --c.Fight.PMeat; }},
      {"耗尽血肉", [](Card& c) { c.Fight.PMeat = 0; }},
  };
  return table;
}

// The named cards whose play the battle's reactions answer, after all their records.
struct UseTrigger {
  std::string_view name;
  void (*before)(FightCon& fight);  // what the card itself counts up first, or nullptr
};
// A row without a counter of its own still fires its named reaction.
constexpr std::array<UseTrigger, 3> kUseTriggers = {{
    {"癫狂", [](FightCon& f) { ++f.Special.MadCount; }},
    {"腐肉", [](FightCon& f) { ++f.PMeat; }},
    {"太阳碎片", nullptr},
}};

}  // namespace

// Order matters here: pay, run the records, fire the reactions, count the card, decide whether it
// is exhausted, put it on its pile, and only then leave the hand. A card its side cannot pay for
// goes back before anything has changed.
void Card::Effect() {
  const int energy = CardPos == "Left" ? Fight.EnergyLeft : Fight.EnergyRight;
  if (energy < card.Cost) {
    BackToHand(SIZE_MAX);
    return;
  }
  if (card.Cost != 0) Fight.PEnergyCost(card.Cost, CardPos);

  // Every record stirs the enemies' card-use powers, whether its condition held or not.
  for (size_t i = 0; i < card.Date.size(); ++i) {
    // Tested record by record, so what an earlier record did can decide whether a later one holds,
    // but before the enemies' powers answer this record.
    const bool held = Condition(card.Date[i].Condition);
    Fight.EnemyPowDo("用卡时", 9);
    if (held) RecordParts(i);
  }

  FireUseTriggers();
  if (!CardAdd.empty()) Fight.PValueCon(1, CardAdd);
  Fight.Special.LastCardName = card.CardName;
  // Raised before the reactions are told, so the number they get includes this card: with two
  // cards already counted they hear "3". The card's own records ran earlier and saw 2.
  ++Fight.Special.TurnUseCard;
  Fight.EffectDo("回合用卡", std::to_string(Fight.Special.TurnUseCard));

  Random& random = Con.links.random;
  // The draw stands first in the test, so it is made even for a card with no lines; swapping the
  // operands would change the sequence of random numbers that later steps see.
  if (random.Range(0, 100) <= OriCard.SpeakPos && !OriCard.CardSpeak.empty()) {
    if (Node* bubble = CardPos == "Left" ? Fight.LeftSpeak : Fight.RightSpeak) {
      const auto& lines = OriCard.CardSpeak;
      bubble->text = lines[static_cast<size_t>(random.Range(0, static_cast<int>(lines.size())))];
      if (!bubble->text.empty()) bubble->SetTrigger("Show");  // an empty line shows no bare bubble
    }
  }
  Fight.Fresh();

  // The count already includes this card, so the second, fourth and sixth of the turn are
  // exhausted. This must precede the NoCost step, which can still spare the card.
  if (Fight.Enemy[1].Name == "命运魔女" && Fight.Special.TurnUseCard % 2 == 0) card.isCost = true;
  // Without this exception the card that grants the two charges would spend one on itself, leaving
  // 1 of 2. Only the first record is looked at.
  const bool keepsExhaust = !card.Date.empty() && card.Date[0].SpeEffect == "下2张牌不再消耗";
  if (card.isCost && Fight.Special.NoCost > 0 && !keepsExhaust) {
    card.isCost = false;
    --Fight.Special.NoCost;
  }
  // An exhausted or vanishing card goes on no pile here, yet it still leaves the hand below.
  if (!card.isVanish && !card.isCost) Discard();

  ShowUse();
  Fight.Fresh();
  Fight.CharFresh();
  Con.links.music.Play(0);
  RemoveSelf();
}

// Applies one record from the live copy, so its numbers are those DateFresh last wrote. A count of
// 0 skips its part, and a record may be both targeted and ranged, in which case the target is
// struck by both.
void Card::RecordParts(size_t index) {
  // A copy: the steps below may refresh the battle, and the record must not change under them.
  const CardEffectDate record = card.Date[index];
  const EffectDate& look = OriCard.Effect;
  const std::string& own = CardPos;
  const std::string other = OtherSide(own);

  for (int hit = 0; hit < record.DamDate.DamCount; ++hit) {
    const CardDamDate& dam = record.DamDate;
    const int damage = dam.Dam, suck = dam.SuckBlood;
    if (dam.isTar) {
      Fight.TakeDam(TarCount, damage, &look);
      // Life drain is a whole percentage of the card's damage, rounded down: damage 7 at 50 gives
      // 350 / 100 = 3.
      if (suck != 0) Fight.PBloodAdd(damage * suck / 100);
      if (look.isThrow) Fight.AddEffect(TarCount, std::to_string(damage), &look);
    }
    if (dam.isRange && TarArrange == 0) {
      for (int slot : kSlots) {
        Fight.TakeDam(slot, damage, &look);
        if (look.isThrow) Fight.AddEffect(slot, std::to_string(damage), &look);
      }
      // Rounded per enemy before multiplying: damage 7 at 50 against three enemies heals 3 * 3 =
      // 9, not 10.
      if (suck != 0) Fight.PBloodAdd(Fight.Special.EnemyCount * (damage * suck / 100));
    }
  }
  for (int gain = 0; gain < record.ArmDate.Count; ++gain) Fight.PArmAdd(record.ArmDate.Arm);
  for (const std::string& command : record.PValueDate) Fight.PValueCon(0, command);
  for (const std::string& command : record.PNextRoundValue) Fight.NextRoundEffect.push_back(command);
  for (const std::string& name : record.AddStore) (own == "Left" ? Fight.DrawCardLeft : Fight.DrawCardRight).push_back(name);
  for (const std::string& name : record.AddOtherStore)
    (other == "Left" ? Fight.DrawCardLeft : Fight.DrawCardRight).push_back(name);
  if (!record.AddHand.empty()) {
    const std::string name = record.AddHand.front();
    own == "Left" ? Fight.AddHandLeft(name) : Fight.AddHandRight(name);
  }
  // Uses the count as it stood before this play, since FireUseTriggers raises it only after all
  // records; at a count of 0 the command is "减少生命0".
  if (card.CardName == "癫狂") Fight.PValueCon(0, "减少生命" + std::to_string(Fight.Special.MadCount));
  for (const CardEValueDate& value : record.EValueDate) {
    if (value.Value.empty()) continue;
    for (int time = 0; time < value.Count; ++time) {
      if (value.isTar) Fight.ValueCon(TarCount, value.Value);
      if (value.isRange && TarArrange == 0)
        for (int slot : kSlots) Fight.ValueCon(slot, value.Value);
    }
  }
  if (!record.Sum.empty()) Fight.SummonAlly(record.Sum);
  if (!record.RoundEffect.empty()) Fight.RoundEffect.push_back(record.RoundEffect);
  // The player's own states tax every record that takes effect.
  if (Fight.PBurn > 0) {
    // Only marks the card; Effect acts on it after the last record, where a NoCost charge can
    // still lift it. Each record burns off one layer, so two records take 3 layers down to 1.
    card.isCost = true;
    --Fight.PBurn;
  }
  if (Fight.PBlood > 0) {
    // Bleeding deepens with every record: at 2, a card with two effective records asks for 2 and
    // then 3 damage.
    Fight.PTakeDam(Fight.PBlood);
    ++Fight.PBlood;
    if (Fight.Panel) Fight.Panel->SetTrigger("isBlood");
  }
  // Comes after the burning and bleeding above, so a record that dispels them is still taxed by
  // them first.
  if (!record.SpeEffect.empty()) RunSpeEffect(record.SpeEffect);
  if (card.CardName == "日蚀") {
    // A tenth of the missing life, truncated: 35 missing gives 3, and fewer than 10 missing gives
    // 0.
    const int burn = static_cast<int>(static_cast<float>(Fight.MaxBlood - Fight.Blood) * 0.1f);
    for (int slot : kSlots) Fight.ValueCon(slot, "增加燃烧" + std::to_string(burn));
  }
  if (const int draw = record.DrawCard; draw != 0) own == "Left" ? Fight.DrawLeft(draw) : Fight.DrawRight(draw);
}

void Card::RunSpeEffect(const std::string& effect) {
  // The redraw keyword needs something after its four characters, as in "重新抽取3". The bare four
  // fall through to the table, where an unknown keyword does nothing.
  if (effect.rfind("重新抽取", 0) == 0 && utf8::Length(effect) > 4) {
    Fight.SpeEffect(effect, CardPos);
    return;
  }
  const auto& table = SpeEffects();
  if (auto rule = table.find(effect); rule != table.end()) rule->second(*this);
}

// One play can fire several reactions: "癫狂" answers to its own name and then to "任意卡". A row's
// counter goes up first, so the reaction sees the new count.
void Card::FireUseTriggers() {
  for (const UseTrigger& trigger : kUseTriggers) {
    if (card.CardName != trigger.name) continue;
    if (trigger.before) trigger.before(Fight);
    Fight.EffectDo("使用", std::string(trigger.name));
  }
  if (card.CardName.find("妖术") != std::string::npos) Fight.EffectDo("使用", "妖术");
  if (card.CardType == "负面") Fight.EffectDo("使用", "负面");
  Fight.EffectDo("使用", "任意卡");
}

void Card::ShowUse() {
  Node* use = Fight.CardUseEffect;
  if (!use) return;
  // It flashes in its own place beside the battlefield, not where the card was let go: there it
  // would cover the target's floating texts and life.
  use->SetTrigger("isUse");
  use->pictureList = "CardPics";
  use->picture = Con.links.res.CardPics.Find(card.CardPic);
}

// Name and add-on joined by "/", the form CardCheckDes also takes, so the add-on is not lost when
// the card goes to its pile.
std::string Card::Entry() const { return CardAdd.empty() ? card.CardName : card.CardName + "/" + CardAdd; }

// Only records the entry on its side's pile; the card stays in the hand until RemoveSelf.
void Card::Discard() { (CardPos == "Left" ? Fight.DeadCardLeft : Fight.DeadCardRight).push_back(Entry()); }

// Callers make this their last step, so nothing touches the card after its node has left the
// parent.
void Card::RemoveSelf() {
  if (Node* parent = node.Parent()) parent->Remove(&node);
}

void Card::CardDrop() {
  // The penalty is paid once per record: three records pay it three times, no records pay nothing.
  // A card that stays in hand has paid it too.
  for (size_t i = 0; i < card.Date.size(); ++i)
    if (!card.NoUseValueCon.empty()) Fight.PValueCon(0, card.NoUseValueCon);
  if (card.isStay) return;
  if (!card.isVanish) Discard();
  RemoveSelf();
}

namespace fight_keywords {

std::vector<std::string_view> CardSpeEffects() {
  return TableColumn(SpeEffects(), [](const auto& row) { return std::string_view(row.first); });
}

}  // namespace fight_keywords

}  // namespace dw
