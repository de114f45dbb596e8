#pragma once
// The corridor's card gallery: the content's first card list (every card) by pool, in the order the
// pools first appear in it, each opened by a tile with its name and how many of its cards have been
// met, then its cards in list order. A card met shows its face with its
// text and opens its description; one not met yet is a dark back with "未遇见" that gives nothing away.
#include <string>
#include <vector>

namespace dw {

class DateScreen;
class GalleryScroll;
class Node;
struct XCardDate;

struct PoolMet {
  std::string pool;
  int met = 0;
  int total = 0;
};
// Per pool (a card's CardType), in order of first appearance, with the total last under the name "".
std::vector<PoolMet> CountMet(const std::vector<XCardDate>& cards, const std::vector<std::string>& met);
std::string MetText(const PoolMet& count);  // "已遇见 3/32"

// Reports the pool tile's template when the layouts lack it.
void NeedCardGallery(DateScreen& screen);
// Empties `list` and fills it from the screen's content and cross-run record, each card a copy of
// `cardTemplate`; each entry follows the gallery's scroll, and `count` gets the total.
void FillCardGallery(DateScreen& screen, Node& list, GalleryScroll& scroll, Node& count, const std::string& cardTemplate);

}  // namespace dw
