#pragma once
// The importer of the dialogue workbook (the layout is in dia_workbook.hpp). A bad workbook gives a
// message naming the row and column, and nothing is imported.
#include <string>
#include <vector>

#include "game/content/narrative_records.hpp"

namespace dw {

class XLSXCon;

// Every used row, from row 3 to the first row whose column 1 is empty. The row that stops the import
// adds no record: a nameless dialogue would only grow the list by one at each import and export.
bool ImportDialogues(XLSXCon& xlsx, std::vector<XDiaDate>& out, std::string& error);

// The dialogue of row `row` (lines up to column 260). False with `error` for a bad workbook, and
// for a row whose column 1 is empty (nothing to import).
bool ImportDialogueRow(XLSXCon& xlsx, int row, XDiaDate& out, std::string& error);

}  // namespace dw
