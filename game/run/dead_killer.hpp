#pragma once
// The death screen names what ended the run: the enemy the battle was lost to, with its picture, in
// the words the run history uses.
#include <string>

namespace dw {

class Node;
class Screen;
class AllRes;

// Checks that the death screen `deadPanel` has "End/Killer" with its texts "Name" and picture "Pic".
void BindKiller(Screen& screen, Node& deadPanel);

// Shows `killer` (an enemy's name; "" when the rules know none) on the death screen.
void ShowKiller(Node& deadPanel, const AllRes& res, const std::string& killer);

}  // namespace dw
