/*
 * Turns dialogues into rows of text, writes them as a workbook and puts it in place only once it
 * has proved readable. DialogueRows builds two header rows and one row per dialogue, and stops at
 * the first value that a cell can't hold or that would read back differently. ExportDialogues
 * writes the rows to a temporary file, runs the importer on it, compares each dialogue with what
 * was meant, and then renames the file over the target. Both checks use the importer's own reading
 * code, so a change in the layout has to be made on both sides.
 */
#include "game/content/dia_export.hpp"

#include <optional>
#include <system_error>
#include <utility>

#include "engine/record_write.hpp"
#include "engine/utf8.hpp"
#include "engine/xlsx_con.hpp"
#include "engine/xlsx_writer.hpp"
#include "game/content/dia_import.hpp"
#include "game/content/dia_workbook.hpp"

namespace dw {

namespace {

using Rows = std::vector<std::vector<std::string>>;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// A record's fields as (name, JSON text), to tell which field two records differ in.
struct FieldTexts {
  std::vector<std::pair<std::string, std::string>> fields;
  // Called by Fields once per member. Turning each value into JSON text lets members of different
  // types share one list and be compared and shown alike.
  template <class T> void operator()(const char* name, const T& value) {
    JsonOut out;
    WriteValue(out, value);
    fields.emplace_back(name, out.Take());
  }
};

template <class T> FieldTexts TextsOf(const T& record) {
  FieldTexts texts;
  T::Fields(record, texts);
  return texts;
}

// "CharName \"a\" reads back as \"b\"" for the first field that differs; nothing when the
// records are equal.
template <class T> std::optional<std::string> FieldDifference(const T& wanted, const T& read) {
  // Both lists come from the same Fields, so entry f is the same member in each and one length
  // serves for both.
  const auto a = TextsOf(wanted).fields, b = TextsOf(read).fields;
  for (size_t f = 0; f < a.size(); ++f)
    if (a[f] != b[f]) return a[f].first + " " + a[f].second + " reads back as " + b[f].second;
  return std::nullopt;
}

// The same for a dialogue, naming the line when a line differs.
std::optional<std::string> Difference(const XDiaDate& wanted, const XDiaDate& read) {
  // The counts come first because the loop indexes both line lists with one index. Once all lines
  // are equal, the last comparison can only find a difference in the dialogue's other fields.
  if (wanted.Dias.size() != read.Dias.size())
    return "its " + std::to_string(wanted.Dias.size()) + " lines read back as " + std::to_string(read.Dias.size());
  for (size_t i = 0; i < wanted.Dias.size(); ++i)
    if (auto line = FieldDifference(wanted.Dias[i], read.Dias[i])) return "Dias[" + std::to_string(i) + "]." + *line;
  return FieldDifference(wanted, read);
}

// What a line reads back as: itself, with the attribute string it is written with.
DiaDate WrittenLine(const DiaDate& line) {
  DiaDate written = line;
  // The importer returns a composed attribute string in Add, so a line with fields but no Add
  // would never equal its source without this.
  written.Add = LineAttributes(line);
  return written;
}

XDiaDate WrittenDialogue(const XDiaDate& dialogue) {
  XDiaDate written = dialogue;
  for (DiaDate& line : written.Dias) line = WrittenLine(line);
  return written;
}

std::string HeaderNote() {
  std::string note = "台词：纯文本；或“1”+属性+“/”+文本，属性为";
  for (const DiaMarker& marker : DiaMarkers())
    note += std::string(marker.marker) + (marker.length == 0 ? "…（最后）" : marker.length == 1 ? "1 " : "XX ");
  return note;
}

// Rows 1 and 2: the field each column holds and how it is written.
void AddHeader(Rows& rows) {
  // Columns count from 1 and vectors from 0, hence the "- 1" at each index. The first line column
  // is the last one with a heading.
  std::vector<std::string> names(kDiaFirstLineColumn), notes(kDiaFirstLineColumn);
  names[kDiaMarkColumn - 1] = "行";
  notes[kDiaMarkColumn - 1] = "非空：此行是一段对话；空：导入到此为止";
  names[kDiaNameColumn - 1] = "DiaName";
  notes[kDiaNameColumn - 1] = "对话名";
  for (const DiaListColumn& list : DiaListColumns()) {
    names[list.column - 1] = list.field;
    notes[list.column - 1] = std::string("每个选项一项，以“") + list.separator + "”分隔";
    if (list.separator != '/') notes[list.column - 1] += "；每场战斗为三个敌人，以“/”连接";
  }
  names[kDiaFirstLineColumn - 1] = "Dias";
  notes[kDiaFirstLineColumn - 1] = HeaderNote();
  rows.push_back(std::move(names));
  rows.push_back(std::move(notes));
}

// The cell of a line, or a problem naming the field that cannot be written.
bool LineCell(const DiaDate& line, std::string& cell, std::string& problem) {
  // Without attributes the text is the whole cell. It can't be empty, as that ends the lines, nor
  // start with "1", as that marks attributes. The result is problem.empty(), so the caller must
  // pass an empty problem.
  const std::string attributes = LineAttributes(line);
  if (attributes.empty()) {
    if (line.DiaText.empty()) problem = "DiaText is empty, and an empty cell ends the lines";
    else if (line.DiaText.front() == '1') problem = "DiaText " + Quoted(line.DiaText) + " starts with \"1\", which marks a line with attributes";
    cell = line.DiaText;
    return problem.empty();
  }
  if (line.Add.empty()) {
    // Each field written into the composed attributes must keep its length and hold no "/".
    for (const DiaMarker& marker : DiaMarkers()) {
      // Markers without a text member are flags, written as a fixed "1", so there is nothing to
      // check.
      if (!marker.text) continue;
      const std::string& value = line.*marker.text;
      // A "/" would end the attributes early. A marker with a length of 1 or 2 must get exactly
      // that many characters, counted as UTF-8 characters and not bytes; length 0 leaves the size
      // free.
      if (value.find('/') != std::string::npos) problem = std::string(marker.field) + " " + Quoted(value) + " contains \"/\"";
      else if (marker.length && !value.empty() && utf8::Length(value) != marker.length)
        problem = std::string(marker.field) + " " + Quoted(value) + " is not " + (marker.length == 2 ? "two characters" : "one character");
      if (!problem.empty()) return false;
    }
  } else if (line.Add.front() != '1' || line.Add.find('/') != std::string::npos) {
    problem = "Add " + Quoted(line.Add) + " must start with \"1\" and hold no \"/\"";
    return false;
  }
  if (line.DiaText.find('/') != std::string::npos) {
    problem = "DiaText " + Quoted(line.DiaText) + " contains \"/\", which ends the text of a line with attributes";
    return false;
  }
  cell = attributes + "/" + line.DiaText;
  return true;
}

// A spreadsheet cell holds at most this many characters.
constexpr size_t kCellCharacters = 32767;

bool TooLong(const std::string& where, const std::string& field, const std::string& cell, std::string& error) {
  if (utf8::Length(cell) <= kCellCharacters) return false;
  error = where + ": " + field + " is longer than the " + std::to_string(kCellCharacters) + " characters a cell holds";
  return true;
}

std::string Where(const XDiaDate& dialogue, size_t index) {
  return "dialogue " + Quoted(dialogue.DiaName) + " (row " + std::to_string(kDiaFirstRow + index) + ")";
}

bool DialogueRow(const XDiaDate& dialogue, size_t index, std::vector<std::string>& row, std::string& error) {
  const std::string where = Where(dialogue, index);
  row.assign(kDiaFirstLineColumn - 1, "");
  // The importer only needs a mark that isn't empty. The running number, "1" for index 0, also
  // helps an author to find the row.
  row[kDiaMarkColumn - 1] = std::to_string(index + 1);
  row[kDiaNameColumn - 1] = dialogue.DiaName;
  if (TooLong(where, "DiaName", dialogue.DiaName, error)) return false;
  for (const DiaListColumn& column : DiaListColumns()) {
    const auto& list = dialogue.*column.list;
    // Joined, a single empty entry gives an empty cell, which SplitList reads as no entries. Two
    // empty entries are fine: with "/" they give "/", which splits into two again.
    if (list.size() == 1 && list.front().empty()) {
      error = where + ": " + column.field + " holds one empty entry, which its cell cannot tell from no entry";
      return false;
    }
    std::string cell;
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i].find(column.separator) != std::string::npos) {
        error = where + ": " + column.field + "[" + std::to_string(i) + "] " + Quoted(list[i]) + " contains the separator \"" +
                column.separator + "\"";
        return false;
      }
      cell += (i ? std::string(1, column.separator) : "") + list[i];
    }
    if (TooLong(where, column.field, cell, error)) return false;
    row[column.column - 1] = cell;
  }
  // Both end columns count, hence the + 1.
  constexpr size_t kMaxLines = kDiaLastLineColumn - kDiaFirstLineColumn + 1;
  if (dialogue.Dias.size() > kMaxLines) {
    error = where + ": Dias has " + std::to_string(dialogue.Dias.size()) + " lines; a row holds " + std::to_string(kMaxLines);
    return false;
  }
  for (size_t i = 0; i < dialogue.Dias.size(); ++i) {
    std::string cell, problem;
    if (!LineCell(dialogue.Dias[i], cell, problem)) {
      error = where + ": Dias[" + std::to_string(i) + "]." + problem;
      return false;
    }
    if (TooLong(where, "Dias[" + std::to_string(i) + "]", cell, error)) return false;
    // The markers are found anywhere in the attributes: one inside a name would be read as set.
    DiaDate read;
    const DiaDate written = WrittenLine(dialogue.Dias[i]);
    // The cell is read with the importer's own function and compared with the line as written. A
    // parse failure that leaves no differing field falls back to the parser's own message.
    if (!ReadDiaLine(cell, read, problem) || read != written) {
      error = where + ": Dias[" + std::to_string(i) + "]." + FieldDifference(written, read).value_or(problem) +
              " (written as " + Quoted(cell) + ")";
      return false;
    }
    row.push_back(std::move(cell));
  }
  return true;
}

}  // namespace

std::string LineAttributes(const DiaDate& line) {
  if (!line.Add.empty()) return line.Add;
  std::string attributes;
  // The order of DiaMarkers is the order in the string. A marker without a fixed length has to
  // come last, because its text runs to the end. The leading "1" is added only if something was
  // set.
  for (const DiaMarker& marker : DiaMarkers()) {
    if (marker.flag && line.*marker.flag) attributes += std::string(marker.marker) + "1";
    if (marker.text && !(line.*marker.text).empty()) attributes += marker.marker + line.*marker.text;
  }
  return attributes.empty() ? "" : "1" + attributes;
}

bool DialogueRows(const std::vector<XDiaDate>& dialogues, Rows& rows, std::string& error) {
  constexpr size_t kMaxDialogues = kDiaLastRow - kDiaFirstRow + 1;
  if (dialogues.size() > kMaxDialogues) {
    error = "there are " + std::to_string(dialogues.size()) + " dialogues; the workbook holds " + std::to_string(kMaxDialogues) +
            " (rows " + std::to_string(kDiaFirstRow) + " to " + std::to_string(kDiaLastRow) + ")";
    return false;
  }
  // Built apart, so the caller's rows stay untouched when a dialogue is refused.
  Rows built;
  AddHeader(built);
  for (size_t i = 0; i < dialogues.size(); ++i) {
    built.emplace_back();
    if (!DialogueRow(dialogues[i], i, built.back(), error)) return false;
  }
  rows = std::move(built);
  return true;
}

bool ExportDialogues(const std::vector<XDiaDate>& dialogues, const std::filesystem::path& path, std::string& error) {
  Rows rows;
  if (!DialogueRows(dialogues, rows, error)) return false;
  std::filesystem::path temporary = path;
  // Appended to the full name, so "a.xlsx" gives "a.xlsx.writing.xlsx" in the same folder, where a
  // rename can replace the target.
  temporary += ".writing.xlsx";
  std::error_code ignored;
  auto fail = [&](std::string message) {
    std::filesystem::remove(temporary, ignored);
    error = std::move(message);
    return false;
  };
  if (!WriteXlsxStrings(temporary, "对话", rows, error)) return fail(error);
  // What a spreadsheet cell keeps is checked by reading the workbook back.
  XLSXCon reader;
  reader.DiaBook = temporary;
  std::vector<XDiaDate> read;
  if (!ImportDialogues(reader, read, error)) return fail("the written workbook does not read back: " + error);
  for (size_t i = 0; i < dialogues.size(); ++i) {
    // A short result shows up here as a missing dialogue, and a surplus is caught after the loop.
    auto difference = i < read.size() ? Difference(WrittenDialogue(dialogues[i]), read[i]) : std::optional<std::string>("it is missing");
    if (difference) return fail(Where(dialogues[i], i) + ": " + *difference);
  }
  if (read.size() != dialogues.size()) return fail("the written workbook reads back with more dialogues");
  std::filesystem::rename(temporary, path, ignored);
  // The message is built before fail runs, so the removal of the temporary file can't overwrite
  // the error code first.
  if (ignored) return fail("cannot replace " + path.string() + ": " + ignored.message());
  return true;
}

}  // namespace dw
