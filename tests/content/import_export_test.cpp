// The exporter of the dialogues into the workbook: what it writes imports back equal, the shipped
// dialogues included, and what the layout cannot hold is refused, naming the dialogue and the field.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/data_files.hpp"
#include "engine/xlsx_con.hpp"
#include "game/content/content.hpp"
#include "game/content/dia_export.hpp"
#include "game/content/dia_import.hpp"
#include "game/content/dialogues_file.hpp"
#include "tests/content/xlsx_books.hpp"

namespace dw {
namespace {

using testing_support::ReadFileBytes;
using testing_support::TempPath;

DiaDate Said(const std::string& text) {
  DiaDate line;
  line.DiaText = text;
  return line;
}

class ExportDialoguesTest : public ::testing::Test {
 protected:
  ~ExportDialoguesTest() override { std::filesystem::remove(book_); }

  // Exports, then imports the workbook again.
  std::vector<XDiaDate> RoundTrip(const std::vector<XDiaDate>& dialogues) {
    // Failures are recorded with EXPECT because ASSERT returns without a value and does not
    // compile here; callers therefore check the size before they index the result.
    std::string error;
    EXPECT_TRUE(ExportDialogues(dialogues, book_, error)) << error;
    XLSXCon reader;
    reader.DiaBook = book_;
    std::vector<XDiaDate> read;
    EXPECT_TRUE(ImportDialogues(reader, read, error)) << error;
    return read;
  }

  std::filesystem::path book_ = TempPath("export", ".xlsx");
};

TEST_F(ExportDialoguesTest, TheShippedDialoguesComeBackEqual) {
  Content content;
  std::vector<std::string> problems;
  // The call to problems.front() is evaluated just when loading fails, so an empty list is not
  // touched after success.
  ASSERT_TRUE(LoadContent(DataFiles(DREAMWARD_DATA_DIR), content, problems)) << problems.front();
  ASSERT_FALSE(content.Dialogues.empty());
  const std::vector<XDiaDate> read = RoundTrip(content.Dialogues);
  ASSERT_EQ(read.size(), content.Dialogues.size());
  for (size_t i = 0; i < read.size(); ++i) EXPECT_EQ(read[i], content.Dialogues[i]) << content.Dialogues[i].DiaName;
  // Imported again, the dialogues file is the one shipped, byte for byte.
  EXPECT_EQ(DialoguesFileText(read), ReadFileBytes(std::filesystem::path(DREAMWARD_DATA_DIR) / "content/dialogues.json"));
}

TEST_F(ExportDialoguesTest, UnusualButWritableDialoguesComeBackEqual) {
  XDiaDate odd;  // no name, two empty choices, texts a cell must keep as they are
  // Written as a lone "/", which splits back into two empty entries; a single empty entry would
  // leave an empty cell and come back as none.
  odd.LastChose = {"", ""};
  odd.EnterFight = {"甲/乙/丙", "//"};
  // In a workbook "_x0041_" is the escaped spelling of "A", so the text has to be escaped itself
  // or it could read back as "A".
  odd.DiaBack = {" 前后有空格 ", "_x0041_ 不是转义"};
  DiaDate plain;
  plain.DiaText = "一行\n两行/带斜线";
  DiaDate bare;
  bare.Add = "1";  // attributes that set nothing
  DiaDate own;
  own.Add = "1昵称喰莺条件";  // kept as written: the condition marker is inside the name
  own.CharName = "喰莺条件";
  own.NeedCon = "";
  // In the cell this follows "1昵称喰莺条件/", so the 1 that counts is the one in front of the
  // attributes, not this one.
  own.DiaText = "1 在文本里不算";
  DiaDate composed;
  composed.CharName = "医生";
  composed.isDark = true;
  composed.isChose = true;
  composed.CharPic = "00";
  composed.InPic = "梦海";
  composed.NeedCon = "01";
  DiaDate control;
  // XML 1.0 cannot hold the bell character, and a parser turns a bare carriage return into a
  // newline, so neither can be written raw and come back equal.
  control.DiaText = "响铃\x07和回车\r";
  odd.Dias = {plain, bare, own, composed, control};
  XDiaDate second;
  second.DiaName = "名字/带斜线|和竖线";
  const std::vector<XDiaDate> dialogues = {odd, second};
  const std::vector<XDiaDate> read = RoundTrip(dialogues);
  ASSERT_EQ(read.size(), 2u);
  // A line with attributes but no attribute string comes back with the one it was written with.
  EXPECT_EQ(LineAttributes(composed), "1明暗1角色00小图梦海选项1条件01昵称医生");
  // The list passed to the export took its copy of odd earlier, so this changes just the
  // expectation: index 3 is composed, whose Add was left unset and is filled by the import.
  odd.Dias[3].Add = LineAttributes(composed);
  EXPECT_EQ(read[0], odd);
  EXPECT_EQ(read[1], second);
}

TEST_F(ExportDialoguesTest, WhatTheLayoutCannotHoldIsRefused) {
  struct Case {
    const char* what;
    std::function<void(std::vector<XDiaDate>&)> spoil;
    std::string message;
  };
  // The second dialogue starts without lines, so the one appended here is Dias[0] in the messages.
  auto line = [](std::vector<XDiaDate>& list) -> DiaDate& { return list[1].Dias.emplace_back(); };
  // List index 1 is row 4, as dialogues start at row 3.
  const std::string where = "dialogue \"坏\" (row 4): ";
  // Several refusals come down to what the importer would read back. {""} in JumpSeek would be an
  // empty cell, the same as no entry. The name 小图书馆员 gives the cell "1昵称小图书馆员/", in which 小图 is
  // found as a marker and the next two characters, 书馆, become InPic.
  const std::vector<Case> cases = {
      {"too many dialogues", [](auto& list) { list.resize(198); },
       "there are 198 dialogues; the workbook holds 197 (rows 3 to 199)"},
      {"too many lines", [](auto& list) { list[1].Dias.assign(181, Said("话")); }, where + "Dias has 181 lines; a row holds 180"},
      {"a separator in a choice", [](auto& list) { list[1].LastChose = {"走", "是/否"}; },
       where + "LastChose[1] \"是/否\" contains the separator \"/\""},
      {"a separator in a battle", [](auto& list) { list[1].EnterFight = {"a/b/c|d"}; },
       where + "EnterFight[0] \"a/b/c|d\" contains the separator \"|\""},
      {"one empty entry", [](auto& list) { list[1].JumpSeek = {""}; },
       where + "JumpSeek holds one empty entry, which its cell cannot tell from no entry"},
      {"a long picture code", [&](auto& list) { line(list).CharPic = "爱丽丝"; }, where + "Dias[0].CharPic \"爱丽丝\" is not two characters"},
      {"a short picture code", [&](auto& list) { line(list).BackPic = "海"; }, where + "Dias[0].BackPic \"海\" is not two characters"},
      {"a one-digit condition", [&](auto& list) { line(list).NeedCon = "1"; }, where + "Dias[0].NeedCon \"1\" is not two characters"},
      {"a slash in a name", [&](auto& list) { line(list).CharName = "甲/乙"; }, where + "Dias[0].CharName \"甲/乙\" contains \"/\""},
      {"a marker in a name", [&](auto& list) { line(list).CharName = "小图书馆员"; },
       where + "Dias[0].InPic \"\" reads back as \"书馆\" (written as \"1昵称小图书馆员/\")"},
      {"a plain line starting with 1", [&](auto& list) { line(list).DiaText = "1/2 的概率"; },
       where + "Dias[0].DiaText \"1/2 的概率\" starts with \"1\", which marks a line with attributes"},
      {"a plain line of a lone 1", [&](auto& list) { line(list).DiaText = "1"; },
       where + "Dias[0].DiaText \"1\" starts with \"1\", which marks a line with attributes"},
      {"an empty plain line", [&](auto& list) { line(list); }, where + "Dias[0].DiaText is empty, and an empty cell ends the lines"},
      {"a slash in the text of a line with attributes",
       [&](auto& list) {
         // A set CharName makes this a line with attributes, "1昵称医生/是/否" in the cell; the import
         // would end the text at the second slash and keep just 是. A plain line may hold slashes.
         DiaDate& made = line(list);
         made.CharName = "医生";
         made.DiaText = "是/否";
       },
       where + "Dias[0].DiaText \"是/否\" contains \"/\", which ends the text of a line with attributes"},
      {"attributes not starting with 1", [&](auto& list) { line(list).Add = "角色AB"; },
       where + "Dias[0].Add \"角色AB\" must start with \"1\" and hold no \"/\""},
      {"attributes that say otherwise",
       [&](auto& list) {
         // A given Add is written as it stands and not rebuilt from the fields, so the cell would
         // read back AB where CharPic says CD.
         DiaDate& made = line(list);
         made.Add = "1角色AB";
         made.CharPic = "CD";
       },
       where + "Dias[0].CharPic \"CD\" reads back as \"AB\" (written as \"1角色AB/\")"},
      {"a text longer than a cell", [&](auto& list) { line(list).DiaText = std::string(40000, 'a'); },
       where + "Dias[0] is longer than the 32767 characters a cell holds"},
  };
  for (const Case& c : cases) {
    // A valid pair is built anew for each case, so the refusal can be put down to the one change
    // that spoil makes.
    std::vector<XDiaDate> dialogues(2);
    dialogues[0].DiaName = "好";
    dialogues[0].Dias = {Said("好好的一句")};
    dialogues[1].DiaName = "坏";
    c.spoil(dialogues);
    // An existing workbook lies at the target, so the checks below can show that a refused export
    // neither replaces nor truncates it and leaves no ".writing.xlsx" file beside it.
    testing_support::WriteFileBytes(book_, "the author's workbook");
    std::string error;
    EXPECT_FALSE(ExportDialogues(dialogues, book_, error)) << c.what;
    // Messages are compared as prefixes, so an error may go on after the expected part.
    EXPECT_EQ(error.substr(0, c.message.size()), c.message) << c.what << ": " << error;
    EXPECT_EQ(ReadFileBytes(book_), "the author's workbook") << c.what;
    EXPECT_FALSE(std::filesystem::exists(book_.string() + ".writing.xlsx")) << c.what;
  }
}

}  // namespace
}  // namespace dw
