/*
 * Builds an upgrade option from a template, fills its labels in a separate Load call, and on a
 * click writes the upgrade into the run's decks, then reports and closes the upgrade screen.
 */
#include "game/upgrade/card_effect_pre.hpp"

#include <algorithm>
#include <memory>

#include "engine/layouts.hpp"
#include "game/content/all_res.hpp"
#include "game/run/control.hpp"
#include "game/upgrade/card_pow_offers.hpp"
#include "game/upgrade/card_up_con.hpp"

namespace dw {

CardEffectPre* CardEffectPre::Make(Control& con, Node& list, CardPowDate pow) {
  Node* view = con.links.layouts.Instantiate("CardEffectPre", list);
  if (!view) return nullptr;
  auto object = std::make_unique<CardEffectPre>(con, *view, std::move(pow));
  // Taken before the move below empties `object`; the node then owns the option its click handler
  // points to.
  CardEffectPre* option = object.get();
  view->onClick = [option] { option->Chose(); };
  view->component = std::move(object);
  return option;
}

CardEffectPre::CardEffectPre(Control& con, Node& view, CardPowDate pow)
    : Pow(std::move(pow)), TarName(view.Find("TarName")), TarDes(view.Find("TarDes")), Con(con) {}

void CardEffectPre::Load() {
  if (TarName) TarName->text = Pow.Name;
  if (TarDes) TarDes->text = CardPowText(Pow);
}

void CardEffectPre::Chose() {
  CardUpCon* up = Con.CardUp;
  if (!up || up->ChosedCard.empty()) return;
  // Whole entries are compared, so "A" with effect "B" becomes "A/B", and an entry already reading
  // "A/B" is not matched by "A".
  for (dw::CardList& deck : Con.links.res.SaveDate.Cards)
    if (auto it = std::find(deck.AllCard.begin(), deck.AllCard.end(), up->ChosedCard); it != deck.AllCard.end())
      *it += "/" + Pow.Effect;
  const std::string text = CardPowText(Pow);
  // Only the text's first line is shown; without a line break, find gives npos and substr keeps it
  // all.
  up->ShowChosen(CardChange::Upgraded, Pow.Name + " · " + text.substr(0, text.find('\n')));
  up->Close();
}

}  // namespace dw
