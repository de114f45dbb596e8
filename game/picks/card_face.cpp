#include "game/picks/card_face.hpp"

#include "engine/node.hpp"
#include "game/content/all_res.hpp"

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
  const XCardDate* card = res.FindCard(cardName);
  return card ? card->CardDes : std::string();
}

}  // namespace dw
