#pragma once
// The dialogues in the form of data/content/dialogues.json: one record per dialogue with every
// field, and of each line its text and only the attributes it sets.
#include <string>
#include <vector>

#include "game/content/narrative_records.hpp"

namespace dw {

std::string DialoguesFileText(const std::vector<XDiaDate>& dialogues);

}  // namespace dw
