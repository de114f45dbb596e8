#pragma once
// The layout of the dialogue workbook, shared by its importer and its exporter: one dialogue per
// row from row 3, a non-empty column 1 marking a used row, the name in column 2, the per-choice lists
// in columns 3 to 10 and one line per cell from column 11. A line cell is plain text, or "1", its
// attributes, "/" and the text.
#include <array>
#include <string>
#include <vector>

#include "game/content/narrative_records.hpp"

namespace dw {

inline constexpr int kDiaFirstRow = 3, kDiaLastRow = 199;
inline constexpr int kDiaMarkColumn = 1, kDiaNameColumn = 2, kDiaFirstLineColumn = 11;
// The full import reads lines up to column 190, the import of a single row up to column 260.
inline constexpr int kDiaLastLineColumn = 190, kDiaLastTarLineColumn = 260;

struct DiaListColumn {
  int column;
  const char* field;
  std::vector<std::string> XDiaDate::*list;
  char separator;
};
const std::array<DiaListColumn, 8>& DiaListColumns();

// A line attribute: its marker, then one character ("1" sets a flag), two characters (a picture
// code or the condition), or the rest of the attribute string (the speaker, so it comes last).
struct DiaMarker {
  const char* marker;
  const char* field;
  std::string DiaDate::*text;  // nullptr for a flag
  bool DiaDate::*flag;         // nullptr for a text
  size_t length;               // in characters; 0 for the rest
};
const std::array<DiaMarker, 7>& DiaMarkers();

// Reads a line cell into `line`; false, with `problem` saying why, for a cell starting with "1"
// that has no "/".
bool ReadDiaLine(const std::string& cell, DiaDate& line, std::string& problem);

// "row 5, column 12 (L)": how messages name a cell.
std::string DiaCellName(int row, int column);

}  // namespace dw
