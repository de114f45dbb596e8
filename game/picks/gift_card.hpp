#pragma once
// A gift card, as the gift deal and the status panel both show it: the gift's name, its rarity tag
// above its description, and one star per rarity step.
namespace dw {

class Node;
struct GiftDate;

// Fills a copy of a gift card template (texts "Name" and "Des", marks "Star1" and "Star2"); any of
// them missing from the view is left alone.
void ShowGiftCard(Node& card, const GiftDate& gift);

}  // namespace dw
