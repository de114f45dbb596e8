// Any bytes as a dialogue workbook are read into dialogues or refused with a message naming what is
// wrong (not a zip, a missing sheet, a bad cell or XML part); neither crashes nor hangs, and what is
// read can be written as the dialogues file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/xlsx_con.hpp"
#include "engine/xlsx_sheet.hpp"
#include "game/content/dia_import.hpp"
#include "game/content/dialogues_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::string error;
  dw::XlsxSheet sheet;
  dw::ReadXlsxSheet(bytes, 1, sheet, error);
  dw::XLSXCon xlsx;
  xlsx.UseDiaBytes(bytes);
  std::vector<dw::XDiaDate> dialogues;
  if (dw::ImportDialogues(xlsx, dialogues, error)) dw::DialoguesFileText(dialogues);
  return 0;
}
