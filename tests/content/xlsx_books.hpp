#pragma once
// Workbooks made in the tests: written with libxlsxwriter (shared strings, or inline strings in its
// constant-memory mode, and numbers), and parts of them replaced by hand-written XML for what a
// writer would never produce (rich text with phonetic runs, booleans, broken cell references).
#include <gtest/gtest.h>
#include <unistd.h>
#include <xlsxwriter.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <variant>

namespace dw::testing_support {

// A cell to write: a string or a number.
using BookCell = std::variant<std::string, double>;
// (row, column) from 1 → cell.
using BookCells = std::map<std::pair<int, int>, BookCell>;

// A file name in the temporary folder, unique to this process and call.
inline std::filesystem::path TempPath(const std::string& stem, const std::string& extension) {
  static int count = 0;
  return std::filesystem::temp_directory_path() /
         ("dreamward-" + stem + "-" + std::to_string(::getpid()) + "-" + std::to_string(++count) + extension);
}

inline std::string ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

inline void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Writes `cells` into the first sheet of a new workbook at `path`; `inlineStrings` writes the texts
// into the cells themselves instead of the shared string table.
inline void WriteBook(const std::filesystem::path& path, const BookCells& cells, bool inlineStrings = false) {
  lxw_workbook_options options{};
  options.constant_memory = inlineStrings ? LXW_TRUE : LXW_FALSE;
  lxw_workbook* book = workbook_new_opt(path.string().c_str(), &options);
  lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
  for (const auto& [at, cell] : cells) {  // row order, as constant-memory mode needs
    const auto row = static_cast<lxw_row_t>(at.first - 1);
    const auto column = static_cast<lxw_col_t>(at.second - 1);
    if (const auto* text = std::get_if<std::string>(&cell)) worksheet_write_string(sheet, row, column, text->c_str(), nullptr);
    else worksheet_write_number(sheet, row, column, std::get<double>(cell), nullptr);
  }
  ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
}

inline std::string BookBytes(const BookCells& cells, bool inlineStrings = false) {
  const auto path = TempPath("book", ".xlsx");
  WriteBook(path, cells, inlineStrings);
  std::string bytes = ReadFileBytes(path);
  std::filesystem::remove(path);
  return bytes;
}

// The workbook with its parts replaced (or added) by these contents, or removed when the content
// is empty.
inline std::string WithParts(const std::string& bytes, const std::map<std::string, std::string>& parts) {
  const auto path = TempPath("parts", ".xlsx");
  WriteFileBytes(path, bytes);
  int failure = 0;
  zip_t* archive = zip_open(path.string().c_str(), 0, &failure);
  EXPECT_NE(archive, nullptr);
  if (!archive) return bytes;
  for (const auto& [name, content] : parts) {
    if (content.empty()) {
      zip_delete(archive, static_cast<zip_uint64_t>(zip_name_locate(archive, name.c_str(), 0)));
      continue;
    }
    // libzip reads the buffer when the archive is closed: it must outlive zip_close.
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    EXPECT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE), 0) << name;
  }
  EXPECT_EQ(zip_close(archive), 0);
  std::string changed = ReadFileBytes(path);
  std::filesystem::remove(path);
  return changed;
}

// A sheet part holding `rows` (the inside of <sheetData>).
inline std::string SheetXml(const std::string& rows) {
  return R"(<?xml version="1.0" encoding="UTF-8"?>)"
         R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" +
         rows + "</sheetData></worksheet>";
}

inline std::string SharedStringsXml(const std::string& items) {
  return R"(<?xml version="1.0" encoding="UTF-8"?>)"
         R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)" + items + "</sst>";
}

// A workbook whose first sheet and shared strings are the given XML (a real workbook around them).
inline std::string HandWrittenBook(const std::string& rows, const std::string& sharedItems = "") {
  // A shared string makes the writer list the shared strings part; it is then replaced.
  const std::string base = BookBytes({{{1, 1}, std::string("x")}});
  return WithParts(base, {{"xl/worksheets/sheet1.xml", SheetXml(rows)},
                          {"xl/sharedStrings.xml", SharedStringsXml(sharedItems)}});
}

}  // namespace dw::testing_support
