#include "game/upgrade/card_pow_offers.hpp"

#include <string_view>

#include "game/fight/card_description.hpp"

namespace dw {

namespace {

// Which cards an upgrade suits, judged on the card's first effect record.
enum class Suits { Costly, Hits, GivesArmour, HitsTwice, Any };

struct Offer {
  Suits suits;
  const char* Name;
  const char* Effect;
};

// A card whose first record hits more than once (a hit: some damage) is offered "连击" once: two
// equal options side by side would only look like a mistake to the player.
constexpr Offer kOffers[] = {
    {Suits::Costly, "低能耗", "减少消耗01"},   {Suits::Hits, "强击", "增加伤害02"},
    {Suits::Hits, "重击", "增加伤害04"},       {Suits::GivesArmour, "护体", "增加护甲02"},
    {Suits::GivesArmour, "坚盾", "增加护甲04"}, {Suits::HitsTwice, "连击", "增加伤次01"},
    {Suits::Any, "强壮", "增加力量02"},        {Suits::Any, "兴奋", "增加兴奋01"},
    {Suits::Any, "敏锐", "增加敏捷02"},        {Suits::Any, "警惕", "增加警惕01"},
    {Suits::Any, "聪慧", "增加智力01"},        {Suits::Any, "启迪", "增加启迪01"},
    {Suits::Any, "包扎", "增加生命03"},
};

struct Gloss {
  std::string_view word;
  std::string_view line;
};

constexpr Gloss kGlossary[] = {
    {"伤次", "\n[伤次]该卡的伤害次数"},
    {"力量", "\n[力量]提升5%全伤害"},
    {"兴奋", "\n[兴奋]提升1点伤害，回合结束清空"},
    {"敏捷", "\n[敏捷]提升5%全护甲"},
    {"警惕", "\n[警惕]提升1点护甲，回合结束清空"},
    {"智力", "\n[智力]提升中毒、撕裂、燃烧等效果"},
    {"启迪", "\n[启迪]提升卡牌效果，回合结束清空"},
};

bool Fits(Suits suits, const XCardDate& card) {
  const CardEffectDate* first = card.Date.empty() ? nullptr : &card.Date.front();
  switch (suits) {
    case Suits::Costly: return card.Cost > 0;
    case Suits::Hits: return first && first->DamDate.DamCount > 0 && first->DamDate.Dam > 0;
    case Suits::GivesArmour: return first && first->ArmDate.Count > 0 && first->ArmDate.Arm > 0;
    case Suits::HitsTwice: return first && first->DamDate.DamCount > 1 && first->DamDate.Dam > 0;
    case Suits::Any: return true;
  }
  return false;
}

}  // namespace

std::vector<CardPowDate> CardPowOffers(const XCardDate& card) {
  std::vector<CardPowDate> offers;
  for (const Offer& offer : kOffers)
    if (Fits(offer.suits, card)) offers.push_back({offer.Name, offer.Effect});
  return offers;
}

std::string CardPowText(const CardPowDate& pow) {
  std::string text = ShowCommand(pow.Effect, true);
  for (const Gloss& gloss : kGlossary)
    if (text.find(gloss.word) != std::string::npos) text += gloss.line;
  return text;
}

}  // namespace dw
