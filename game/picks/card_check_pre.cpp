/*
 * Fills a card view once when it is built, then shows the card's text in a shared panel for as
 * long as the view is pressed. Press and release each look that panel up afresh through the view's
 * ancestors.
 */
#include "game/picks/card_check_pre.hpp"

#include "game/content/all_res.hpp"
#include "game/picks/card_face.hpp"
#include "game/picks/view_object.hpp"
#include "game/run/control.hpp"

namespace dw {

CardCheckPre::CardCheckPre(Node& view, XCardDate card_, Control& con)
    : card(std::move(card_)), Con(con), Name(view.Find("Name")), Pic(view.Find("Pic")), view_(view) {
  view.onPress = [this] { Press(); };
  view.onRelease = [this] { Release(); };
  ExplainCard(view, Con.links.res, card.CardName);
  Fresh();
}

void CardCheckPre::Fresh() { ShowCardFace(Con.links.res, card, Name, Pic, view_.FindPath("Cost/Text")); }

// Null when the view has no third ancestor or that node has no such child; a press or release then
// does nothing.
Node* CardCheckPre::DesPanel() const {
  Node* above = Ancestor(view_, 3);
  return above ? above->Find("CardDesPanel") : nullptr;
}

void CardCheckPre::Press() {
  Node* panel = DesPanel();
  if (!panel) return;
  panel->shown = true;
  if (Node* text = panel->FindPath("Des/Text")) text->text = CardRecordDes(Con.links.res, card.CardName);
}

void CardCheckPre::Release() {
  if (Node* panel = DesPanel()) panel->shown = false;
}

}  // namespace dw
