#pragma once
// The cell reader of the development importer: reads one cell of the dialogue workbook (its first
// sheet) or of the map workbook (a sheet by number) into Back. Each sheet is read once and kept, so
// reading cell after cell costs no more than reading the sheet.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/xlsx_sheet.hpp"

namespace dw {

class XLSXCon {
 public:
  std::string Back;  // the text of the cell read last

  // Relative paths are from the working directory.
  std::filesystem::path DiaBook = "Assets/XLSX/DiaDate.xlsx";
  std::filesystem::path MapBook = "Assets/XLSX/MapDate.xlsx";

  // Read the cell into Back; false, with Back "" and Error() saying why, when the workbook or the
  // sheet cannot be read.
  bool LoadDia(int WhichLine, int WhichList);
  bool LoadMap(int Count, int WhichLine, int WhichList);
  const std::string& Error() const { return error_; }

  // Reads the dialogue workbook from these bytes instead of DiaBook.
  void UseDiaBytes(std::string bytes);
  // Forgets the sheets read so far, so that the next read sees the files as they are now.
  void Forget();

 private:
  struct Book {
    std::optional<std::string> bytes;  // else the file
    std::map<int, XlsxSheet> sheets;
  };
  bool Load(Book& book, const std::filesystem::path& path, int sheet, int row, int column);
  Book dia_, map_;
  std::string error_;
};

}  // namespace dw
