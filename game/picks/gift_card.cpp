/*
 * Fills a gift card's texts, tooltip and star marks from a gift record, with the rarity number
 * picking both the tag and the stars.
 */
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
  // Composed once and kept by value, so the gift need not outlive the card.
  card.tip = [tip = KeywordTip(gift.Des)] { return tip; };
  // Rarity 1 shows "Star1" and hides "Star2"; a rarity of 5 is clamped to 2 and shows both.
  for (int star = 1; star <= kStarMarks; ++star)
    if (Node* mark = card.Find("Star" + std::to_string(star))) mark->shown = rarity.stars >= star;
}

}  // namespace dw
