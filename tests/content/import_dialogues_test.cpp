// The dialogue workbook's importer: the layout of rows, columns, separators and line attributes,
// its limits, and the bad workbooks it refuses with a message naming the place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/xlsx_con.hpp"
#include "game/content/dia_import.hpp"
#include "game/content/dia_workbook.hpp"
#include "tests/content/xlsx_books.hpp"

namespace dw {
namespace {

using testing_support::BookBytes;
using testing_support::BookCells;

// A used row: its mark, its name and its line cells from column 11.
void AddRow(BookCells& cells, int row, const std::string& name, const std::vector<std::string>& lines = {}) {
  cells[{row, 1}] = std::string("用");
  cells[{row, 2}] = name;
  for (size_t i = 0; i < lines.size(); ++i) cells[{row, 11 + static_cast<int>(i)}] = lines[i];
}

std::vector<std::string> ManyLines(int count) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) lines.push_back("第" + std::to_string(i + 1) + "句");
  return lines;
}

struct Imported {
  bool ok;
  std::vector<XDiaDate> dialogues;
  std::string error;
};

// A fresh reader takes the workbook from memory on each call, so a test can go on adding cells and
// import again with nothing left over from the previous workbook.
Imported Import(const BookCells& cells, bool inlineStrings = false) {
  XLSXCon reader;
  reader.UseDiaBytes(BookBytes(cells, inlineStrings));
  Imported result;
  result.ok = ImportDialogues(reader, result.dialogues, result.error);
  return result;
}

TEST(ImportDialogues, AnEmptyMarkEndsTheImportThoughLaterRowsAreFilled) {
  BookCells cells;
  cells[{1, 1}] = std::string("header rows are not read");
  AddRow(cells, 3, "一", {"甲"});
  AddRow(cells, 4, "二");
  // Column 2 is filled but column 1 is not: the mark alone decides whether a row is used, and row
  // 6, though complete, lies beyond the stop.
  cells[{5, 2}] = std::string("named but not marked");
  AddRow(cells, 6, "四", {"乙"});
  for (const bool inlineStrings : {false, true}) {
    const Imported result = Import(cells, inlineStrings);
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_EQ(result.dialogues.size(), 2u) << "no nameless record for the row that stops";
    EXPECT_EQ(result.dialogues[0].DiaName, "一");
    ASSERT_EQ(result.dialogues[0].Dias.size(), 1u);
    EXPECT_EQ(result.dialogues[0].Dias[0].DiaText, "甲");
    EXPECT_EQ(result.dialogues[1].DiaName, "二");
    EXPECT_TRUE(result.dialogues[1].Dias.empty());
  }
}

TEST(ImportDialogues, ChoiceListsSplitAtEverySeparator) {
  BookCells cells;
  AddRow(cells, 3, "选");
  // Two slashes make three entries, the last of them empty, so a trailing separator counts.
  cells[{3, 3}] = std::string("走/留/");
  cells[{3, 4}] = std::string("a//b");
  cells[{3, 5}] = std::string("增加生命05");
  // This cell splits at "|" instead, which leaves the slashes inside its two entries.
  cells[{3, 7}] = std::string("x/y/z|p/q/r");
  // A lone slash is two empty entries, unlike the unfilled columns 6 and 9, which give empty
  // lists.
  cells[{3, 8}] = std::string("/");
  cells[{3, 10}] = std::string("1/一去不返");
  const Imported result = Import(cells);
  ASSERT_TRUE(result.ok) << result.error;
  const XDiaDate& dialogue = result.dialogues.at(0);
  EXPECT_EQ(dialogue.LastChose, (std::vector<std::string>{"走", "留", ""}));
  EXPECT_EQ(dialogue.JumpDia, (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(dialogue.Value, (std::vector<std::string>{"增加生命05"}));
  EXPECT_TRUE(dialogue.AddThing.empty()) << "an empty cell is an empty list";
  EXPECT_EQ(dialogue.EnterFight, (std::vector<std::string>{"x/y/z", "p/q/r"}));
  EXPECT_EQ(dialogue.JumpScene, (std::vector<std::string>{"", ""}));
  EXPECT_TRUE(dialogue.JumpSeek.empty());
  EXPECT_EQ(dialogue.DiaBack, (std::vector<std::string>{"1", "一去不返"}));
}

TEST(ImportDialogues, LinesArePlainTextOrAttributesAndText) {
  struct Case {
    const char* cell;
    DiaDate line;
  };
  // Starts from a default DiaDate, so a case names just the fields its cell should change and the
  // rest are expected to keep their defaults.
  auto line = [](auto fill) {
    DiaDate made;
    fill(made);
    return made;
  };
  // A leading ASCII "1" makes a cell an attribute line; the full-width one does not. The part
  // before the first slash becomes Add and is searched for markers, then the text runs to the next
  // slash or the end: "1昵称喰莺/哥哥。/这里不读" gives the name 喰莺 and the text 哥哥。 and drops the rest. 明暗0
  // and 选项2 leave both flags at their defaults.
  const std::vector<Case> cases = {
      {"他说：是/否", line([](DiaDate& l) { l.DiaText = "他说：是/否"; })},
      {"１全角不算", line([](DiaDate& l) { l.DiaText = "１全角不算"; })},
      {"1角色AB昵称/text", line([](DiaDate& l) { l.Add = "1角色AB昵称"; l.CharPic = "AB"; l.DiaText = "text"; })},
      {"1昵称喰莺/哥哥。/这里不读", line([](DiaDate& l) { l.Add = "1昵称喰莺"; l.CharName = "喰莺"; l.DiaText = "哥哥。"; })},
      {"1明暗1选项1/选吧", line([](DiaDate& l) { l.Add = "1明暗1选项1"; l.isDark = true; l.isChose = true; l.DiaText = "选吧"; })},
      {"1明暗0选项2/", line([](DiaDate& l) { l.Add = "1明暗0选项2"; })},
      {"1背景病栋小图00条件01角色青玖昵称医生/嗯",
       line([](DiaDate& l) {
         // 背景, 小图, 条件 and 角色 are each followed by a code of two characters, not bytes, while 昵称
         // takes all that is left before the slash. A code cut short by the slash is accepted, as
         // in "1角色A/短".
         l.Add = "1背景病栋小图00条件01角色青玖昵称医生";
         l.BackPic = "病栋";
         l.InPic = "00";
         l.NeedCon = "01";
         l.CharPic = "青玖";
         l.CharName = "医生";
         l.DiaText = "嗯";
       })},
      {"1角色A/短", line([](DiaDate& l) { l.Add = "1角色A"; l.CharPic = "A"; l.DiaText = "短"; })},
      {"1/", line([](DiaDate& l) { l.Add = "1"; })},
  };
  BookCells cells;
  std::vector<std::string> texts;
  for (const Case& c : cases) texts.push_back(c.cell);
  AddRow(cells, 3, "台词", texts);
  // Nine cases fill columns 11 to 19, column 20 stays empty and this text goes to 21, so an import
  // that skipped the gap would return a tenth line.
  cells[{3, 11 + static_cast<int>(texts.size()) + 1}] = std::string("after the first empty cell");
  const Imported result = Import(cells);
  ASSERT_TRUE(result.ok) << result.error;
  const auto& lines = result.dialogues.at(0).Dias;
  ASSERT_EQ(lines.size(), cases.size()) << "the lines stop at the first empty cell";
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(lines[i], cases[i].line) << cases[i].cell;
}

TEST(ImportDialogues, NumbersReadAsTheirText) {
  BookCells cells;
  cells[{3, 1}] = 1.0;
  // Whole numbers come back without a decimal part, 7.0 as "7", while 2.5 keeps its fraction; 42
  // does not begin with 1, so it is plain text.
  cells[{3, 2}] = 7.0;
  cells[{3, 5}] = 2.5;
  cells[{3, 11}] = 42.0;
  const Imported result = Import(cells);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.dialogues.at(0).DiaName, "7");
  EXPECT_EQ(result.dialogues.at(0).Value, (std::vector<std::string>{"2.5"}));
  ASSERT_EQ(result.dialogues.at(0).Dias.size(), 1u);
  EXPECT_EQ(result.dialogues.at(0).Dias[0].DiaText, "42");
}

TEST(ImportDialogues, LimitsOfRowsAndLines) {
  BookCells full;
  AddRow(full, 3, "满", ManyLines(180));
  Imported result = Import(full);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.dialogues.at(0).Dias.size(), 180u);

  // A line the import would leave out is refused rather than lost.
  AddRow(full, 4, "溢", ManyLines(181));
  // Row 3 is still in the book with its 180 lines, so the refusal comes from row 4, whose 181st
  // line sits in column 11 + 180 = 191.
  result = Import(full);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, "row 4, column 191 (GI): the dialogue \"溢\" has more lines than the 180 this import reads (columns K to GH)");

  BookCells rows;
  for (int row = 3; row <= 199; ++row) AddRow(rows, row, std::to_string(row));
  result = Import(rows);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.dialogues.size(), 197u);
  EXPECT_EQ(result.dialogues.back().DiaName, "199");
  AddRow(rows, 200, "200");
  result = Import(rows);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, "row 200, column 1 (A): the workbook has more dialogues than the 197 the import reads (rows 3 to 199)");
}

TEST(ImportDialogues, OneRowReadsUpToColumn260) {
  BookCells cells;
  AddRow(cells, 9, "长", ManyLines(250));
  XLSXCon reader;
  reader.UseDiaBytes(BookBytes(cells));
  XDiaDate dialogue;
  std::string error;
  // The row is read by its number with rows 3 to 8 empty, so the stop at an empty mark plays no
  // part. Its line limit is wider too: columns 11 to 260 hold 250 lines.
  ASSERT_TRUE(ImportDialogueRow(reader, 9, dialogue, error)) << error;
  EXPECT_EQ(dialogue.Dias.size(), 250u);
  EXPECT_EQ(dialogue.Dias.back().DiaText, "第250句");

  AddRow(cells, 9, "长", ManyLines(251));
  reader.UseDiaBytes(BookBytes(cells));
  EXPECT_FALSE(ImportDialogueRow(reader, 9, dialogue, error));
  EXPECT_EQ(error, "row 9, column 261 (JA): the dialogue \"长\" has more lines than the 250 this import reads (columns K to IZ)");
  // An empty mark ends a whole import without complaint, but a row asked for by number must hold a
  // dialogue, so here it is an error.
  EXPECT_FALSE(ImportDialogueRow(reader, 10, dialogue, error));
  EXPECT_EQ(error, "row 10, column 1 (A) is empty: the row holds no dialogue");
}

TEST(ImportDialogues, AnAttributeLineWithoutItsSlashIsRefusedAndNothingImported) {
  BookCells cells;
  AddRow(cells, 3, "好", {"正常"});
  // Valid content comes first, a full row and two lines, so the failure strikes after some reading
  // is done; the third line is in column 11 + 2 = 13.
  AddRow(cells, 4, "坏", {"正常", "正常", "1角色AB昵称甲说了话"});
  XLSXCon reader;
  reader.UseDiaBytes(BookBytes(cells));
  // The output starts with one known record, which tells an untouched vector from one cleared or
  // partly filled before the refusal.
  std::vector<XDiaDate> dialogues(1);
  dialogues[0].DiaName = "before";
  std::string error;
  EXPECT_FALSE(ImportDialogues(reader, dialogues, error));
  EXPECT_EQ(error, "row 4, column 13 (M): the line \"1角色AB昵称甲说了话\" starts with \"1\" (a line with attributes) but has no \"/\" before its text");
  ASSERT_EQ(dialogues.size(), 1u);
  EXPECT_EQ(dialogues[0].DiaName, "before");
}

}  // namespace
}  // namespace dw
