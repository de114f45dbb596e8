#pragma once
// Writes a workbook of one sheet whose cells are all strings; an empty text leaves its cell empty.
#include <filesystem>
#include <string>
#include <vector>

namespace dw {

// rows[r][c] goes to row r + 1, column c + 1. False, with `error` saying why, when the file cannot
// be written or a text is longer than a cell can hold.
bool WriteXlsxStrings(const std::filesystem::path& path, const std::string& sheetName,
                      const std::vector<std::vector<std::string>>& rows, std::string& error);

}  // namespace dw
