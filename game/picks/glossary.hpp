#pragma once
// The glossary: one line "[名]说明" for each keyword a player meets in the texts of cards, relics
// and gifts and on the battle's state badges. The pressed card's panel and every tooltip read it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dw {

// In battle the woven layers' line names the dream's upkeep now; elsewhere (nullopt) it speaks of
// the upkeep in general.
using DreamUpkeep = std::optional<int>;

// The lines of the keywords `text` holds, in the glossary's order.
std::vector<std::string> GlossaryLines(std::string_view text, DreamUpkeep upkeep = std::nullopt);

// A tooltip of a text: its glossary lines, one a line; "" when it holds no keyword.
std::string KeywordTip(std::string_view text, DreamUpkeep upkeep = std::nullopt);

// Whose state a badge shows: burning and poison work on the player otherwise than on an enemy.
enum class StateHolder { Player, Enemy };

// The line of the state `keyword` on `holder`; "" for a word the glossary does not know.
std::string StateLine(std::string_view keyword, StateHolder holder, DreamUpkeep upkeep = std::nullopt);

}  // namespace dw
