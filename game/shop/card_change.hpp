#pragma once
// After a card is bought, upgraded or deleted the player sees it once more for a moment, with what
// changed: a copy of its view, where it stood, over everything of the screen, labelled. The copy
// takes no clicks of its own and goes by itself, so the flow needs no extra click.
#include <string>

namespace dw {

class Node;

enum class CardChange { Bought, Upgraded, Removed };

// Shows the copy of the card view `view`; `detail` is what an upgrade added ("强击 · 增加伤害2点").
// A new copy replaces one still showing.
void ShowCardChange(Node& view, CardChange change, const std::string& detail = {});

}  // namespace dw
