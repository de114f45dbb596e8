// The special effects that cards and weather share.
#include <algorithm>
#include <string_view>

#include "engine/utf8.hpp"
#include "engine/table_column.hpp"
#include "game/content/all_res.hpp"
#include "game/fight/fight_con.hpp"
#include "game/fight/fight_keywords.hpp"
#include "game/fight/fight_reactions.hpp"
#include "game/run/control.hpp"

namespace dw {

namespace {

using reactions::Complain;

// A side other than these two yields nullptr, and the callers then return without touching pile or
// hand.
std::vector<std::string>* Discard(FightCon& fight, std::string_view side) {
  return side == "Left" ? &fight.DeadCardLeft : side == "Right" ? &fight.DeadCardRight : nullptr;
}

void ToHand(FightCon& fight, std::string_view side, const std::string& entry) {
  side == "Left" ? fight.AddHandLeft(entry) : fight.AddHandRight(entry);
}

// Every discard entry of cost `cost` goes back into the hand, in discard order.
void Redraw(FightCon& fight, std::string_view side, int cost) {
  std::vector<std::string>* pile = Discard(fight, side);
  if (!pile) return;
  std::vector<std::string> taken;
  // The entries are copied out while erase_if compacts the pile, and the hand is filled only
  // afterwards, so no adding runs in the middle of the erasing. An entry that names no known card
  // is reported and stays in the pile.
  std::erase_if(*pile, [&](const std::string& entry) {
    const XCardDate* card = fight.Con.links.res.FindCard(entry);
    if (!card) Complain("no card named \"" + EntryCardName(entry) + "\"");
    if (!card || card->Cost != cost) return false;
    taken.push_back(entry);
    return true;
  });
  for (const std::string& entry : taken) ToHand(fight, side, entry);
}

// Every discard entry of a hex goes back into the hand, the last one first.
void RedrawHexes(FightCon& fight, std::string_view side) {
  std::vector<std::string>* pile = Discard(fight, side);
  if (!pile) return;
  std::vector<std::string> taken;
  // A pile of A, hex 1, B, hex 2 gives the hand hex 2 and then hex 1. The test here has to match
  // the one used for erasing below, or entries would be lost or doubled.
  for (auto it = pile->rbegin(); it != pile->rend(); ++it)
    if (it->find("妖术") != std::string::npos) taken.push_back(*it);
  std::erase_if(*pile, [](const std::string& entry) { return entry.find("妖术") != std::string::npos; });
  for (const std::string& entry : taken) ToHand(fight, side, entry);
}

struct SpecialEffect {
  std::string_view effect;
  void (*act)(FightCon&, std::string_view who);
};

// Names match whole, and SharedSpeEffects lists them from here, so one new row both adds and
// announces an effect.
constexpr SpecialEffect kSpecials[] = {
    {"驱散负面效果", [](FightCon& f, std::string_view) { reactions::Cleanse(f); }},
    {"入梦", [](FightCon& f, std::string_view) { f.EnterDream("杀戮之梦"); }},
    {"置入噩梦卡",
     [](FightCon& f, std::string_view) {
       reactions::KillDreamCardTo(f, "Left");
       reactions::KillDreamCardTo(f, "Right");
     }},
    {"增加两侧的能量",
     [](FightCon& f, std::string_view) {
       f.PEnergyAdd(1, "Left");
       f.PEnergyAdd(1, "Right");
     }},
    {"从弃牌库抽取妖术卡", RedrawHexes},
};

constexpr std::string_view kRedraw = "重新抽取";  // followed by the cost to draw back

}  // namespace

void FightCon::SpeEffect(const std::string& Effect, const std::string& Who) {
  for (const SpecialEffect& special : kSpecials)
    if (special.effect == Effect) return special.act(*this, Who);
  // The keyword takes four characters and the fifth, the only one read after it, is the cost:
  // "重新抽取2" has length 5 and redraws cost 2. The bare keyword is ignored, while a fifth character
  // that is no number is reported.
  if (Effect.starts_with(kRedraw) && utf8::Length(Effect) >= 5) {
    int cost = 0;
    if (!utf8::ParseInt(utf8::Sub(Effect, 4, 1), cost)) return Complain("no cost to redraw in \"" + Effect + "\"");
    Redraw(*this, Who, cost);
  }
}

namespace fight_keywords {

std::vector<std::string_view> SharedSpeEffects() {
  return TableColumn(kSpecials, [](const auto& row) { return std::string_view(row.effect); });
}

std::string_view RedrawKeyword() { return kRedraw; }

}  // namespace fight_keywords

}  // namespace dw
