/*
 * Reads single workbook cells into Back, keeping the sheets it has parsed. LoadDia and LoadMap
 * both go through Load, which looks in the book's sheet map before reading the file or the given
 * bytes.
 */
#include "engine/xlsx_con.hpp"

namespace dw {

bool XLSXCon::LoadDia(int WhichLine, int WhichList) { return Load(dia_, DiaBook, 1, WhichLine, WhichList); }

bool XLSXCon::LoadMap(int Count, int WhichLine, int WhichList) { return Load(map_, MapBook, Count, WhichLine, WhichList); }

void XLSXCon::UseDiaBytes(std::string bytes) {
  dia_.bytes = std::move(bytes);
  // Sheets kept so far came from the earlier source.
  dia_.sheets.clear();
}

void XLSXCon::Forget() {
  dia_.sheets.clear();
  map_.sheets.clear();
}

bool XLSXCon::Load(Book& book, const std::filesystem::path& path, int sheet, int row, int column) {
  Back.clear();
  auto found = book.sheets.find(sheet);
  if (found == book.sheets.end()) {
    XlsxSheet cells;
    error_.clear();
    const bool read = book.bytes ? ReadXlsxSheet(*book.bytes, sheet, cells, error_)
                                 : ReadXlsxSheetFile(path, sheet, cells, error_);
    // A failed read is not kept, so the next call tries again.
    if (!read) return false;
    found = book.sheets.emplace(sheet, std::move(cells)).first;
  }
  Back = found->second.Cell(row, column);
  return true;
}

}  // namespace dw
