#pragma once
// The authors' tools for the dialogue workbook: import it into the dialogues file, export the
// dialogues into it. What was done goes to `report`, what went wrong to `errors`; the exit status is
// 0 on success, else 1.
#include <filesystem>
#include <ostream>
#include <vector>

#include "game/content/narrative_records.hpp"

namespace dw {

// Writes the workbook's dialogues to `out` (replaced whole, so a failed import leaves it as it was).
int ImportDialoguesTool(const std::filesystem::path& workbook, const std::filesystem::path& out, std::ostream& report,
                        std::ostream& errors);
int ExportDialoguesTool(const std::vector<XDiaDate>& dialogues, const std::filesystem::path& workbook, std::ostream& report,
                        std::ostream& errors);

}  // namespace dw
