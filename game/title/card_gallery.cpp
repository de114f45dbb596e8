/*
 * Fills the gallery grid from the content's card lists and the names of the cards met.
 * GalleryPools picks the lists to show, and both the totals and the tiles go through it, so they
 * agree on what is counted. For each pool FillCardGallery adds a tile and then its cards, covering
 * those that are unmet.
 */
#include "game/title/card_gallery.hpp"

#include "game/picks/ui_card_check_pre.hpp"
#include "game/picks/view_object.hpp"
#include "game/screens/date_screen.hpp"
#include "game/state/met_cards.hpp"
#include "game/title/gallery_scroll.hpp"

namespace dw {

namespace {

constexpr const char* kAllPool = "所有";
constexpr const char* kMadePool = "衍生";  // the cards other cards make in battle
constexpr const char* kMadeNote = "由其他卡牌生成";
constexpr const char* kPoolTile = "Title.CardPoolTile";
constexpr const char* kUnmetCover = "Unmet";

// A card not met yet keeps its place in the grid but tells nothing: its back covers the face, and
// neither a click nor a resting pointer reveals its text.
void HideUnmet(Node& view) {
  // Clearing the handlers matters as much as the cover, which is skipped when the template has no
  // such node.
  view.onClick = nullptr;
  view.tip = nullptr;
  if (Node* cover = view.Find(kUnmetCover)) cover->shown = true;
}

}  // namespace

// The result is a view into `lists`, so the vector must outlive it unchanged. Lists named 所有, A, B
// give A and B; keeping the first would count their cards twice.
std::span<const CardType> GalleryPools(const std::vector<CardType>& lists) {
  std::span<const CardType> pools(lists);
  return pools.size() > 1 && pools.front().Name == kAllPool ? pools.subspan(1) : pools;
}

bool PoolIsFound(const CardType& pool) { return pool.Name != kMadePool; }

PoolMet CountMet(const CardType& pool, const std::vector<std::string>& met) {
  PoolMet count;
  for (const XCardDate& card : pool.AllCard) {
    ++count.total;
    if (Met(met, card.CardName)) ++count.met;
  }
  return count;
}

PoolMet CountAllMet(const std::vector<CardType>& lists, const std::vector<std::string>& met) {
  PoolMet all;
  for (const CardType& pool : GalleryPools(lists)) {
    // Made cards are left out of both numbers, since they are shown without being met and would
    // distort the total.
    if (!PoolIsFound(pool)) continue;
    const PoolMet count = CountMet(pool, met);
    // Pools at 3/32 and 5/20 add up to 8/52.
    all.met += count.met;
    all.total += count.total;
  }
  return all;
}

std::string MetText(const PoolMet& count) {
  return "已遇见 " + std::to_string(count.met) + "/" + std::to_string(count.total);
}

void NeedCardGallery(DateScreen& screen) { screen.services.layouts.Need(screen, kPoolTile); }

void FillCardGallery(DateScreen& screen, Node& list, GalleryScroll& scroll, Node& count, const std::string& cardTemplate) {
  list.RemoveChildren();
  const AllRes& res = screen.Res;
  const std::vector<std::string>& met = res.GlobalDate.MetCards;
  count.text = MetText(CountAllMet(res.AllCardDate, met));
  for (const CardType& pool : GalleryPools(res.AllCardDate)) {
    if (pool.AllCard.empty()) continue;
    const bool found = PoolIsFound(pool);
    Node* tile = screen.services.layouts.Instantiate(kPoolTile, list);
    if (!tile) return;  // the layout check reports a missing template
    if (Node* name = tile->Find("Name")) name->text = pool.Name;
    if (Node* text = tile->Find("Count")) text->text = found ? MetText(CountMet(pool, met)) : kMadeNote;
    scroll.Follow(*tile);
    for (const XCardDate& card : pool.AllCard) {
      Node* view = screen.services.layouts.Instantiate(cardTemplate, list);
      // Stopping here leaves the entries already added in place.
      if (!view) return;
      AttachTo<UICardCheckPre>(*view, card, res);
      // This has to follow the attach, so that handlers the attached component put on the view are
      // cleared too.
      if (found && !Met(met, card.CardName)) HideUnmet(*view);
      scroll.Follow(*view);
    }
  }
}

}  // namespace dw
