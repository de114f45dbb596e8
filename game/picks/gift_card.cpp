#include "game/picks/gift_card.hpp"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/node.hpp"
#include "game/content/combat_records.hpp"
#include "game/picks/glossary.hpp"

namespace dw {

namespace {

struct Rarity {
  const char* tag;
  int stars;  // "Star1", then "Star2"
};
// Indexed by the rarity number, so the order matters.
constexpr Rarity kRarities[] = {{"[普通]", 0}, {"[稀有]", 1}, {"[史诗]", 2}};
constexpr int kStarMarks = 2;

// A rarity beyond the known ones shows as the nearest known one.
const Rarity& RarityOf(int Rar) { return kRarities[std::clamp(Rar, 0, static_cast<int>(std::size(kRarities)) - 1)]; }

}  // namespace

void ShowGiftCard(Node& card, const GiftDate& gift) {
  const Rarity& rarity = RarityOf(gift.Rar);
  if (Node* name = card.Find("Name")) name->text = gift.Name;
  if (Node* des = card.Find("Des")) des->text = rarity.tag + std::string("\n\n") + gift.Des;
  card.tip = [tip = KeywordTip(gift.Des)] { return tip; };
  // The shown stars stand side by side about the card's middle, each a mark's width apart.
  for (int star = 1; star <= kStarMarks; ++star) {
    Node* mark = card.Find("Star" + std::to_string(star));
    if (!mark) continue;
    mark->shown = rarity.stars >= star;
    mark->rect.x = (static_cast<float>(star) - static_cast<float>(rarity.stars + 1) / 2) * mark->rect.w;
  }
}

}  // namespace dw
