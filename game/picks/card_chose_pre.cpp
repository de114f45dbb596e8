/*
 * Offers one card as a reward: holding it shows its text, and its button adds it to the decks and
 * ends the whole pick. The reward panel is found once, at construction, and then serves the text,
 * the give-up buttons and the clean-up.
 */
#include "game/picks/card_chose_pre.hpp"

#include "game/content/all_res.hpp"
#include "game/picks/card_face.hpp"
#include "game/run/control.hpp"

namespace dw {

CardChosePre::CardChosePre(Node& view, XCardDate card_, Control& con)
    : card(std::move(card_)), Con(con), Name(view.Find("Name")), Pic(view.Find("Pic")), view_(view),
      Cost(view.FindPath("Cost/Text")) {
  // The view must already sit in its container here, as the panel is not looked up again later.
  if (Node* list = view.Parent()) panel_ = list->Parent();
  view.onPress = [this] { Press(); };
  view.onRelease = [this] { Release(); };
  if (Node* button = view.Find("Chose")) button->onClick = [this] { Chose(); };
  ExplainCard(view, Con.links.res, card.CardName);
  Fresh();
}

void CardChosePre::Fresh() { ShowCardFace(Con.links.res, card, Name, Pic, Cost); }

void CardChosePre::Press() {
  Node* des = panel_ ? panel_->Find("CardDes") : nullptr;
  if (!des) return;
  des->shown = true;
  if (Node* text = des->Child(0)) text->text = CardRecordDes(Con.links.res, card.CardName);
}

void CardChosePre::Release() {
  if (Node* des = panel_ ? panel_->Find("CardDes") : nullptr) des->shown = false;
}

void CardChosePre::Chose() {
  // When no deck bears the card's type, nothing is added, yet the pick still ends.
  for (CardList& deck : Con.links.res.SaveDate.Cards)
    if (deck.Name == card.CardType) deck.AllCard.push_back(card.CardName);
  Release();
  if (panel_) {
    if (Node* giveUp = panel_->Find("GiveUp")) giveUp->interactable = false;
    if (Node* toState = panel_->Find("GiveUpToState")) toState->shown = false;
  }
  // Removing the offers destroys this object too: nothing of it may be touched after this.
  if (Node* list = view_.Parent()) list->RemoveChildren();
}

}  // namespace dw
