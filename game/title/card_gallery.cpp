#include "game/title/card_gallery.hpp"

#include <algorithm>

#include "game/picks/ui_card_check_pre.hpp"
#include "game/picks/view_object.hpp"
#include "game/screens/date_screen.hpp"
#include "game/state/met_cards.hpp"
#include "game/title/gallery_scroll.hpp"

namespace dw {

namespace {

constexpr const char* kPoolTile = "Title.CardPoolTile";
constexpr const char* kUnmetCover = "Unmet";

// A card not met yet keeps its place in the grid but tells nothing: its back covers the face, and
// neither a click nor a resting pointer reveals its text.
void HideUnmet(Node& view) {
  view.onClick = nullptr;
  view.tip = nullptr;
  if (Node* cover = view.Find(kUnmetCover)) cover->shown = true;
}

}  // namespace

std::vector<PoolMet> CountMet(const std::vector<XCardDate>& cards, const std::vector<std::string>& met) {
  std::vector<PoolMet> counts;
  PoolMet all;
  for (const XCardDate& card : cards) {
    auto pool = std::find_if(counts.begin(), counts.end(), [&](const PoolMet& c) { return c.pool == card.CardType; });
    if (pool == counts.end()) pool = counts.insert(counts.end(), PoolMet{card.CardType});
    const int seen = Met(met, card.CardName) ? 1 : 0;
    pool->met += seen;
    ++pool->total;
    all.met += seen;
    ++all.total;
  }
  counts.push_back(all);
  return counts;
}

std::string MetText(const PoolMet& count) {
  return "已遇见 " + std::to_string(count.met) + "/" + std::to_string(count.total);
}

void NeedCardGallery(DateScreen& screen) { screen.services.layouts.Need(screen, kPoolTile); }

void FillCardGallery(DateScreen& screen, Node& list, GalleryScroll& scroll, Node& count, const std::string& cardTemplate) {
  list.RemoveChildren();
  const AllRes& res = screen.Res;
  if (res.AllCardDate.empty()) return;
  const std::vector<XCardDate>& cards = res.AllCardDate.front().AllCard;
  const std::vector<std::string>& met = res.GlobalDate.MetCards;
  const std::vector<PoolMet> counts = CountMet(cards, met);
  count.text = MetText(counts.back());
  for (size_t pool = 0; pool + 1 < counts.size(); ++pool) {
    Node* tile = screen.services.layouts.Instantiate(kPoolTile, list);
    if (!tile) return;  // the layout check reports a missing template
    if (Node* name = tile->Find("Name")) name->text = counts[pool].pool;
    if (Node* text = tile->Find("Count")) text->text = MetText(counts[pool]);
    scroll.Follow(*tile);
    for (const XCardDate& card : cards) {
      if (card.CardType != counts[pool].pool) continue;
      Node* view = screen.services.layouts.Instantiate(cardTemplate, list);
      if (!view) return;
      AttachTo<UICardCheckPre>(*view, card, res);
      if (!Met(met, card.CardName)) HideUnmet(*view);
      scroll.Follow(*view);
    }
  }
}

}  // namespace dw
