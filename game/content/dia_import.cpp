/*
 * Reads dialogues from a workbook, cell by cell, through an XLSXCon whose Back holds the text of
 * the last cell loaded. ReadRow turns one row into a dialogue or reports it as unused or failed.
 * ImportDialogues repeats that until the first unused row, while ImportDialogueRow takes one
 * chosen row with its own column limit. The output is assigned only on success.
 */
#include "game/content/dia_import.hpp"

#include "engine/xlsx_con.hpp"
#include "game/content/dia_workbook.hpp"

namespace dw {

namespace {

enum class Row { Filled, Unused, Failed };

// Every part between separators, empty ones included; an empty cell is an empty list.
std::vector<std::string> SplitList(const std::string& cell, char separator) {
  std::vector<std::string> parts;
  if (cell.empty()) return parts;
  size_t start = 0;
  // With "/", the cell "a//b" gives "a", "" and "b", and a trailing separator gives a last empty
  // part.
  for (size_t at = cell.find(separator); at != std::string::npos; at = cell.find(separator, start)) {
    parts.push_back(cell.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(cell.substr(start));
  return parts;
}

// Each call replaces Back, so its text has to be used or copied before the next one.
bool Read(XLSXCon& xlsx, int row, int column, std::string& error) {
  if (xlsx.LoadDia(row, column)) return true;
  error = xlsx.Error();
  return false;
}

// The lines from column 11 to the first empty cell; a line in the column after `lastColumn` would
// be left out, so it is refused instead.
Row ReadRow(XLSXCon& xlsx, int row, int lastColumn, XDiaDate& out, std::string& error) {
  if (!Read(xlsx, row, kDiaMarkColumn, error)) return Row::Failed;
  if (xlsx.Back.empty()) return Row::Unused;
  XDiaDate dialogue;
  if (!Read(xlsx, row, kDiaNameColumn, error)) return Row::Failed;
  dialogue.DiaName = xlsx.Back;
  for (const DiaListColumn& list : DiaListColumns()) {
    if (!Read(xlsx, row, list.column, error)) return Row::Failed;
    dialogue.*list.list = SplitList(xlsx.Back, list.separator);
  }
  for (int column = kDiaFirstLineColumn;; ++column) {
    if (!Read(xlsx, row, column, error)) return Row::Failed;
    if (xlsx.Back.empty()) break;
    // Tested after the empty check, so a row that fills exactly the last column still passes: the
    // column after it is read, found empty, and ends the loop.
    if (column > lastColumn) {
      error = DiaCellName(row, column) + ": the dialogue \"" + dialogue.DiaName + "\" has more lines than the " +
              std::to_string(lastColumn - kDiaFirstLineColumn + 1) + " this import reads (columns " +
              ColumnLetters(kDiaFirstLineColumn) + " to " + ColumnLetters(lastColumn) + ")";
      return Row::Failed;
    }
    DiaDate line;
    std::string problem;
    if (!ReadDiaLine(xlsx.Back, line, problem)) {
      error = DiaCellName(row, column) + ": " + problem;
      return Row::Failed;
    }
    dialogue.Dias.push_back(std::move(line));
  }
  out = std::move(dialogue);
  return Row::Filled;
}

}  // namespace

bool ImportDialogues(XLSXCon& xlsx, std::vector<XDiaDate>& out, std::string& error) {
  std::vector<XDiaDate> dialogues;
  for (int row = kDiaFirstRow;; ++row) {
    XDiaDate dialogue;
    const Row read = ReadRow(xlsx, row, kDiaLastLineColumn, dialogue, error);
    if (read == Row::Failed) return false;
    if (read == Row::Unused) break;
    // Checked only for a filled row, so a workbook that uses every allowed row is accepted when
    // the next one is empty.
    if (row > kDiaLastRow) {
      error = DiaCellName(row, kDiaMarkColumn) + ": the workbook has more dialogues than the " +
              std::to_string(kDiaLastRow - kDiaFirstRow + 1) + " the import reads (rows " + std::to_string(kDiaFirstRow) +
              " to " + std::to_string(kDiaLastRow) + ")";
      return false;
    }
    dialogues.push_back(std::move(dialogue));
  }
  out = std::move(dialogues);
  return true;
}

bool ImportDialogueRow(XLSXCon& xlsx, int row, XDiaDate& out, std::string& error) {
  // A row without a mark is an error here, because the caller asked for this very row; in
  // ImportDialogues it just ends the reading.
  switch (ReadRow(xlsx, row, kDiaLastTarLineColumn, out, error)) {
    case Row::Filled:
      return true;
    case Row::Unused:
      error = DiaCellName(row, kDiaMarkColumn) + " is empty: the row holds no dialogue";
      return false;
    case Row::Failed:
      break;
  }
  return false;
}

}  // namespace dw
