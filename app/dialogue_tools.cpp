/*
 * Carries dialogues between a workbook and the game's dialogue file, one function for each
 * direction. Import reads the whole workbook into memory before it touches the target, while
 * export writes out dialogues the caller has already loaded. Both return 0 and report a count, or
 * return 1 with the reason on `errors`.
 */
#include "app/dialogue_tools.hpp"

#include "engine/data_dir.hpp"
#include "engine/xlsx_con.hpp"
#include "game/content/dia_export.hpp"
#include "game/content/dia_import.hpp"
#include "game/content/dialogues_file.hpp"

namespace dw {

int ImportDialoguesTool(const std::filesystem::path& workbook, const std::filesystem::path& out, std::ostream& report,
                        std::ostream& errors) {
  XLSXCon reader;
  reader.DiaBook = workbook;
  std::vector<XDiaDate> dialogues;
  std::string error;
  // Returning here, before any write, is what makes the "unchanged" message true.
  if (!ImportDialogues(reader, dialogues, error)) {
    errors << "dreamward: " << workbook.string() << ": " << error << "\n"
           << "dreamward: nothing was imported; " << out.string() << " is unchanged\n";
    return 1;
  }
  // A bare file name has no parent path, so it goes into the current folder.
  const std::filesystem::path folder = out.has_parent_path() ? out.parent_path() : ".";
  DataDir target(folder);
  // The name is checked first, and a refused name never reaches Write. `error` is then still
  // empty, which is why the message below adds it only when there is one.
  if (!DataDir::IsPlainName(out.filename().string()) || !target.Write(out.filename().string(), DialoguesFileText(dialogues), &error)) {
    errors << "dreamward: cannot write " << out.string() << (error.empty() ? "" : ": " + error) << "\n";
    return 1;
  }
  report << "dreamward: " << dialogues.size() << " dialogues imported into " << out.string() << "\n";
  return 0;
}

int ExportDialoguesTool(const std::vector<XDiaDate>& dialogues, const std::filesystem::path& workbook, std::ostream& report,
                        std::ostream& errors) {
  std::string error;
  if (!ExportDialogues(dialogues, workbook, error)) {
    errors << "dreamward: cannot export the dialogues: " << error << "\n";
    return 1;
  }
  report << "dreamward: " << dialogues.size() << " dialogues exported into " << workbook.string() << "\n";
  return 0;
}

}  // namespace dw
