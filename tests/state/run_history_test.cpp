// The run history on a real save folder: what a settled run's record holds, the file's round trip
// and its cap, the killer kept over the death screen, and damaged or unwritable files.
#include "game/state/run_history.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/data_dir.hpp"
#include "engine/record.hpp"
#include "game/state/global_date.hpp"
#include "game/state/save_date.hpp"
#include "tests/support/test_folder.hpp"
#include "tests/support/unreadable_file.hpp"

namespace dw {
namespace {

namespace fs = std::filesystem;
using testing_support::TestFolder;

constexpr const char* kStamp = "20240101-120000";
// The history's clock always answers this, which lets whole records be compared with one built by
// SettledRun.
constexpr const char* kNow = "2026-12-23 20:15";

// The order of the two decks matters: the first one's name becomes the record's Left and the
// second one's its Right. Of the relics a record takes the names alone.
SaveDate PlayedRun() {
  SaveDate run;
  run.playerDate.Day = 9;
  run.FightCount = 12;
  run.Cards = {CardList{"狂想", {"喃喃"}}, CardList{"太阳", {"火墙"}}};
  run.RelicHave = {RelicDate{"碎镜", "镜", "映出另一个你", ""}, RelicDate{"怀表", "表", "", ""}};
  return run;
}

GlobalDate Global(const std::string& mode, const std::string& killer = "") {
  GlobalDate global;
  global.isPlayWhat = mode;
  global.WhoKill = killer;
  return global;
}

// The n-th of a run of records, told apart by its battles.
RunRecord Numbered(int n) {
  // Cause stays empty here, so in the cap test a record with a killer can be nothing but the one
  // settled last.
  RunRecord record;
  record.Date = kNow;
  record.Mode = "病栋";
  record.FightCount = n;
  record.Ended = "death";
  return record;
}

// Each test gets its own folder and a history writing into it. Members are built in the order they
// are declared, so the folder, the stamp, the save folder and the notices all exist before the
// history that depends on them.
class RunHistoryTest : public ::testing::Test {
 protected:
  RunHistoryTest()
      : folder_("dreamward-history"),
        saves(folder_.Path() / "saves", [this] { return stamp; }),
        history(saves, [this](const std::string& notice) { notices.push_back(notice); }, [] { return kNow; }) {}
  // Writes straight into the save folder, past the history, so a test decides the exact bytes that
  // the history will meet.
  void Put(const std::string& name, const std::string& text) { TestFolder::Put(saves.Root(), name, text); }
  // A file that gives no text reads as "<missing>", which makes a comparison fail with a clear
  // message instead of dereferencing an empty optional.
  std::string FileOf(const std::string& name) const { return saves.Read(name).value_or("<missing>"); }
  // Parses the file without going through history.Read(), as a second view of what is on disk.
  // EXPECT is used because gtest's ASSERT macros need a function returning void.
  RunHistory Written() {
    RunHistory written;
    std::string error;
    EXPECT_TRUE(RecordFromJson(FileOf(kHistoryFile), written, error)) << error;
    return written;
  }
  // Settling makes the record and Settle puts it in the file. The killer comes from the global
  // record here, so the resulting Cause is "猎杀者".
  void SettleDeath() { history.Settle(history.Settling(PlayedRun(), Global("病栋", "猎杀者"), RunEnd::Death, "", 84)); }

  TestFolder folder_;
  // Read through the callback each time a stamp is asked for, so a test can still change it after
  // the save folder has been built.
  std::string stamp = kStamp;
  DataDir saves;
  std::vector<std::string> notices;
  RunHistoryFile history;
};

// How the cause is chosen: a death takes WhoKill, or the noted fall when WhoKill is empty, or
// stays blank without either. An ending takes the ending's name even with both killers set, and a
// training run takes none, though a fall was noted.
TEST(SettledRunTest, TheRecordHoldsTheRunAsItsRecordsStand) {
  struct Case {
    RunEnd end;
    GlobalDate global;
    std::string ending, fall;
    const char* ended;
    const char* cause;
  };
  const Case cases[] = {
      {RunEnd::Death, Global("梦魇", "猎杀者"), "", "扭曲之物", "death", "猎杀者"},
      // The death screen has already forgotten the killer: the one kept for the settlement counts.
      {RunEnd::Death, Global("梦魇"), "", "扭曲之物", "death", "扭曲之物"},
      {RunEnd::Death, Global("梦魇"), "", "", "death", ""},
      {RunEnd::Ending, Global("恶意", "猎杀者"), "小小的恶意", "扭曲之物", "ending", "小小的恶意"},
      {RunEnd::Training, Global("训练"), "", "扭曲之物", "training", ""},
      {RunEnd::Death, Global(""), "", "", "death", ""},  // an empty mode is the story's
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ended) + " " + c.cause);
    const RunRecord record = SettledRun(PlayedRun(), c.global, c.end, c.ending, c.fall, kNow, 84);
    EXPECT_EQ(record.Date, kNow);
    EXPECT_EQ(record.Mode, c.global.Mode());
    EXPECT_EQ(record.Left, "狂想");
    EXPECT_EQ(record.Right, "太阳");
    EXPECT_EQ(record.Day, 9);
    EXPECT_EQ(record.FightCount, 12);
    EXPECT_EQ(record.Relics, (std::vector<std::string>{"碎镜", "怀表"}));
    EXPECT_EQ(record.Ended, c.ended);
    EXPECT_EQ(record.Cause, c.cause);
    EXPECT_EQ(record.FatePoint, 84);
  }
}

// A default run has an empty deck list, so both names must come out blank and the list must not be
// indexed.
TEST(SettledRunTest, ARunWithoutDecksHasNoPair) {
  const RunRecord record = SettledRun(SaveDate{}, Global("训练"), RunEnd::Training, "", "", kNow, 100);
  EXPECT_EQ(record.Left, "");
  EXPECT_EQ(record.Right, "");
  EXPECT_TRUE(record.Relics.empty());
}

TEST_F(RunHistoryTest, SettledRunsComeBackFromTheFileInTheOrderTheyWereSettled) {
  EXPECT_EQ(history.Read(), RunHistory{});  // no file yet: an empty history, and nothing said
  SettleDeath();
  history.Settle(history.Settling(PlayedRun(), Global("恶意"), RunEnd::Ending, "空白王座", 84));
  history.Settle(history.Settling(SaveDate{}, Global("训练"), RunEnd::Training, "", 100));

  const RunHistory read = history.Read();
  ASSERT_EQ(read.Runs.size(), 3u);
  // Settling has no parameter for a noted fall, and none was noted here, so the expected record
  // passes an empty one.
  EXPECT_EQ(read.Runs[0], SettledRun(PlayedRun(), Global("病栋", "猎杀者"), RunEnd::Death, "", "", kNow, 84));
  EXPECT_EQ(read.Runs[1].Cause, "空白王座");
  EXPECT_EQ(read.Runs[2].Ended, "training");
  // Three views have to agree: the history's own reading, a separate parse of the file, and the
  // bytes that writing the same history again would give.
  EXPECT_EQ(read, Written());
  EXPECT_EQ(FileOf(kHistoryFile), RecordToJson(read));
  EXPECT_TRUE(notices.empty());
}

// One more run is settled on top of each file. With 199 before, the total is 200 and run 0 stays;
// with 200 it is 201 and run 0 goes; with 250 it is 251, so the oldest 51 go and run 51 comes
// first.
TEST_F(RunHistoryTest, TheNewestTwoHundredRunsAreKept) {
  struct Case {
    int before, firstKept;
  };
  // A file holding more than the cap (written by hand) is brought down to it too.
  for (const Case& c : {Case{0, 0}, Case{199, 0}, Case{200, 1}, Case{250, 51}}) {
    SCOPED_TRACE(c.before);
    RunHistory file;
    for (int n = 0; n < c.before; ++n) file.Runs.push_back(Numbered(n));
    // The same history object serves all the cases, so this replaced file works only because
    // settling starts from what is on disk, not from runs remembered from the case before.
    Put(kHistoryFile, RecordToJson(file));

    SettleDeath();
    const RunHistory read = history.Read();
    ASSERT_EQ(read.Runs.size(), std::min<size_t>(c.before + 1, kHistoryKept));
    // With nothing before it, the first record is the settled run itself, which has PlayedRun's 12
    // battles.
    EXPECT_EQ(read.Runs.front().FightCount, c.before == 0 ? 12 : c.firstKept);
    EXPECT_EQ(read.Runs.back().Cause, "猎杀者");  // the newest last
  }
}

TEST_F(RunHistoryTest, TheKillerWaitsForTheSettlementAndIsForgottenByIt) {
  history.NoteFall("扭曲之物");
  // The fall is on disk as soon as it is noted, before any settlement, so it does not depend on
  // this object living on.
  EXPECT_EQ(Written().Fall, "扭曲之物");
  history.Settle(history.Settling(PlayedRun(), Global("病栋"), RunEnd::Death, "", 84));  // the cross-run record forgot him
  const RunHistory read = history.Read();
  EXPECT_EQ(read.Fall, "");
  ASSERT_EQ(read.Runs.size(), 1u);
  EXPECT_EQ(read.Runs[0].Cause, "扭曲之物");

  // A fall that was never settled does not pass to the next run's ending.
  history.NoteFall("猎杀者");
  // An ending does not use the noted killer as its cause, yet settling it must still clear Fall,
  // or a later death without a killer of its own would be given this one.
  history.Settle(history.Settling(PlayedRun(), Global("病栋"), RunEnd::Ending, "回归", 84));
  EXPECT_EQ(history.Read().Fall, "");
}

// A damaged history is moved aside with one notice, and a new history begins with the next run.
class DamagedHistoryTest : public RunHistoryTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DamagedHistoryTest, IsMovedAsideAndANewHistoryBegins) {
  const std::string text = GetParam();
  Put(kHistoryFile, text);
  // Reading is enough to move the file aside; no settlement is needed for it.
  EXPECT_EQ(history.Read(), RunHistory{});
  const std::string aside = std::string(kHistoryFile) + ".damaged-" + kStamp;
  EXPECT_EQ(FileOf(aside), text);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_NE(notices[0].find(kHistoryFile), std::string::npos) << notices[0];
  EXPECT_NE(notices[0].find(aside), std::string::npos) << notices[0];

  // The damaged name is free by now, so this starts a file with one run. The copy keeps its bytes
  // and no second notice comes.
  SettleDeath();
  const RunHistory read = history.Read();
  ASSERT_EQ(read.Runs.size(), 1u);
  EXPECT_EQ(read.Runs[0].Cause, "猎杀者");
  EXPECT_EQ(FileOf(aside), text);
  EXPECT_EQ(notices.size(), 1u);
}

// Both broken JSON (an unquoted key, a text cut short, an empty file) and sound JSON of the wrong
// shape (an array at the top, text for a number, an object for a list, a number for a text) count
// as damage.
INSTANTIATE_TEST_SUITE_P(Files, DamagedHistoryTest,
                         ::testing::Values("{Runs:[]}", "{\"Runs\":[{\"Day\":3}", "", "[1,2]",
                                           "{\"Runs\":[{\"Day\":\"three\"}]}", "{\"Runs\":{}}",
                                           "{\"Fall\":5,\"Runs\":[]}"));

// Noting a fall on a damaged file changes nothing and says nothing. The settlement then moves the
// file aside, gives the one notice and writes its own run as the first.
TEST_F(RunHistoryTest, AFallLeavesADamagedHistoryToTheSettlementThatTellsOfIt) {
  Put(kHistoryFile, "{\"Runs\":[");
  history.NoteFall("猎杀者");
  EXPECT_EQ(FileOf(kHistoryFile), "{\"Runs\":[");
  EXPECT_TRUE(notices.empty());
  SettleDeath();
  EXPECT_EQ(notices.size(), 1u);
  EXPECT_EQ(FileOf(std::string(kHistoryFile) + ".damaged-" + kStamp), "{\"Runs\":[");
  EXPECT_EQ(history.Read().Runs.size(), 1u);
}

TEST_F(RunHistoryTest, ADamagedHistoryThatCannotBeMovedAsideIsNeverWrittenOver) {
  stamp = "no/such/folder";  // a name that cannot be used, so the move fails
  Put(kHistoryFile, "{\"Runs\":[");
  SettleDeath();
  // Neither the settlement before this nor the fall may replace the bytes, and the three calls
  // together give a single notice.
  history.NoteFall("猎杀者");
  EXPECT_EQ(history.Read(), RunHistory{});
  EXPECT_EQ(FileOf(kHistoryFile), "{\"Runs\":[");
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_NE(notices[0].find("无法另存"), std::string::npos) << notices[0];
}

// A history that is there but cannot be read is kept as it is, with one notice: no settlement writes
// over it, and a fall does not either.
class UnreadableHistoryTest : public RunHistoryTest,
                              public ::testing::WithParamInterface<testing_support::UnreadableFile> {};

TEST_P(UnreadableHistoryTest, IsKeptAsItIsAndToldOfOnce) {
  // Nothing has been saved yet, so the folder has to be made before the unreadable file can be put
  // into it.
  fs::create_directories(saves.Root());
  const fs::path at = saves.Root() / kHistoryFile;
  GetParam().make(at);
  history.NoteFall("猎杀者");
  EXPECT_TRUE(notices.empty()) << "left for the settlement to tell of";
  EXPECT_EQ(history.Read(), RunHistory{});
  SettleDeath();
  history.NoteFall("猎杀者");
  EXPECT_EQ(history.Read(), RunHistory{});
  EXPECT_TRUE(GetParam().untouched(at));
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_NE(notices[0].find(std::string("往昔梦境记录 ") + kHistoryFile + " 无法读取"), std::string::npos) << notices[0];
  EXPECT_NE(notices[0].find(GetParam().reason), std::string::npos) << notices[0];
}

// The name generator's result becomes part of the test's name, so each entry's text has to be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Files, UnreadableHistoryTest, ::testing::ValuesIn(testing_support::kUnreadableFiles),
                         [](const auto& test) { return std::string(test.param.what); });

// A history of a newer version keeps what this version does not know through every write.
TEST_F(RunHistoryTest, ANewerHistoryKeepsWhatThisVersionDoesNotKnow) {
  // These members are looked for as one unbroken piece of text, so their order and spelling must
  // survive the writes as well as their values.
  const std::string future = R"("Stats":{"Best":3},"Tags":["快"])";
  Put(kHistoryFile, R"({"Runs":[{"Day":2,"Pet":"猫"}],"Version":4,)" + future + "}");
  ASSERT_EQ(history.Read().Runs.size(), 1u);
  history.NoteFall("猎杀者");
  SettleDeath();
  EXPECT_EQ(Written().Runs.size(), 2u);
  // After a write the form number is this version's 1 instead of 4, and the unknown members follow
  // it at the end of the object.
  EXPECT_NE(FileOf(kHistoryFile).find(R"(,"Version":1,)" + future + "}"), std::string::npos) << FileOf(kHistoryFile);
  ASSERT_EQ(notices.size(), 1u) << "told once";
  EXPECT_NE(notices[0].find("来自更新版本的游戏"), std::string::npos) << notices[0];
}

TEST_F(RunHistoryTest, AFailedWriteIsToldAndGoesNoFurther) {
  // An ordinary file now has the folder's name, so nothing can be created beneath it. remove_all
  // does not mind if the folder was not there.
  fs::remove_all(saves.Root());
  std::ofstream(saves.Root()) << "a file where the save folder should be";
  SettleDeath();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].rfind("这一轮没能记进往昔梦境", 0), 0u) << notices[0];
}

// Takes the year and month as people write them; std::tm counts years from 1900 and months from 0,
// so December 2026 is stored as 126 and 11.
std::tm Time(int year, int month, int day, int hour, int minute, int second) {
  std::tm time{};
  time.tm_year = year - 1900;
  time.tm_mon = month - 1;
  time.tm_mday = day;
  time.tm_hour = hour;
  time.tm_min = minute;
  time.tm_sec = second;
  return time;
}

// Seconds are dropped, not rounded: 20:15:59 stays 20:15. Single digits are padded, so 7:05 on the
// first of January gives "01-01 07:05".
TEST(DateTimeTextTest, IsTheDateAndTheTimeToTheMinute) {
  EXPECT_EQ(DateTimeText(Time(2026, 12, 23, 20, 15, 59)), "2026-12-23 20:15");
  EXPECT_EQ(DateTimeText(Time(2025, 1, 1, 7, 5, 0)), "2025-01-01 07:05");
}

}  // namespace
}  // namespace dw
