/*
 * Writes rows of strings through libxlsxwriter, escaping texts that would otherwise be read back
 * as something else. The first error is kept while the work goes on to workbook_close, which must
 * run on every path because it both writes the file and frees the workbook.
 */
#include "engine/xlsx_writer.hpp"

#include <xlsxwriter.h>

namespace dw {

namespace {

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// Readers take "_xHHHH_" for an escaped character: a text holding one literally has its "_"
// escaped in turn ("_x005F_"), which the library does not do by itself.
std::string EscapeLiteralEscapes(const std::string& text) {
  std::string out;
  for (size_t at = 0; at < text.size(); ++at) {
    // For "_x0041_" this adds "_x005F" and the line below adds the text's own "_", which closes
    // the escape: "_x005F_x0041_". Readers turn that back into "_x0041_".
    if (text.compare(at, 2, "_x") == 0 && at + 7 <= text.size() && text[at + 6] == '_' && IsHex(text[at + 2]) &&
        IsHex(text[at + 3]) && IsHex(text[at + 4]) && IsHex(text[at + 5]))
      out += "_x005F";
    out += text[at];
  }
  return out;
}

}  // namespace

bool WriteXlsxStrings(const std::filesystem::path& path, const std::string& sheetName,
                      const std::vector<std::vector<std::string>>& rows, std::string& error) {
  error.clear();
  lxw_workbook* workbook = workbook_new(path.string().c_str());
  lxw_worksheet* sheet = workbook ? workbook_add_worksheet(workbook, sheetName.c_str()) : nullptr;
  if (!sheet) {
    // Closing is also what frees a workbook that got no sheet.
    if (workbook) workbook_close(workbook);
    error = "cannot start the workbook " + path.string();
    return false;
  }
  for (size_t row = 0; row < rows.size(); ++row) {
    for (size_t column = 0; column < rows[row].size(); ++column) {
      const std::string& text = rows[row][column];
      if (text.empty()) continue;
      const lxw_error written = worksheet_write_string(sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column),
                                                       EscapeLiteralEscapes(text).c_str(), nullptr);
      // A refused cell does not stop the rest, so a file can be written even though the result is
      // false.
      if (written != LXW_NO_ERROR && error.empty())
        error = "row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1) + ": " + lxw_strerror(written);
    }
  }
  const lxw_error closed = workbook_close(workbook);
  if (closed != LXW_NO_ERROR && error.empty()) error = "cannot write the workbook " + path.string() + ": " + lxw_strerror(closed);
  return error.empty();
}

}  // namespace dw
