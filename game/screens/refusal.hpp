#pragma once
// A control the player cannot use now (a price they cannot pay, a level already at its top) looks
// like every disabled control, greyed, yet its click still reaches its action: the action checks
// again and, refused, says why in a short notice beside the control instead of doing nothing
// unexplained. A look that lags behind the values therefore never swallows a click that now pays.
#include <string>

namespace dw {

class Node;

// Greys `control` unless `usable`; either way its click runs its action.
void SetUsable(Node& control, bool usable);

// The short notice of a refused click, over `control` and everything else of its panel for a
// moment, going when the panel closes; one per panel, so a new one replaces the last.
void ShowRefusal(Node& control, const std::string& why);

// The node that shows the refusal notices of the panel `control` is on; nullptr before the first.
Node* RefusalNotice(Node& control);

}  // namespace dw
