#pragma once
// The cards the player has met: every card that has been in one of their decks, in any run, kept in
// the cross-run record so the card gallery can tell them from the cards still unknown.
#include <string>
#include <vector>

namespace dw {

struct SaveDate;

// Adds the card of every entry of the run's decks not met yet, in deck order ("名字/加成" is the
// card 名字).
void MeetDecks(std::vector<std::string>& met, const SaveDate& run);
bool Met(const std::vector<std::string>& met, const std::string& cardName);

}  // namespace dw
