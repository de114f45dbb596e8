#pragma once
// The exporter of the dialogues into a workbook of the importer's layout, so that an author can
// edit them in a spreadsheet and import them again without loss. What the layout cannot hold is
// refused, naming the dialogue and the field.
#include <filesystem>
#include <string>
#include <vector>

#include "game/content/narrative_records.hpp"

namespace dw {

// The workbook's rows from row 1: two header rows for authors, then one row per dialogue.
bool DialogueRows(const std::vector<XDiaDate>& dialogues, std::vector<std::vector<std::string>>& rows, std::string& error);

// The attribute string a line is written with: its own Add, or one composed from its fields when it
// has none ("1明暗1角色AB昵称name"); "" for a line without attributes.
std::string LineAttributes(const DiaDate& line);

// Writes the workbook, reads it back and compares it with `dialogues` before it replaces `path`;
// on any refusal or difference `path` is left as it was. Every field comes back as it was, but for
// a line with attributes and no Add: it comes back with the Add it was written with.
bool ExportDialogues(const std::vector<XDiaDate>& dialogues, const std::filesystem::path& path, std::string& error);

}  // namespace dw
