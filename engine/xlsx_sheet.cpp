/*
 * Reads one sheet of an xlsx workbook, which is a zip archive of XML parts, into texts kept by row
 * and column. ReadXlsxSheet opens the bytes as a Package, follows the relationships from the
 * package root to the workbook and on to the sheet and its shared strings, and then ReadCells
 * places each cell and decodes its text. The first failure ends the read with a reason in `error`,
 * and the caller's sheet is replaced only on success. An absent part is told from a damaged one by
 * `error` still being empty, so it must be empty when a read starts.
 */
#include "engine/xlsx_sheet.hpp"

#include <utf8.h>
#include <zip.h>

#include <charconv>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <vector>

namespace dw {

namespace {

// Rows and columns count from 1, and these are the last ones a sheet can have; column 16384 is
// "XFD".
constexpr int kMaxRow = 1048576, kMaxColumn = 16384;
// A part larger than this is refused rather than unpacked (a hostile file could claim gigabytes).
constexpr zip_uint64_t kMaxPartBytes = 256u << 20;

// The parts of an open workbook, by their path inside the zip.
class Package {
 public:
  bool Open(std::string_view bytes, std::string& error) {
    if (bytes.empty()) {  // libzip takes no bytes for an empty archive
      error = "the file is empty, not an xlsx workbook";
      return false;
    }
    zip_error_t failure;
    zip_error_init(&failure);
    // The 0 leaves the bytes with the caller: libzip reads from them without copying or freeing,
    // so they must outlive this Package.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &failure);
    if (source) archive_.reset(zip_open_from_source(source, ZIP_RDONLY, &failure));
    // A successful open takes over the source, which then goes with the archive; only after a
    // failed open is it still ours to free.
    if (source && !archive_) zip_source_free(source);
    zip_error_fini(&failure);
    if (!archive_) error = "the file is not an xlsx workbook (it is not a zip archive)";
    return archive_ != nullptr;
  }

  // The part's bytes, or nothing when the archive has no such part or it cannot be unpacked.
  std::optional<std::string> Read(const std::string& name, std::string& error) const {
    zip_stat_t stat;
    zip_stat_init(&stat);
    // `error` stays untouched here, which is how callers know that the part is absent rather than
    // unreadable.
    if (zip_stat(archive_.get(), name.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) return std::nullopt;
    // The size is checked before the string below is allocated, since the archive itself states
    // it.
    if (stat.size > kMaxPartBytes) {
      error = "the part " + name + " is too large";
      return std::nullopt;
    }
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(archive_.get(), name.c_str(), 0), zip_fclose);
    std::string content(stat.size, '\0');
    // A short read counts as a failure too, so a caller gets either the whole part or nothing.
    if (!file || zip_fread(file.get(), content.data(), stat.size) != static_cast<zip_int64_t>(stat.size)) {
      error = "the part " + name + " cannot be unpacked";
      return std::nullopt;
    }
    return content;
  }

 private:
  // The archive is only read, so it is discarded rather than closed; there are no changes to write
  // back.
  std::unique_ptr<zip_t, void (*)(zip_t*)> archive_{nullptr, [](zip_t* archive) { zip_discard(archive); }};
};

// Writers differ in namespace prefixes ("x:sheetData"): elements and attributes are matched by
// their local name.
std::string_view LocalName(const char* name) {
  // The result points into `name`, so it lives no longer than the XML document that holds the
  // name.
  std::string_view text(name);
  const size_t colon = text.find(':');
  return colon == std::string_view::npos ? text : text.substr(colon + 1);
}

// The first matching element, or a null node. A null node has no children, attributes or text, so
// calls can be chained without a check at each level, and a missing element simply reads as empty.
pugi::xml_node Child(pugi::xml_node node, std::string_view name) {
  for (pugi::xml_node child : node.children())
    if (child.type() == pugi::node_element && LocalName(child.name()) == name) return child;
  return {};
}

template <class Visit> void EachChild(pugi::xml_node node, std::string_view name, Visit visit) {
  for (pugi::xml_node child : node.children())
    if (child.type() == pugi::node_element && LocalName(child.name()) == name) visit(child);
}

// A null attribute when there is none; it tests as false and its value() is "".
pugi::xml_attribute Attribute(pugi::xml_node node, std::string_view name) {
  for (pugi::xml_attribute attribute : node.attributes())
    if (LocalName(attribute.name()) == name) return attribute;
  return {};
}

bool ParseXml(const std::string& part, const std::string& content, pugi::xml_document& document, std::string& error) {
  // Without parse_ws_pcdata a cell holding only spaces would read as empty.
  const auto result = document.load_buffer(content.data(), content.size(), pugi::parse_default | pugi::parse_ws_pcdata);
  if (!result) error = "the part " + part + " is not well-formed XML (" + result.description() + ")";
  return static_cast<bool>(result);
}

// The UTF-16 unit of an escape "_xHHHH_" at `at`, if there is one.
std::optional<unsigned> EscapeAt(std::string_view text, size_t at) {
  unsigned code = 0;
  // An escape is seven bytes: "_x", four hex digits and "_". Comparing the end pointer demands
  // that all four digits are hex, so "_x00G1_" stays ordinary text.
  if (text.compare(at, 2, "_x") != 0 || at + 7 > text.size() || text[at + 6] != '_' ||
      std::from_chars(text.data() + at + 2, text.data() + at + 6, code, 16).ptr != text.data() + at + 6)
    return std::nullopt;
  return code;
}

// Texts may carry characters XML cannot hold as "_xHHHH_" (and a literal "_x" as "_x005F_x"); one
// beyond U+FFFF is a pair of them, as in UTF-16. False, with `problem`, for an escape that is no
// character and for bytes that are not UTF-8: no text of the game could hold them.
bool DecodeText(std::string_view text, std::string& out, std::string& problem) {
  out.clear();
  size_t at = 0;
  while (at < text.size()) {
    const std::optional<unsigned> unit = EscapeAt(text, at);
    if (!unit) {
      out += text[at++];
      continue;
    }
    char32_t code = *unit;
    const std::string_view escape = text.substr(at, 7);
    // Reading goes on after the escape and never looks at the output again, so "_x005F_x0041_"
    // becomes the literal text "_x0041_" and not "A".
    at += 7;
    if (code >= 0xD800 && code < 0xDC00) {
      const std::optional<unsigned> low = EscapeAt(text, at);
      if (low && *low >= 0xDC00 && *low < 0xE000) {
        // For "_xD83D__xDE00_": 0xD83D - 0xD800 = 0x3D, shifted left by ten is 0xF400; 0xDE00 -
        // 0xDC00 = 0x200; with 0x10000 that makes U+1F600.
        code = 0x10000 + ((code - 0xD800) << 10) + (*low - 0xDC00);
        at += 7;
      }
    }
    // Half a pair left alone must be caught before the append below, which throws for a surrogate.
    if ((code >= 0xD800 && code < 0xE000) || code == 0xFFFE || code == 0xFFFF) {
      problem = "its escape \"" + std::string(escape) + "\" is no character";
      return false;
    }
    ::utf8::append(code, std::back_inserter(out));
  }
  // Bytes outside escapes were copied as they came, so the result is checked as a whole. The
  // position reported counts from 1 in the decoded text.
  if (const auto bad = ::utf8::find_invalid(out.begin(), out.end()); bad != out.end()) {
    problem = "its text is not UTF-8 (at byte " + std::to_string(bad - out.begin() + 1) + ")";
    return false;
  }
  return true;
}

// A shared or inline string, still escaped: its own text, or its rich text runs joined; phonetic
// runs (<rPh>) are reading aids, not part of the text.
std::string StringItem(pugi::xml_node item) {
  std::string text;
  // Only direct children are looked at, so the <t> inside a phonetic run is passed over. Runs
  // "Hel" and "lo" give "Hello".
  for (pugi::xml_node child : item.children()) {
    const std::string_view name = LocalName(child.name());
    if (name == "t") text += child.text().get();
    if (name == "r") text += Child(child, "t").text().get();
  }
  return text;
}

// "dir/a.xml" + "../b.xml" → "b.xml"; a target starting with "/" is from the package root.
std::string ResolveTarget(const std::string& from, const std::string& target) {
  std::vector<std::string> parts;
  std::string path = target;
  if (!target.empty() && target.front() == '/') {
    path = target.substr(1);
  } else {
    const size_t slash = from.rfind('/');
    // The target is relative to the folder of `from`: "xl/workbook.xml" with
    // "worksheets/sheet1.xml" gives "xl/worksheets/sheet1.xml". With no folder in `from` the
    // target stands as it is.
    if (slash != std::string::npos) path = from.substr(0, slash + 1) + target;
  }
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string part = path.substr(start, end - start);
    if (part == "..") {
      // A ".." above the package root is ignored.
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string joined;
  for (const auto& part : parts) joined += (joined.empty() ? "" : "/") + part;
  return joined;
}

// The relationships of `part` ("xl/workbook.xml" → "xl/_rels/workbook.xml.rels"): id → target
// part, and type suffix → target part.
struct Relations {
  std::map<std::string, std::string> byId;
  std::map<std::string, std::string> byType;
};

bool ReadRelations(const Package& package, const std::string& part, Relations& out, std::string& error) {
  const size_t slash = part.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : part.substr(0, slash + 1);
  const std::string file = slash == std::string::npos ? part : part.substr(slash + 1);
  // An empty `part` stands for the package itself and gives "_rels/.rels".
  const std::string name = folder + "_rels/" + file + ".rels";
  auto content = package.Read(name, error);
  if (!content) return error.empty();  // no relationships at all
  pugi::xml_document document;
  if (!ParseXml(name, *content, document, error)) return false;
  EachChild(Child(document, "Relationships"), "Relationship", [&](pugi::xml_node relation) {
    const std::string target = ResolveTarget(part, Attribute(relation, "Target").value());
    std::string type = Attribute(relation, "Type").value();
    // Only the last piece of the type is kept, such as "sharedStrings". Without a slash, rfind
    // gives npos, npos + 1 wraps to 0 and the whole type stays.
    type = type.substr(type.rfind('/') + 1);
    out.byId[Attribute(relation, "Id").value()] = target;
    // emplace keeps the first target of a type, whereas a repeated id above takes the last.
    out.byType.emplace(type, target);
  });
  return true;
}

// The shortest decimal text that reads back as the same number ("12", "0.1", "1e+20").
std::string NumberText(const std::string& stored) {
  double value = 0;
  const char* end = stored.data() + stored.size();
  const auto read = std::from_chars(stored.data(), end, value);
  // Text that is not wholly a number, or is out of a double's range, is passed on unchanged.
  // Otherwise "0.10000000000000001" becomes "0.1" and "12.0" becomes "12".
  if (read.ec != std::errc{} || read.ptr != end) return stored;
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, written.ptr);
}

// The cell's text as it is stored, escapes and all.
std::string StoredText(pugi::xml_node cell, const std::vector<std::string>& shared, std::string& problem) {
  // The type decides where the text is: inline strings sit in <is>, type "s" holds a 0-based index
  // into `shared`, and the others keep their value in <v>. A cell with no type, or one not listed
  // here, is taken as a number.
  const std::string type = Attribute(cell, "t").value();
  const std::string stored = Child(cell, "v").text().get();
  if (type == "inlineStr") return StringItem(Child(cell, "is"));
  if (type == "s") {
    int index = -1;
    const auto read = std::from_chars(stored.data(), stored.data() + stored.size(), index);
    if (read.ec != std::errc{} || index < 0 || static_cast<size_t>(index) >= shared.size()) {
      problem = "it names the shared string \"" + stored + "\", which the workbook does not have";
      return "";
    }
    return shared[static_cast<size_t>(index)];
  }
  if (type == "b") return stored == "1" ? "TRUE" : stored.empty() ? "" : "FALSE";
  if (type == "str" || type == "e" || type == "d") return stored;
  return stored.empty() ? "" : NumberText(stored);
}

// `problem` must come in empty, because it is what tells a failed lookup from a cell whose text is
// empty. Escapes are decoded for every cell type.
bool CellText(pugi::xml_node cell, const std::vector<std::string>& shared, std::string& text, std::string& problem) {
  const std::string stored = StoredText(cell, shared, problem);
  return problem.empty() && DecodeText(stored, text, problem);
}

// Fills `out` from the sheet's rows. Row numbers and cell references may be left out of the XML; a
// row or cell without one follows directly after the one before it.
bool ReadCells(const std::string& sheetName, const std::string& part, const pugi::xml_document& document,
               const std::vector<std::string>& shared, XlsxSheet& out, std::string& error) {
  int row = 0;
  for (pugi::xml_node line : Child(Child(document, "worksheet"), "sheetData").children()) {
    if (line.type() != pugi::node_element || LocalName(line.name()) != "row") continue;
    const pugi::xml_attribute rowNumber = Attribute(line, "r");
    int next = row + 1;
    if (rowNumber) {
      const std::string text = rowNumber.value();
      const auto read = std::from_chars(text.data(), text.data() + text.size(), next);
      if (read.ec != std::errc{} || read.ptr != text.data() + text.size() || next < 1 || next > kMaxRow) {
        error = "the row number \"" + text + "\" in " + part + " is not valid";
        return false;
      }
    }
    row = next;
    int column = 0;
    for (pugi::xml_node cell : line.children()) {
      if (cell.type() != pugi::node_element || LocalName(cell.name()) != "c") continue;
      int cellRow = row, cellColumn = column + 1;
      const pugi::xml_attribute reference = Attribute(cell, "r");
      // A reference overrides both the row and the column guessed from the position.
      if (reference && !ParseCellReference(reference.value(), cellRow, cellColumn)) {
        error = "the cell reference \"" + std::string(reference.value()) + "\" in " + part + " is not valid";
        return false;
      }
      if (!reference && cellColumn > kMaxColumn) {
        error = "row " + std::to_string(row) + " of " + part + " has more columns than a sheet can hold";
        return false;
      }
      // The count goes on from where this cell really was: after "C2", a cell without a reference
      // lands in column 4.
      column = cellColumn;
      std::string text, problem;
      if (!CellText(cell, shared, text, problem)) {
        error = "the cell " + ColumnLetters(cellColumn) + std::to_string(cellRow) + " of the sheet \"" + sheetName +
                "\" (row " + std::to_string(cellRow) + ", column " + std::to_string(cellColumn) + ") is not valid: " + problem;
        return false;
      }
      // Empty cells are not stored, as Cell answers "" for them anyway.
      if (!text.empty()) out.Set(cellRow, cellColumn, std::move(text));
    }
  }
  return true;
}

}  // namespace

// A position that was never set gives the shared empty string, so the returned reference is valid
// in either case.
const std::string& XlsxSheet::Cell(int row, int column) const {
  static const std::string empty;
  const auto found = cells_.find({row, column});
  return found == cells_.end() ? empty : found->second;
}

void XlsxSheet::Set(int row, int column, std::string text) { cells_[{row, column}] = std::move(text); }

// Splits a reference such as "AB12" into column 1 * 26 + 2 = 28 and row 12. Only capital letters
// followed by digits pass, and `row` and `column` are left alone on failure.
bool ParseCellReference(std::string_view reference, int& row, int& column) {
  size_t at = 0;
  int letters = 0;
  // Stopping once the limit is passed keeps `letters` from overflowing on a long run of letters.
  while (at < reference.size() && reference[at] >= 'A' && reference[at] <= 'Z' && letters <= kMaxColumn) {
    letters = letters * 26 + (reference[at] - 'A' + 1);
    ++at;
  }
  // Refuses a missing column or row part, a column past the last one, and a row number with a
  // leading zero.
  if (at == 0 || letters > kMaxColumn || at == reference.size() || reference[at] == '0') return false;
  int number = 0;
  const auto read = std::from_chars(reference.data() + at, reference.data() + reference.size(), number);
  if (read.ec != std::errc{} || read.ptr != reference.data() + reference.size() || number < 1 || number > kMaxRow)
    return false;
  row = number;
  column = letters;
  return true;
}

std::string ColumnLetters(int column) {
  std::string letters;
  // The inverse of the letters above. There is no zero digit, hence the - 1: 28 gives 27 % 26 = 1,
  // "B", then 27 / 26 = 1, "A", so "AB"; 26 gives just "Z".
  for (; column > 0; column = (column - 1) / 26) letters.insert(letters.begin(), static_cast<char>('A' + (column - 1) % 26));
  return letters;
}

// `index` counts from 1 in the order in which the workbook lists its sheets, whatever their part
// names are.
bool ReadXlsxSheet(std::string_view bytes, int index, XlsxSheet& out, std::string& error) {
  Package package;
  if (!package.Open(bytes, error)) return false;
  Relations root;
  if (!ReadRelations(package, "", root, error)) return false;
  // A package that does not name its main part is tried at the usual path.
  const std::string workbookPart = root.byType.count("officeDocument") ? root.byType["officeDocument"] : "xl/workbook.xml";
  auto workbookXml = package.Read(workbookPart, error);
  if (!workbookXml) {
    if (error.empty()) error = "the file has no workbook (" + workbookPart + " is missing)";
    return false;
  }
  pugi::xml_document workbook;
  if (!ParseXml(workbookPart, *workbookXml, workbook, error)) return false;
  Relations relations;
  if (!ReadRelations(package, workbookPart, relations, error)) return false;

  // These are handles into `workbook`, which must stay alive while they are used.
  std::vector<pugi::xml_node> sheets;
  EachChild(Child(Child(workbook, "workbook"), "sheets"), "sheet", [&](pugi::xml_node sheet) { sheets.push_back(sheet); });
  if (index < 1 || static_cast<size_t>(index) > sheets.size()) {
    error = "the workbook has no sheet " + std::to_string(index) + " (it has " + std::to_string(sheets.size()) + ")";
    return false;
  }
  const pugi::xml_node sheet = sheets[static_cast<size_t>(index) - 1];
  // The sheet names its part through a relationship id; matching by local name finds it as "r:id"
  // or under another prefix.
  const auto target = relations.byId.find(Attribute(sheet, "id").value());
  const std::string sheetName = sheet.attribute("name").value();
  if (target == relations.byId.end()) {
    error = "the workbook's sheet \"" + sheetName + "\" has no part";
    return false;
  }
  auto sheetXml = package.Read(target->second, error);
  if (!sheetXml) {
    if (error.empty()) error = "the workbook's sheet \"" + sheetName + "\" is missing (" + target->second + ")";
    return false;
  }

  std::vector<std::string> shared;
  if (relations.byType.count("sharedStrings")) {
    const std::string part = relations.byType["sharedStrings"];
    auto strings = package.Read(part, error);
    // Only a damaged part stops the read. If it is merely absent the list stays empty, and a cell
    // that refers to it is reported later.
    if (!error.empty()) return false;
    pugi::xml_document document;
    if (strings && !ParseXml(part, *strings, document, error)) return false;
    // Every <si> adds an entry, even an empty one, because cells refer to these strings by
    // position.
    EachChild(Child(document, "sst"), "si", [&](pugi::xml_node item) { shared.push_back(StringItem(item)); });
  }

  pugi::xml_document document;
  if (!ParseXml(target->second, *sheetXml, document, error)) return false;
  // Filled apart from `out`, so a sheet that fails halfway leaves the caller's one as it was.
  XlsxSheet cells;
  if (!ReadCells(sheetName, target->second, document, shared, cells, error)) return false;
  out = std::move(cells);
  return true;
}

bool ReadXlsxSheetFile(const std::filesystem::path& path, int index, XlsxSheet& out, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "the file cannot be read";
    return false;
  }
  // The whole file is held here until ReadXlsxSheet returns, as the archive reads straight from
  // these bytes.
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return ReadXlsxSheet(bytes, index, out, error);
}

}  // namespace dw
