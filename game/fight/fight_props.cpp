// Props in battle: the panel with both props' effects, and their use, scaled by their levels and
// followed by a cooldown that the tower map counts down.
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "engine/node.hpp"
#include "engine/utf8.hpp"
#include "engine/table_column.hpp"
#include "game/content/all_res.hpp"
#include "game/fight/card.hpp"
#include "game/fight/fight_con.hpp"
#include "game/fight/fight_keywords.hpp"
#include "game/fight/fight_reactions.hpp"
#include "game/props/prop_des.hpp"
#include "game/run/control.hpp"

namespace dw {

namespace {

using reactions::Complain;

// A side's prop: its name and cooldown in the run, its cooldown after a use, its panel element.
struct PropSide {
  std::string_view side;
  std::string SaveDate::*name;
  int SaveDate::*cd;
  int cooldown;
  const char* element;
};
constexpr std::array<PropSide, 2> kPropSides = {{
    {"Left", &SaveDate::LeftPropName, &SaveDate::LeftPropCD, 2, "PropLeft"},
    {"Right", &SaveDate::RightPropName, &SaveDate::RightPropCD, 4, "PropRight"},
}};

const PropSide* SideOf(std::string_view Which) {
  const auto found = std::find_if(kPropSides.begin(), kPropSides.end(), [&](const PropSide& s) { return s.side == Which; });
  return found == kPropSides.end() ? nullptr : &*found;
}

const PropDate* FindProp(const AllRes& res, const std::string& name) {
  const auto& props = res.GlobalDate.AllPropDate;
  const auto found = std::find_if(props.begin(), props.end(), [&](const PropDate& p) { return p.PropertyName == name; });
  if (found != props.end()) return &*found;
  Complain("no prop named \"" + name + "\"");
  return nullptr;
}

// A prop's command with its amount (all after the fourth character) scaled; none if it does not parse.
std::optional<std::string> ScaledCommand(const std::string& command, int Lev) {
  int amount = 0;
  if (!utf8::ParseInt(utf8::From(command, 4), amount)) {
    Complain("bad value command \"" + command + "\"");
    return std::nullopt;
  }
  return utf8::Sub(command, 0, 4) + std::to_string(PropLevAmount(amount, Lev));
}

void RemoveHands(FightCon& fight) {
  for (const char* side : {"Left", "Right"})
    for (Card* card : fight.Hand(side))
      if (Node* hand = card->node.Parent()) hand->Remove(&card->node);  // gone, not discarded
}

struct PropSpecial {
  std::string_view effect;
  void (*act)(FightCon&);
};
constexpr PropSpecial kPropSpecials[] = {
    {"驱散负面效果", reactions::Cleanse},
    {"增加两侧的能量",
     [](FightCon& f) {
       f.PEnergyAdd(1, "Left");
       f.PEnergyAdd(1, "Right");
     }},
    {"触发中毒效果", [](FightCon& f) { f.TriggerState(1, "Pois"); }},
    {"中毒效果翻倍", [](FightCon& f) { f.Enemy[1].Pois *= 2; }},
    {"移除所有手卡，并重新抽取2张",
     [](FightCon& f) {
       RemoveHands(f);
       f.DrawLeft(2);
       f.DrawRight(2);
     }},
    {"向两侧卡库中置入[顿悟]",
     [](FightCon& f) {
       f.DrawCardLeft.push_back("顿悟");
       f.DrawCardRight.push_back("顿悟");
     }},
};

}  // namespace

void FightCon::CheckProp() {
  if (!PropTran) return;
  const AllRes& res = Con.links.res;
  for (const PropSide& side : kPropSides) {
    Node* element = PropTran->Find(side.element);
    const std::string& name = res.SaveDate.*side.name;
    const PropDate* prop = name.empty() ? nullptr : FindProp(res, name);
    if (!element) continue;
    if (Node* use = element->Find("Use")) use->interactable = prop && res.SaveDate.*side.cd <= 0;
    if (!prop) continue;
    PropTran->shown = true;
    if (Node* text = element->Find("Name")) text->text = prop->PropertyName;
    if (Node* text = element->Find("Des")) text->text = prop->Des;
    if (Node* text = element->Find("Effect")) text->text = "[效果]" + PropDes(*prop, PropAmount::Rest);
  }
}

void FightCon::UseProp(const std::string& Which) {
  AllRes& res = Con.links.res;
  const PropSide* side = SideOf(Which);
  if (!side) return Complain("no prop side \"" + Which + "\"");
  // A prop cooling down is refused here as well as on its control, so a quick second click on a
  // control not yet refreshed cannot use it twice.
  if (res.SaveDate.*side->cd > 0) return;
  const std::string& name = res.SaveDate.*side->name;
  if (name.empty()) return;
  const PropDate* found = FindProp(res, name);
  if (!found) return;
  const PropDate prop = *found;  // its effects may reach the global record
  if (Con.TranAnim) Con.TranAnim->SetTrigger("Tran");
  res.SaveDate.*side->cd = side->cooldown;
  if (Node* use = PropTran ? PropTran->FindPath(std::string(side->element) + "/Use") : nullptr) use->interactable = false;
  if (!prop.BossValue.empty())
    if (const auto scaled = ScaledCommand(prop.BossValue, prop.Lev)) ValueCon(1, *scaled);
  if (!prop.CardHand.empty()) EnergyLeft < EnergyRight ? AddHandRight(prop.CardHand) : AddHandLeft(prop.CardHand);
  if (!prop.Summon.empty()) SummonAlly(prop.Summon);
  if (!prop.SpeEffect.empty()) {
    const auto special = std::find_if(std::begin(kPropSpecials), std::end(kPropSpecials),
                                      [&](const PropSpecial& s) { return s.effect == prop.SpeEffect; });
    if (special != std::end(kPropSpecials))
      special->act(*this);
    else
      Complain("no prop effect \"" + prop.SpeEffect + "\"");
  }
  for (const std::string& command : prop.Value)
    if (const auto scaled = ScaledCommand(command, prop.Lev)) PValueCon(0, *scaled);
  if (!prop.RoundEffect.empty()) RoundEffect.push_back(prop.RoundEffect);
  Fresh();
  CharFresh();
}

namespace fight_keywords {

std::vector<std::string_view> PropSpeEffects() {
  return TableColumn(kPropSpecials, [](const auto& row) { return std::string_view(row.effect); });
}

}  // namespace fight_keywords

}  // namespace dw
