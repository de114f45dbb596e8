// The importer on the game screen (Control's ReadDia and ReadTarDia) and the maintenance trigger
// that runs it and the other maintenance requests each frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/state/global_date.hpp"
#include "game/state/save_date.hpp"
#include "tests/content/xlsx_books.hpp"
#include "tests/support/game_fixture.hpp"

namespace dw {
namespace {

using testing_support::BookBytes;
using testing_support::BookCells;

// Drives the importer in two ways against a game that SetUp has already opened. Direct calls
// through Con() act at once, while NowLoad.Request only raises a flag that takes effect when a
// frame runs, which is why the Request helper follows the call with one frame of 1/60 s. UseBook
// has to come before an import, since it hands the workbook bytes to the reader. Results are then
// read from live game state: the list behind Dialogues(), the dialogue on show, the card and relic
// pools, the save files, the tower map or the notice.
class ImportOnScreenTest : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // A failed ASSERT in the base SetUp only leaves that function, so without this check OpenGame
    // would run on a half-built fixture.
    if (HasFatalFailure()) return;
    OpenGame();
  }
  // Returns the live list, so a test that needs the earlier state must copy it or its size before
  // importing.
  std::vector<XDiaDate>& Dialogues() { return Screen().Res.DiaDate.AllDiaDate; }
  // A workbook of two dialogues (rows 3 and 4) and a third in row 6, after the row that stops a full import.
  void UseBook() {
    BookCells cells;
    // Fills columns A, B and K only; the other cells are never written and read as empty text.
    auto row = [&cells](int at, const std::string& name, const std::string& line) {
      cells[{at, 1}] = std::string("1");
      cells[{at, 2}] = name;
      cells[{at, 11}] = line;
    };
    row(3, "导入一", "第一句");
    // This name also belongs to a shipped dialogue. The text before the slash is a header: the
    // import yields CharPic "喰莺" and DiaText "换过的开场".
    row(4, "序幕实验", "1角色喰莺昵称喰莺/换过的开场");
    row(6, "导入三", "第三句");
    Con().XLSX.UseDiaBytes(BookBytes(cells));
  }
  void Request(const std::string& request) {
    Call("NowLoad.Request " + request);
    Frame(1.0 / 60);
  }
};

TEST_F(ImportOnScreenTest, OneRowIsAppendedAndTheEarlierOfItsNameStillFound) {
  UseBook();
  // Copied as a string, because the append may move the record that FindDia points to.
  const std::string shippedFirst = Screen().Res.FindDia("序幕实验")->Dias.at(0).DiaText;
  const size_t before = Dialogues().size();
  std::string error;
  ASSERT_TRUE(Con().ReadTarDia(4, error)) << error;
  ASSERT_EQ(Dialogues().size(), before + 1);
  EXPECT_EQ(Dialogues().back().Dias.at(0).DiaText, "换过的开场");
  // Lookup by name stops at the earlier record, so the appended one is reachable here only through
  // back().
  EXPECT_EQ(Screen().Res.FindDia("序幕实验")->Dias.at(0).DiaText, shippedFirst);
  // The row after the stopping one can be imported on its own; an empty row adds nothing.
  ASSERT_TRUE(Con().ReadTarDia(6, error)) << error;
  EXPECT_EQ(Dialogues().back().DiaName, "导入三");
  EXPECT_FALSE(Con().ReadTarDia(5, error));
  // Rows 4 and 6 each added one record; the refused row 5 left the count alone.
  EXPECT_EQ(Dialogues().size(), before + 2);
}

TEST_F(ImportOnScreenTest, TheTriggerImportsEveryRowAtTheNextFrame) {
  UseBook();
  Call("NowLoad.Request startLoadDia");
  EXPECT_TRUE(Screen().NowLoad.startLoadDia) << "nothing happens before the frame";
  Frame(1.0 / 60);
  EXPECT_FALSE(Screen().NowLoad.startLoadDia);
  // A full import replaces the list, so the count is 2 and not the shipped count plus 2.
  ASSERT_EQ(Dialogues().size(), 2u);
  EXPECT_EQ(Dialogues()[0].DiaName, "导入一");
  EXPECT_EQ(Dialogues()[1].Dias.at(0).CharPic, "喰莺");

  // TarDia must be set before the flag is raised. A single-row import appends, so the count goes
  // from 2 to 3.
  Call("NowLoad.Set TarDia 6");
  Request("startLoadTarDia");
  ASSERT_EQ(Dialogues().size(), 3u);
  EXPECT_EQ(Dialogues()[2].DiaName, "导入三");
}

TEST_F(ImportOnScreenTest, TheDialogueOnShowFollowsAnImport) {
  UseBook();
  Con().SwitchToDia("序幕实验");
  ASSERT_NE(Screen().Dia.DiaDate, nullptr);
  std::string error;
  ASSERT_TRUE(Con().ReadTarDia(3, error)) << error;  // may move every record
  EXPECT_EQ(Screen().Dia.DiaDate, Screen().Res.FindDia("序幕实验"));
  // The whole list is replaced here, so the pointer on show has to be found again by name and now
  // gives the imported text.
  ASSERT_TRUE(Con().ReadDia(error)) << error;
  ASSERT_NE(Screen().Dia.DiaDate, nullptr);
  EXPECT_EQ(Screen().Dia.DiaDate->Dias.at(0).DiaText, "换过的开场");
  Con().DiaNext();
  Con().DiaNext();
  EXPECT_FALSE(Screen().Dia.Panel->shown) << "the new record has one line";
}

TEST_F(ImportOnScreenTest, ABadWorkbookLeavesTheDialoguesAndSaysWhy) {
  // A full copy, so that a partly applied import would show as a difference in any record.
  const std::vector<XDiaDate> before = Dialogues();
  struct Case {
    std::string bytes;
    const char* message;
  };
  BookCells slashless;
  // The leading "1" announces a header that must end in a slash; this line has none, so the import
  // is refused with its row and column.
  slashless[{3, 1}] = std::string("1");
  slashless[{3, 11}] = std::string("1昵称医生没有斜线");
  const std::vector<Case> cases = {
      {"not a workbook", "not an xlsx workbook"},
      {BookBytes(slashless), "row 3, column 11 (K): the line \"1昵称医生没有斜线\" starts with \"1\""},
  };
  for (const Case& bad : cases) {
    Con().XLSX.UseDiaBytes(bad.bytes);
    Request("startLoadAll");
    EXPECT_EQ(Dialogues(), before);
    EXPECT_TRUE(At("Canvas/Notice").shown);
    EXPECT_NE(At("Canvas/Notice/Text").text.find(bad.message), std::string::npos) << At("Canvas/Notice/Text").text;
  }
}

TEST_F(ImportOnScreenTest, ThePoolsOfEverythingAreRebuiltFromTheOthers) {
  auto& cards = Screen().Res.CardDate.AllCardDate;
  auto& relics = Screen().Res.AllRelic;
  ASSERT_GE(cards.size(), 3u);
  ASSERT_GE(relics.size(), 3u);
  // Pool 0 starts wrong in two ways, with blank cards here and no relics below, so a rebuild has
  // to discard old entries as well as add new ones.
  cards[0].AllCard.assign(2, XCardDate{});
  relics[0].AllRelic.clear();
  // Only raises the flag; the frame run by the next Request serves both flags.
  Call("NowLoad.Request startLoadCard");
  Request("startLoadRelic");
  std::vector<std::string> expected, found;
  // Starts at 1 because pool 0 is the result: the other pools joined in order, with repeated names
  // kept.
  for (size_t pool = 1; pool < cards.size(); ++pool)
    for (const auto& card : cards[pool].AllCard) expected.push_back(card.CardName);
  for (const auto& card : cards[0].AllCard) found.push_back(card.CardName);
  EXPECT_EQ(found, expected);
  expected.clear();
  found.clear();
  for (size_t pool = 1; pool < relics.size(); ++pool)
    for (const auto& relic : relics[pool].AllRelic) expected.push_back(relic.Name);
  for (const auto& relic : relics[0].AllRelic) found.push_back(relic.Name);
  EXPECT_EQ(found, expected);
}

TEST_F(ImportOnScreenTest, TheSaveFilesAreDeletedOnRequest) {
  WriteSave("SaveDate.json", SaveDate{});
  WriteSave("GlobalDate.json", GlobalDate{});
  Request("delSave");
  // The two requests are separate: delSave removes the run and must leave the global record in
  // place.
  EXPECT_FALSE(game_.services.saves.Exists("SaveDate.json"));
  EXPECT_TRUE(game_.services.saves.Exists("GlobalDate.json"));
  Request("delGloSave");
  EXPECT_FALSE(game_.services.saves.Exists("GlobalDate.json"));
}

TEST_F(ImportOnScreenTest, ATowerMapIsBuiltByNameAndRebuiltFromTheRun) {
  Call("NowLoad.Set TowerName 白色回廊");
  Request("isCreatTower");
  EXPECT_EQ(Screen().TowerCon.Date.Name, "白色回廊");
  const size_t points = Screen().TowerCon.TranList->Children().size();
  ASSERT_GT(points, 0u);
  // Empties only the points on screen; the run record still holds what isLoadTower needs.
  Screen().TowerCon.ClearList();
  ASSERT_EQ(Screen().TowerCon.TranList->Children().size(), 0u);
  Request("isLoadTower");
  EXPECT_EQ(Screen().TowerCon.TranList->Children().size(), points) << "the points again, from the run record";
  EXPECT_FALSE(Screen().NowLoad.isLoadTower);
}

}  // namespace
}  // namespace dw
