#pragma once
// One worksheet of an xlsx workbook read whole into a table of cell texts. A cell's text is what a
// spreadsheet shows for its value: strings as written (rich text runs joined, phonetic guides left
// out), numbers as their shortest decimal text, booleans as "TRUE" / "FALSE"; an empty or missing
// cell reads as "".
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace dw {

class XlsxSheet {
 public:
  // Rows and columns counted from 1.
  const std::string& Cell(int row, int column) const;
  void Set(int row, int column, std::string text);
  size_t Size() const { return cells_.size(); }

 private:
  std::map<std::pair<int, int>, std::string> cells_;
};

// Reads worksheet `index` (from 1, in the workbook's order) of the workbook held in `bytes` or in
// the file at `path`. False, with `error` saying what is wrong (not a zip, no workbook, no such
// sheet, a malformed cell reference or XML part, a cell whose text is not UTF-8 or has an escape
// "_xHHHH_" that is no character), leaving `out` as it was. The message does not name the file: the
// caller knows it.
bool ReadXlsxSheet(std::string_view bytes, int index, XlsxSheet& out, std::string& error);
bool ReadXlsxSheetFile(const std::filesystem::path& path, int index, XlsxSheet& out, std::string& error);

// "A1" → row 1, column 1; false for anything that is not a column of letters (A to XFD) followed
// by a row number (1 to 1048576).
bool ParseCellReference(std::string_view reference, int& row, int& column);
// 1 → "A", 28 → "AB".
std::string ColumnLetters(int column);

}  // namespace dw
