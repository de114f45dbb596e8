#pragma once
// The corridor's card gallery: every card of the content, pool by pool in content order, each pool
// opened by a tile with its name and how many of its cards have been met. A card met shows its face
// with its text and opens its description; one not met yet is a dark back with "未遇见" that gives
// nothing away. The cards other cards make in battle are never found in a deck: they always show.
#include <span>
#include <string>
#include <vector>

namespace dw {

class DateScreen;
class GalleryScroll;
class Node;
struct CardType;

struct PoolMet {
  int met = 0;
  int total = 0;
};
// The pools the gallery shows: the content's own lists after the list of all cards, which is their
// concatenation (that list alone when it is the only one).
std::span<const CardType> GalleryPools(const std::vector<CardType>& lists);
// Whether the pool's cards are found in decks, and so are met one by one.
bool PoolIsFound(const CardType& pool);
PoolMet CountMet(const CardType& pool, const std::vector<std::string>& met);
// Over every pool whose cards are found.
PoolMet CountAllMet(const std::vector<CardType>& lists, const std::vector<std::string>& met);
std::string MetText(const PoolMet& count);  // "已遇见 3/32"

// Reports the pool tile's template when the layouts lack it.
void NeedCardGallery(DateScreen& screen);
// Empties `list` and fills it from the screen's content and cross-run record, each card a copy of
// `cardTemplate`; each entry follows the gallery's scroll, and `count` gets the total.
void FillCardGallery(DateScreen& screen, Node& list, GalleryScroll& scroll, Node& count, const std::string& cardTemplate);

}  // namespace dw
