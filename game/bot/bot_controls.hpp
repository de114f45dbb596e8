#pragma once
// What the bot may touch on a screen.
#include <vector>

namespace dw {

class Node;

// The shown, interactable controls under `from` (a hidden parent hides its children), in tree order.
std::vector<Node*> BotClickables(Node& from);

}  // namespace dw
