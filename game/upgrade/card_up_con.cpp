#include "game/upgrade/card_up_con.hpp"

#include <algorithm>

#include "engine/layouts.hpp"
#include "engine/random.hpp"
#include "engine/screen.hpp"
#include "game/content/all_res.hpp"
#include "game/picks/card_face.hpp"
#include "game/run/control.hpp"

namespace dw {

namespace {

constexpr int kCandidateCount = 3;
constexpr int kPicksPerCandidate = 10;

}  // namespace

void CardUpCon::Bind(Screen& screen, Node& canvas, Operations& operations) {
  Panel = &screen.Need(canvas, "CardUpPanel");
  CardList = &screen.Need(*Panel, "CardList");
  CardDes = &screen.Need(*Panel, "CardDes");
  DesText = &screen.Need(*CardDes, "Des");
  DelBtn = &screen.Need(*Panel, "DelBtn");
  CardPre = Con.links.layouts.Template("CardBuyPre");
  screen.Expose("CardUpCon.CardList", *CardList);
  operations.Add("CardUpCon.DelCard", [this] { DelCard(); });
}

void CardUpCon::Load() {
  Panel->shown = true;
  CardDes->shown = false;
  DelBtn->interactable = false;
  ChosedCard.clear();
  CardList->RemoveChildren();
  for (int candidate = 0; candidate < kCandidateCount; ++candidate) AddCandidate(DrawCandidate());
}

const XCardDate* CardUpCon::DrawCandidate() const {
  Random& random = Con.links.random;
  const auto& decks = Con.links.res.SaveDate.Cards;
  if (decks.empty()) return nullptr;
  const auto& entries = decks[static_cast<size_t>(random.Range(0, std::min<int>(2, static_cast<int>(decks.size()))))].AllCard;
  if (entries.empty()) return nullptr;
  for (int pick = 0; pick < kPicksPerCandidate; ++pick) {
    const std::string& entry = entries[static_cast<size_t>(random.Range(0, static_cast<int>(entries.size())))];
    if (entry.find('/') == std::string::npos) return Con.links.res.FindCard(entry);
  }
  return nullptr;  // every pick carried an upgrade already
}

void CardUpCon::AddCandidate(const XCardDate* card) {
  Node* view = Con.links.layouts.Instantiate("CardBuyPre", *CardList);
  if (!view) return;
  if (Node* price = view->Find("Price")) price->shown = false;
  Node* name = view->Find("Name");
  Node* pic = view->Find("Pic");
  if (!card) {
    if (name) name->text = "无可升级卡";
    if (pic) {
      pic->pictureList = "UIPics";
      pic->picture = Con.links.res.UIPics.Find("button_white_25");
    }
    if (Node* buy = view->Find("Buy")) buy->interactable = false;
    return;
  }
  ShowCardFace(Con.links.res, *card, name, pic, view->FindPath("Cost/Text"));
  const std::string cardName = card->CardName;
  view->onPress = [this, cardName] {
    CardDes->shown = true;
    DesText->text = CardRecordDes(Con.links.res, cardName);
  };
  view->onRelease = [this] { CardDes->shown = false; };
  if (Node* buy = view->Find("Buy")) {
    if (Node* text = buy->Find("Text")) text->text = "选择";
    buy->onClick = [this, view, cardName] { Chose(*view, cardName); };
  }
}

void CardUpCon::Chose(Node& view, const std::string& name) {
  ChosedCard = name;
  for (size_t i = CardList->ChildCount(); i-- > 0;)
    if (Node* other = CardList->Child(i); other != &view) CardList->Remove(other);
  if (Node* buy = view.Find("Buy")) buy->shown = false;
  DelBtn->interactable = true;
}

void CardUpCon::DelCard() {
  if (ChosedCard.empty()) return;
  for (dw::CardList& deck : Con.links.res.SaveDate.Cards)
    if (auto it = std::find(deck.AllCard.begin(), deck.AllCard.end(), ChosedCard); it != deck.AllCard.end())
      deck.AllCard.erase(it);
  const auto& gifts = Con.links.res.SaveDate.Gift;
  if (std::find(gifts.begin(), gifts.end(), "废品回收") != gifts.end()) Con.ValueCon("增加金币10");
  Panel->shown = false;
}

}  // namespace dw
