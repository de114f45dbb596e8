/*
 * Fills a card view's face from its record and composes its texts; the tooltip starts from the
 * press text, so the two agree.
 */
#include "game/picks/card_face.hpp"

#include "engine/node.hpp"
#include "game/content/all_res.hpp"
#include "game/fight/card_description.hpp"
#include "game/picks/glossary.hpp"

namespace dw {

void ShowCardFace(const AllRes& res, const XCardDate& card, Node* name, Node* pic, Node* cost) {
  if (name) name->text = card.CardName;
  if (pic) {
    pic->pictureList = "CardPics";
    pic->picture = res.CardPics.Find(card.CardPic);
  }
  if (cost) cost->text = std::to_string(card.Cost);
}

std::string CardRecordDes(const AllRes& res, const std::string& cardName) {
  return CardCheckDes(res.CardDate.AllCardDate, cardName);
}

std::string CardViewTip(const AllRes& res, const std::string& cardName) {
  std::string des = CardRecordDes(res, cardName);
  // With no other character left, npos + 1 wraps to 0 and the whole text is erased.
  des.erase(des.find_last_not_of('\n') + 1);  // the panel's text ends in blank lines
  const std::string keywords = KeywordTip(des);
  return keywords.empty() ? des : des + "\n\n" + keywords;
}

void ExplainCard(Node& view, const AllRes& res, const std::string& cardName) {
  // The name is copied but `res` is held by reference, so it must outlive the view's tip.
  view.tip = [&res, cardName] { return CardViewTip(res, cardName); };
}

}  // namespace dw
