#pragma once
// The card of one settled run in the corridor's history: what it was, how it ended, what it brought.
#include <string>

namespace dw {

class Node;
struct RunRecord;

struct RunCardTexts {
  std::string head;    // the mode and the pair
  std::string date;
  std::string line;    // how it ended, the days, the battles, the fate points
  std::string relics;
};

RunCardTexts RunCardOf(const RunRecord& run);

// Writes the texts into a card of the template (children "Head", "Date", "Line", "Relics"), each cut
// to what its one line holds.
void FillRunCard(Node& card, const RunRecord& run);

}  // namespace dw
