/*
 * Grows a list of card names without repeats, searching it before each append.
 */
#include "game/state/met_cards.hpp"

#include <algorithm>

#include "game/content/all_res.hpp"
#include "game/state/save_date.hpp"

namespace dw {

void MeetDecks(std::vector<std::string>& met, const SaveDate& run) {
  for (const CardList& deck : run.Cards)
    for (const std::string& entry : deck.AllCard) {
      std::string name = SplitCardEntry(entry).CardName;
      // `met` is searched as it grows, so a card found twice in the decks is added once.
      if (!name.empty() && !Met(met, name)) met.push_back(std::move(name));
    }
}

bool Met(const std::vector<std::string>& met, const std::string& cardName) {
  return std::find(met.begin(), met.end(), cardName) != met.end();
}

}  // namespace dw
