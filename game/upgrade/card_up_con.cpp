/*
 * Runs a visit to the card upgrade panel, from drawing candidates to closing it. Load fills the
 * candidate list from the saved decks, ChoseCandidate narrows it to one card, and FreshEffect then
 * sets out the upgrades that card may get, while DelCard takes the card out of the decks instead.
 * ChosedCard ties the steps together: it is empty until a candidate is picked and empty again
 * after Load or Close. Bind has to come first, because the other methods use the nodes it looks
 * up.
 */
#include "game/upgrade/card_up_con.hpp"

#include <algorithm>

#include "engine/layouts.hpp"
#include "engine/random.hpp"
#include "engine/screen.hpp"
#include "game/content/all_res.hpp"
#include "game/run/control.hpp"
#include "game/screens/refusal.hpp"
#include "game/shop/card_buy_pre.hpp"
#include "game/shop/card_change.hpp"
#include "game/upgrade/card_effect_pre.hpp"
#include "game/upgrade/card_pow_offers.hpp"

namespace dw {

namespace {

constexpr int kCandidateCount = 3;
constexpr int kPicksPerCandidate = 10;
constexpr int kOptionCount = 3;

}  // namespace

void CardUpCon::Bind(Screen& screen, Node& canvas, Operations& operations) {
  Panel = &screen.Need(canvas, "CardUpPanel");
  CardList = &screen.Need(*Panel, "CardList");
  EffectList = &screen.Need(*Panel, "EffectList");
  CardDes = &screen.Need(*Panel, "CardDes");
  DesText = &screen.Need(*CardDes, "Des");
  DelBtn = &screen.Need(*Panel, "DelBtn");
  CardListX = CardList->rect.x;
  CardPre = Con.links.layouts.Need(screen, "CardBuyPre");
  EffectPre = Con.links.layouts.Need(screen, "CardEffectPre");
  screen.Expose("CardUpCon.CardList", *CardList);
  screen.Expose("CardUpCon.EffectList", *EffectList);
  operations.Add("CardUpCon.DelCard", [this] { DelCard(); });
  operations.Add("CardUpCon.Close", [this] { Close(); });
}

void CardUpCon::Load() {
  Panel->shown = true;
  CardDes->shown = false;
  SetUsable(*DelBtn, false);
  ChosedCard.clear();
  CardList->RemoveChildren();
  CardList->rect.x = CardListX;
  EffectList->RemoveChildren();
  for (int candidate = 0; candidate < kCandidateCount; ++candidate) CardBuyPre::Make(Con, *CardList, DrawCandidate(), true);
}

const XCardDate* CardUpCon::DrawCandidate() const {
  Random& random = Con.links.random;
  const auto& decks = Con.links.res.SaveDate.Cards;
  if (decks.empty()) return nullptr;
  // Draws from the first two decks at most. The upper bound is exclusive, so three decks give
  // index 0 or 1 and a single deck gives 0.
  const auto& entries = decks[static_cast<size_t>(random.Range(0, std::min<int>(2, static_cast<int>(decks.size()))))].AllCard;
  if (entries.empty()) return nullptr;
  for (int pick = 0; pick < kPicksPerCandidate; ++pick) {
    const std::string& entry = entries[static_cast<size_t>(random.Range(0, static_cast<int>(entries.size())))];
    // A "/" marks an entry that carries an upgrade. Such a pick still uses up a try, so ten in a
    // row give no candidate even if the deck holds a plain card.
    if (entry.find('/') == std::string::npos) return Con.links.res.FindCard(entry);
  }
  return nullptr;  // every pick carried an upgrade already
}

void CardUpCon::ChoseCandidate(Node& view, const XCardDate& card) {
  ChosedCard = card.CardName;
  FreshEffect(card);
  // Walks from the last child to the first, so a removal does not shift the children still to be
  // visited.
  for (size_t i = CardList->ChildCount(); i-- > 0;)
    if (Node* other = CardList->Child(i); other != &view) CardList->Remove(other);
  if (Node* buy = view.Find("Buy")) buy->shown = false;
  CardList->rect.x = -EffectList->rect.x;  // the chosen card faces its options
}

void CardUpCon::FreshEffect(const XCardDate& TarCard) {
  EffectList->RemoveChildren();
  std::vector<CardPowDate> offers = CardPowOffers(TarCard);
  for (int option = 0; option < kOptionCount && !offers.empty(); ++option) {
    const auto at = offers.begin() + Con.links.random.Range(0, static_cast<int>(offers.size()));
    // Copied out before the erase, which invalidates the iterator; the erase keeps the same
    // upgrade from being offered twice.
    CardPowDate pow = *at;
    offers.erase(at);
    if (CardEffectPre* pre = CardEffectPre::Make(Con, *EffectList, std::move(pow))) pre->Load();
  }
  SetUsable(*DelBtn, true);
}

void CardUpCon::DelCard() {
  if (ChosedCard.empty()) {
    ShowRefusal(*DelBtn, "请先选择一张卡牌");
    return;
  }
  // The type needs its namespace here because the member CardList hides it. Each deck loses its
  // first matching entry only, so further copies stay.
  for (dw::CardList& deck : Con.links.res.SaveDate.Cards)
    if (auto it = std::find(deck.AllCard.begin(), deck.AllCard.end(), ChosedCard); it != deck.AllCard.end())
      deck.AllCard.erase(it);
  const auto& gifts = Con.links.res.SaveDate.Gift;
  if (std::find(gifts.begin(), gifts.end(), "废品回收") != gifts.end()) Con.ValueCon("增加金币10");
  // Has to come before Close, which clears ChosedCard; ShowChosen does nothing once that name is
  // empty.
  ShowChosen(CardChange::Removed);
  Close();
}

void CardUpCon::ShowChosen(CardChange change, const std::string& detail) {
  if (Node* chosen = CardList->Child(0); chosen && !ChosedCard.empty()) ShowCardChange(*chosen, change, detail);
}

void CardUpCon::Close() {
  ChosedCard.clear();
  CardDes->shown = false;
  Panel->shown = false;
}

}  // namespace dw
