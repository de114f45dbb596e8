// The workbook cell reader: what text each kind of cell reads as, that the sheet is read once, and
// that a damaged workbook gives a message instead of a crash.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/xlsx_con.hpp"
#include "engine/xlsx_sheet.hpp"
#include "tests/content/xlsx_books.hpp"

namespace dw {
namespace {

using testing_support::BookBytes;
using testing_support::HandWrittenBook;
using testing_support::WithParts;

// A failed read is a non-fatal expectation: the reader's message is printed and the sheet is
// returned as it stands, so the cell checks of the calling test still run. `index` counts sheets
// from 1.
XlsxSheet Read(const std::string& bytes, int index = 1) {
  XlsxSheet sheet;
  std::string error;
  EXPECT_TRUE(ReadXlsxSheet(bytes, index, sheet, error)) << error;
  return sheet;
}

// The counterpart of Read: the read has to fail, and the message it leaves is handed back for the
// test to compare.
std::string Failure(const std::string& bytes, int index = 1) {
  XlsxSheet sheet;
  std::string error;
  EXPECT_FALSE(ReadXlsxSheet(bytes, index, sheet, error));
  return error;
}

TEST(XlsxSheet, SharedAndInlineStringsReadAlike) {
  // The same cells are written twice: false puts the texts in the shared string table, true puts
  // them in the cells. The expectations below don't depend on which. Keys are (row, column) from
  // 1, so {2, 3} is C2.
  for (const bool inlineStrings : {false, true}) {
    const XlsxSheet sheet = Read(BookBytes({{{1, 1}, std::string("甲")},
                                            {{2, 3}, std::string("  ")},
                                            {{2, 4}, std::string(" 前后 ")},
                                            {{5, 2}, std::string("a\nb")}},
                                           inlineStrings));
    SCOPED_TRACE(inlineStrings ? "inline" : "shared");
    EXPECT_EQ(sheet.Cell(1, 1), "甲");
    EXPECT_EQ(sheet.Cell(2, 3), "  ") << "a cell of spaces keeps them";
    EXPECT_EQ(sheet.Cell(2, 4), " 前后 ");
    EXPECT_EQ(sheet.Cell(5, 2), "a\nb");
    // An unwritten cell reads as empty text both inside the used area and far outside it, so a
    // caller needs no bounds check, but can't tell a missing cell from an empty one by Cell alone.
    EXPECT_EQ(sheet.Cell(1, 2), "") << "a cell never written";
    EXPECT_EQ(sheet.Cell(99, 99), "");
  }
}

// The text is made from the parsed number, not copied from the file: 0.10000000000000001 is the
// same double as 0.1 and so reads "0.1", and 1.0E+2 reads "100". Very large and very small values
// take an exponent with a sign and at least two digits. An empty <v> gives empty text, not "0".
TEST(XlsxSheet, NumbersReadAsTheirShortestText) {
  const XlsxSheet sheet = Read(BookBytes({{{1, 1}, 12.0}, {{1, 2}, 0.1}, {{1, 3}, -2.5}, {{1, 4}, 1e20}, {{1, 5}, 3.0e-7}}));
  EXPECT_EQ(sheet.Cell(1, 1), "12");
  EXPECT_EQ(sheet.Cell(1, 2), "0.1");
  EXPECT_EQ(sheet.Cell(1, 3), "-2.5");
  EXPECT_EQ(sheet.Cell(1, 4), "1e+20");
  EXPECT_EQ(sheet.Cell(1, 5), "3e-07");
  // As another writer may store them.
  const XlsxSheet stored = Read(HandWrittenBook(R"(<row r="1"><c r="A1"><v>0.10000000000000001</v></c>)"
                                                R"(<c r="B1" t="n"><v>1.0E+2</v></c><c r="C1"><v></v></c></row>)"));
  EXPECT_EQ(stored.Cell(1, 1), "0.1");
  EXPECT_EQ(stored.Cell(1, 2), "100");
  EXPECT_EQ(stored.Cell(1, 3), "");
}

// A cell of type "s" holds an index from 0 into the <si> items, so A1, B1 and G1 take the three
// items in order. Text inside <rPh> is a reading aid and must not join the result, whether the
// item is made of runs or of one plain <t>.
TEST(XlsxSheet, RichTextJoinsItsRunsWithoutPhoneticGuides) {
  const XlsxSheet sheet = Read(HandWrittenBook(
      R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c>)"
      R"(<c r="C1" t="inlineStr"><is><r><t>内</t></r><r><rPr><b/></rPr><t xml:space="preserve"> 联</t></r></is></c>)"
      R"(<c r="D1" t="b"><v>1</v></c><c r="E1" t="b"><v>0</v></c><c r="F1" t="str"><v>公式</v></c>)"
      R"(<c r="G1" t="s"><v>2</v></c></row>)",
      R"(<si><r><t>梦</t></r><r><rPr><i/></rPr><t>魇</t></r><rPh sb="0" eb="1"><t>ムメン</t></rPh></si>)"
      R"(<si><t>单</t><rPh sb="0" eb="1"><t>タン</t></rPh><phoneticPr fontId="1"/></si>)"
      R"(<si><t>a_x000D__x005F_x0041_b</t></si>)"));
  EXPECT_EQ(sheet.Cell(1, 1), "梦魇");
  EXPECT_EQ(sheet.Cell(1, 2), "单");
  EXPECT_EQ(sheet.Cell(1, 3), "内 联");
  EXPECT_EQ(sheet.Cell(1, 4), "TRUE");
  EXPECT_EQ(sheet.Cell(1, 5), "FALSE");
  EXPECT_EQ(sheet.Cell(1, 6), "公式") << "a formula's text result";
  // Escapes are decoded in one pass from left to right: _x000D_ becomes a carriage return, _x005F_
  // becomes an underscore, and the x0041_ after it stays literal. Decoding the result again would
  // wrongly turn _x0041_ into "A".
  EXPECT_EQ(sheet.Cell(1, 7), "a\r_x0041_b") << "escaped characters, and an escaped literal \"_x\"";
}

// Two escapes form one character here: 0xD83C gives 0x3C << 10 = 0xF000, 0xDF19 gives 0x319, and
// with 0x10000 added the sum is 0x1F319. Decoding each half alone would give invalid UTF-8.
TEST(XlsxSheet, ACharacterBeyondTheBasicPlaneIsAnEscapedPair) {
  const XlsxSheet sheet = Read(HandWrittenBook(R"(<row r="1"><c r="A1" t="inlineStr"><is><t>月_xD83C__xDF19_</t></is></c></row>)"));
  EXPECT_EQ(sheet.Cell(1, 1), "月\U0001F319");
}

// No text of the game can hold these: the cell is named instead of passing them on.
TEST(XlsxSheet, ACellThatIsNoTextIsNamed) {
  struct Case {
    std::string xml;
    const char* problem;
  };
  const std::string inlineCell = R"(<row r="4"><c r="C4" t="inlineStr"><is><t>)", end = "</t></is></c></row>";
  // The first four are a high surrogate with no partner, a low one alone, a high one followed by
  // an ordinary character (the message names the high one), and a noncharacter. Byte positions
  // count from 1 and point at the start of the bad sequence: "ab" puts 0xFF at 3, and a three-byte
  // character cut after two bytes is reported at 1.
  const std::vector<Case> cases = {
      {inlineCell + "a_xD800_b" + end, "its escape \"_xD800_\" is no character"},
      {inlineCell + "_xDC00_" + end, "its escape \"_xDC00_\" is no character"},
      {inlineCell + "_xD83C__x0041_" + end, "its escape \"_xD83C_\" is no character"},
      {inlineCell + "_xFFFF_" + end, "its escape \"_xFFFF_\" is no character"},
      {inlineCell + "ab\xFF" + end, "its text is not UTF-8 (at byte 3)"},
      {inlineCell + "\xE6\xA2" + end, "its text is not UTF-8 (at byte 1)"},
      {R"(<row r="4"><c r="C4" t="str"><v>_xDFFF_</v></c></row>)", "its escape \"_xDFFF_\" is no character"},
  };
  // The whole message is compared, so a change in its wording or in how the cell is named has to
  // be made here too.
  for (const Case& c : cases)
    EXPECT_EQ(Failure(HandWrittenBook(c.xml)), std::string("the cell C4 of the sheet \"Sheet1\" (row 4, column 3) is not valid: ") + c.problem) << c.xml;
  // Bad text in the shared table is reported against the cell that uses it. The bytes C0 AF are an
  // overlong form of "/", which UTF-8 forbids even though the sequence looks complete.
  EXPECT_EQ(Failure(HandWrittenBook(R"(<row r="2"><c r="B2" t="s"><v>0</v></c></row>)", "<si><t>\xC0\xAF</t></si>")),
            "the cell B2 of the sheet \"Sheet1\" (row 2, column 2) is not valid: its text is not UTF-8 (at byte 1)");
}

// A row without a number here is row 1, and its cells fill columns from A. After a cell with a
// reference the count goes on from there, so the cell behind C4 is D4.
TEST(XlsxSheet, CellsWithoutReferencesFollowTheirRow) {
  const XlsxSheet sheet = Read(HandWrittenBook(R"(<row><c t="inlineStr"><is><t>a</t></is></c><c t="inlineStr"><is><t>b</t></is></c></row>)"
                                               R"(<row r="4"><c r="C4" t="inlineStr"><is><t>c</t></is></c><c t="inlineStr"><is><t>d</t></is></c></row>)"));
  EXPECT_EQ(sheet.Cell(1, 1), "a");
  EXPECT_EQ(sheet.Cell(1, 2), "b");
  EXPECT_EQ(sheet.Cell(4, 3), "c");
  EXPECT_EQ(sheet.Cell(4, 4), "d");
}

TEST(XlsxSheet, LaterSheetsAreReadByNumber) {
  const auto path = testing_support::TempPath("sheets", ".xlsx");
  lxw_workbook* book = workbook_new(path.string().c_str());
  worksheet_write_string(workbook_add_worksheet(book, "一"), 0, 0, "first", nullptr);
  // The writer counts from 0, so (2, 1) is row 3, column 2, which LoadMap is asked for below as
  // sheet 2, row 3, column 2.
  worksheet_write_string(workbook_add_worksheet(book, "二"), 2, 1, "second", nullptr);
  ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
  XLSXCon reader;
  reader.MapBook = path;
  ASSERT_TRUE(reader.LoadMap(2, 3, 2)) << reader.Error();
  EXPECT_EQ(reader.Back, "second");
  ASSERT_TRUE(reader.LoadMap(1, 1, 1));
  EXPECT_EQ(reader.Back, "first");
  EXPECT_FALSE(reader.LoadMap(3, 1, 1));
  // A failed load empties Back, so the "first" of the call before can't be taken for the answer.
  EXPECT_EQ(reader.Back, "");
  EXPECT_NE(reader.Error().find("the workbook has no sheet 3 (it has 2)"), std::string::npos) << reader.Error();
  std::filesystem::remove(path);
}

TEST(XlsxSheet, TheCellReaderReadsTheSheetOnce) {
  const auto path = testing_support::TempPath("once", ".xlsx");
  testing_support::WriteBook(path, {{{3, 11}, std::string("台词")}});
  XLSXCon reader;
  reader.DiaBook = path;
  ASSERT_TRUE(reader.LoadDia(3, 11));
  EXPECT_EQ(reader.Back, "台词");
  // Deleting the file before the second load is what proves the point: that load can succeed just
  // from the sheet kept in memory. Once Forget has dropped it, the reader has to go to the disk
  // again and fails.
  std::filesystem::remove(path);
  ASSERT_TRUE(reader.LoadDia(3, 12)) << "the sheet is kept, not read again";
  EXPECT_EQ(reader.Back, "");
  reader.Forget();
  EXPECT_FALSE(reader.LoadDia(3, 11));
  EXPECT_EQ(reader.Error(), "the file cannot be read");
}

TEST(XlsxSheet, DamagedWorkbooksAreNamedNotCrashedOn) {
  const std::string good = BookBytes({{{1, 1}, std::string("x")}});
  struct Case {
    const char* what;
    std::string bytes;
    const char* message;
  };
  // Each message is a fragment to be found in the full one. An empty content makes WithParts
  // delete the part, and cutting the archive in half loses the zip directory at its end. XFE is
  // column 16385, one past the last column, XFD. In the last case the cell stands in row 1 but
  // calls itself B7, and the message shows that its own reference decides the row.
  const std::vector<Case> cases = {
      {"plain text", "DiaName,LastChose\n", "not an xlsx workbook (it is not a zip archive)"},
      {"nothing", "", "the file is empty, not an xlsx workbook"},
      {"a cut-off zip", good.substr(0, good.size() / 2), "not an xlsx workbook"},
      {"no workbook part", WithParts(good, {{"xl/workbook.xml", ""}}), "the file has no workbook (xl/workbook.xml is missing)"},
      {"no sheet part", WithParts(good, {{"xl/worksheets/sheet1.xml", ""}}), "the workbook's sheet \"Sheet1\" is missing"},
      {"no sheets listed",
       WithParts(good, {{"xl/workbook.xml", R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheets/></workbook>)"}}),
       "the workbook has no sheet 1 (it has 0)"},
      {"broken XML", WithParts(good, {{"xl/worksheets/sheet1.xml", "<worksheet><sheetData><row>"}}),
       "the part xl/worksheets/sheet1.xml is not well-formed XML"},
      {"a reference of digits first", HandWrittenBook(R"(<row r="1"><c r="1A"><v>1</v></c></row>)"), "the cell reference \"1A\""},
      {"a reference without a row", HandWrittenBook(R"(<row r="1"><c r="AB"><v>1</v></c></row>)"), "the cell reference \"AB\""},
      {"row 0", HandWrittenBook(R"(<row r="1"><c r="A0"><v>1</v></c></row>)"), "the cell reference \"A0\""},
      {"past the last column", HandWrittenBook(R"(<row r="1"><c r="XFE1"><v>1</v></c></row>)"), "the cell reference \"XFE1\""},
      {"lower case", HandWrittenBook(R"(<row r="1"><c r="a1"><v>1</v></c></row>)"), "the cell reference \"a1\""},
      {"a bad row number", HandWrittenBook(R"(<row r="x"><c r="A1"><v>1</v></c></row>)"), "the row number \"x\""},
      {"a missing shared string", HandWrittenBook(R"(<row r="1"><c r="B7" t="s"><v>5</v></c></row>)"),
       "the cell B7 of the sheet \"Sheet1\" (row 7, column 2) is not valid: it names the shared string \"5\""},
  };
  for (const Case& broken : cases) EXPECT_NE(Failure(broken.bytes).find(broken.message), std::string::npos) << broken.what << ": " << Failure(broken.bytes);
}

// Letters count in base 26 with A as 1, so GR is 7 * 26 + 18 = 200. XFD1048576 is the last cell of
// a sheet. The refused forms include a leading zero, one row too many, trailing space, and a run
// of letters long enough to overflow an int if it were summed up unchecked.
TEST(XlsxSheet, CellReferences) {
  int row = 0, column = 0;
  ASSERT_TRUE(ParseCellReference("A1", row, column));
  EXPECT_EQ(std::make_pair(row, column), std::make_pair(1, 1));
  ASSERT_TRUE(ParseCellReference("GR200", row, column));
  EXPECT_EQ(std::make_pair(row, column), std::make_pair(200, 200));
  ASSERT_TRUE(ParseCellReference("XFD1048576", row, column));
  EXPECT_EQ(std::make_pair(row, column), std::make_pair(1048576, 16384));
  for (const char* bad : {"", "A", "1", "A01", "A1048577", "A1 ", "$A$1", "AAAAAAAAAAAAAAAAAAAA1", "A-1"})
    EXPECT_FALSE(ParseCellReference(bad, row, column)) << bad;
  EXPECT_EQ(ColumnLetters(11), "K");
  // There is no zero digit: 190 is 7 * 26 + 8, "GH", and 702 is 26 * 26 + 26, "ZZ", after which a
  // third letter begins.
  EXPECT_EQ(ColumnLetters(190), "GH");
  EXPECT_EQ(ColumnLetters(702), "ZZ");
  EXPECT_EQ(ColumnLetters(703), "AAA");
}

}  // namespace
}  // namespace dw
