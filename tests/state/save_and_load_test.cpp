// The persistence controller on a real save folder: what Load takes over, what the writes put in the
// files, entering and unlocking the modes, the special openings, and damaged or unwritable files.
#include "game/state/save_and_load.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/advert.hpp"
#include "engine/data_dir.hpp"
#include "engine/layouts.hpp"
#include "engine/node.hpp"
#include "engine/operations.hpp"
#include "engine/record.hpp"
#include "game/content/all_res.hpp"
#include "game/content/content.hpp"
#include "game/run/reward_true.hpp"
#include "tests/support/test_folder.hpp"
#include "tests/support/unreadable_file.hpp"

namespace dw {
namespace {

namespace fs = std::filesystem;
using testing_support::TestFolder;

// Every moved-aside copy gets this suffix unless a test changes the fixture's stamp, so the name
// of a copy is known beforehand.
constexpr const char* kStamp = "20240101-120000";

// The least content these tests run on: two cards, listed together under "所有" and once each under
// their own type, one prop, and a new run whose two decks name those same cards.
Content SmallContent() {
  Content content;
  XCardDate murmur, wall;
  murmur.CardName = "喃喃";
  murmur.Cost = 1;
  wall.CardName = "火墙";
  wall.Cost = 2;
  content.Cards = {CardType{"所有", {murmur, wall}}, CardType{"狂想", {murmur}}, CardType{"太阳", {wall}}};
  PropDate watch;
  watch.PropertyName = "怀表";
  watch.Lev = 1;
  content.Props = {watch};
  content.NewRun.playerDate.MaxBlood = 80;
  content.NewRun.playerDate.Blood = 80;
  content.NewRun.Cards = {CardList{"狂想", {"喃喃"}}, CardList{"太阳", {"火墙"}}};
  return content;
}

// The fight is derived from the height, so points on different heights also differ there: height 4
// gives "蠕行者/4". Fields not set here keep their defaults.
TowerPointDate Point(int height, int count, bool canChose) {
  TowerPointDate point;
  point.SelfHeight = height;
  point.SelfCount = count;
  point.canChose = canChose;
  point.Fight = "蠕行者/" + std::to_string(height);
  return point;
}

// A run record with every field away from its default.
SaveDate FullRun() {
  SaveDate run;
  PlayerDate& p = run.playerDate;
  // Assigns the whole player record at once, so any field not named here would fall back to its
  // default.
  p = {.MaxBlood = 91, .Blood = 72, .Str = 3, .Agi = 4, .Int = 5, .Cha = 6, .EnergyLeft = 7, .EnergyRight = 8,
       .Day = 9, .Gold = 123, .Rob = 17, .Erosion = 2, .CardLibrary = {}, .CardHave = {}};
  run.Things = "太阳;青蛇;";
  run.SpecDiceCount = 2;
  run.NowJump = "迷途之街";
  run.isHouseRest = true;
  run.FightCount = 11;
  run.LeftPropName = "怀表";
  run.RightPropName = "提灯";
  run.LeftPropCD = 1;
  run.RightPropCD = 3;
  run.DreamHard = 2.5f;
  run.TowerName = "病栋一层";
  run.CharDate = {CharDate{"文件里的角色"}};
  run.Gift = {"余烬", "回响"};
  run.CanProp = {"文件里的道具"};
  run.Cards = {CardList{"狂想", {"喃喃", "喃喃/增加伤害02"}}, CardList{"太阳", {"火墙"}}};
  run.RelicHave = {RelicDate{"碎镜", "镜", "映出另一个你", "旧事"}};
  JumpConDate board;
  board.Name = "迷途之街";
  board.Des = "一条没有尽头的街";
  run.MyJumpDate = {board};
  run.MyList.push_back(Point(1, 0, false));
  run.MyList.push_back(Point(2, 1, true));
  // Matches the one choosable point above, height 2 and count 1, which is what Save would rebuild
  // from the list.
  run.SaveedPoint = {Vec2{2, 1}};
  run.RunId = "20261223-201500-1-1";  // a file without one gets one as it is loaded
  return run;
}

// Wires a real controller, reward panel and advert service to one registry and one save folder.
// Screen switches and notices are only collected in lists, so a test can check what was asked for
// and in what order.
class SaveAndLoadTest : public ::testing::Test {
 protected:
  SaveAndLoadTest()
      : folder_("dreamward-persist"),
        saves(folder_.Path() / "saves", [this] { return stamp; }),
        content(SmallContent()),
        res(content, layouts),
        reward(rewardPanel, res.GlobalDate,
               [this] {
                 // The reward's write goes back through the controller, which is declared after
                 // the reward. That is sound because the callback runs when a reward is chosen,
                 // long after both are built.
                 ++rewardWrites;
                 persist.SaveGlob();
               }),
        persist(res, SaveAndLoadLinks{saves, clock, advert, reward, [this](ScreenId id) { switches.push_back(id); },
                                      [this](const std::string& notice) { notices.push_back(notice); }}) {
    // Starts hidden, so a test that finds it shown knows the reward opened it.
    rewardPanel.shown = false;
    // The save notice's words go into this first child, so it must exist before the first Save.
    saveMark.Add("Text");
    // The controller is given this panel, and the tests look for the same unlock panels by path
    // below it. Each needs a "CostTip", where the price is written.
    Node& panel = storyChose.Add("Panel");
    for (const char* name : {"UnlockPanelDream", "UnlockPanelMalic", "UnlockPanelTrain"}) {
      Node& unlock = panel.Add(name);
      unlock.shown = false;
      unlock.Add("CostTip");
    }
    persist.Anim = &anim;
    persist.SaveMark = &saveMark;
    persist.StoryPanel = &panel;
    // Puts the controller's and the reward's actions in the table, so that names such as
    // "SaveAndLoad.isPlayEnd" and "RewardTrue.Chose" can be called.
    persist.Register(operations);
    reward.Register(operations);
  }

  fs::path Root() const { return saves.Root(); }
  void Put(const std::string& name, const std::string& text) { TestFolder::Put(Root(), name, text); }
  std::string FileOf(const std::string& name) const { return saves.Read(name).value_or("<missing>"); }
  // The result of the search is dereferenced at once, so the name must be one of the three panels
  // made in the constructor.
  Node& UnlockPanel(const std::string& name) { return *storyChose.FindPath("Panel/" + name); }
  // An ASSERT that fails here leaves only this helper; the calling test is marked as failed but
  // goes on to its next line.
  void CallOperation(const std::string& name) {
    std::string error;
    ASSERT_TRUE(operations.Call(name, error)) << error;
  }

  TestFolder folder_;
  std::string stamp = kStamp;  // names the moved-aside copies
  DataDir saves;
  Content content;
  Layouts layouts;
  AllRes res;
  Clock clock;
  AdvertService advert;
  Node rewardPanel{"RewardTrue"};
  Node saveMark{"SaveMark"};
  Node anim{"BigAnim"};
  Node storyChose{"StoryChose"};
  // Counts the writes asked for by the reward, apart from those a test makes by calling SaveGlob
  // itself.
  int rewardWrites = 0;
  std::vector<ScreenId> switches;
  std::vector<std::string> notices;
  RewardTrue reward;
  SaveAndLoad persist;
  Operations operations;
};

// Load keeps two records: saveDate is the file in full, while the registry takes the listed fields
// and keeps its own CharDate and CanProp. Both start with different values here, so a field copied
// by mistake would show.
TEST_F(SaveAndLoadTest, LoadTakesOverTheListedFieldsIntoTheRegistrysOwnRecord) {
  const SaveDate file = FullRun();
  Put(kRunFile, RecordToJson(file));
  res.SaveDate.CharDate = {CharDate{"登记处的角色"}};
  res.SaveDate.CanProp = {"登记处的道具"};
  const SaveDate* const before = &res.SaveDate;

  persist.Load();

  SaveDate expected = file;
  expected.CharDate = {CharDate{"登记处的角色"}};
  expected.CanProp = {"登记处的道具"};
  EXPECT_EQ(res.SaveDate, expected);
  EXPECT_EQ(persist.saveDate, file);
  // The record is filled in place. Its address stays the same, so whoever refers to the registry's
  // record sees the loaded run.
  EXPECT_EQ(&persist.Res.SaveDate, before);
  EXPECT_TRUE(notices.empty());
}

// The two records share one list of points and do not hold equal copies. A point added through
// saveDate is the very same element in the registry, and a change made through the registry shows
// in saveDate.
TEST_F(SaveAndLoadTest, AfterLoadTheMapAndTheRunRecordHoldOneNodeList) {
  Put(kRunFile, RecordToJson(FullRun()));
  persist.Load();
  ASSERT_TRUE(res.SaveDate.MyList.SameListAs(persist.saveDate.MyList));

  TowerPointDate& added = persist.saveDate.MyList.push_back(Point(3, 2, true));
  ASSERT_EQ(res.SaveDate.MyList.size(), 3u);
  EXPECT_EQ(&res.SaveDate.MyList[2], &added);
  res.SaveDate.MyList[0].canChose = true;
  EXPECT_TRUE(persist.saveDate.MyList[0].canChose);
}

TEST_F(SaveAndLoadTest, SaveRebuildsTheChoosablePointsWritesCompactJsonAndShowsTheNotice) {
  res.SaveDate = FullRun();
  res.SaveDate.MyList.clear();
  for (const auto& point : {Point(4, 0, true), Point(4, 1, false), Point(5, 2, true), Point(3, 9, false)})
    res.SaveDate.MyList.push_back(point);
  // A stale point that is not in the list; Save has to drop it and not add to it.
  res.SaveDate.SaveedPoint = {Vec2{99, 99}};

  persist.Save();

  // The choosable points in list order, as height and count: (4,0) and (5,2). The other two are in
  // the list but cannot be chosen.
  EXPECT_EQ(res.SaveDate.SaveedPoint, (std::vector<Vec2>{{4, 0}, {5, 2}}));
  const std::string written = FileOf(kRunFile);
  // Compared with the record as it stands after the call, so the points must have been rebuilt
  // before the text was written.
  EXPECT_EQ(written, RecordToJson(res.SaveDate));
  EXPECT_EQ(written.rfind("{\"playerDate\":{\"MaxBlood\":91,", 0), 0u) << written;
  // Looks through the whole text, which works because no string in this run contains a space, tab
  // or line break.
  EXPECT_EQ(written.find_first_of(" \n\t"), std::string::npos) << written;
  EXPECT_EQ(saveMark.Triggers(), std::vector<std::string>{"Show"});
  EXPECT_EQ(saveMark.Child(0)->text, "进度已保存");
  EXPECT_TRUE(notices.empty());
}

// Each bonus is added once to its own value: strength 1+2=3, agility 2+3=5, Int 3+4=7, Rob
// 15+5=20. StartBlood raises MaxBlood from 80 to 90 but leaves Blood at 70. Both files are written
// without the save notice.
TEST_F(SaveAndLoadTest, StartSenSaveAddsTheStartBonusesAndWritesBothFiles) {
  PlayerDate& player = res.SaveDate.playerDate;
  player = {.MaxBlood = 80, .Blood = 70, .Str = 1, .Agi = 2, .Int = 3, .Cha = 0, .EnergyLeft = 3, .EnergyRight = 3,
            .Day = 0, .Gold = 99, .Rob = 15, .Erosion = 0, .CardLibrary = {}, .CardHave = {}};
  GlobalDate& global = res.GlobalDate;
  global.StartStr = 2;
  global.StartAgi = 3;
  global.StartInt = 4;
  global.StartBlood = 10;
  global.StartRob = 5;

  persist.StartSenSave();

  EXPECT_EQ(player.Str, 3);
  EXPECT_EQ(player.Agi, 5);
  EXPECT_EQ(player.Int, 7);
  EXPECT_EQ(player.MaxBlood, 90);
  EXPECT_EQ(player.Blood, 70);
  EXPECT_EQ(player.Rob, 20);
  EXPECT_EQ(FileOf(kRunFile), RecordToJson(res.SaveDate));
  EXPECT_EQ(FileOf(kGlobalFile), RecordToJson(res.GlobalDate));
  EXPECT_TRUE(saveMark.Triggers().empty());
}

// The three modes behind an unlock, each reached by calling the controller and through the table.
struct LockedModeCase {
  // One mode under its four names: the text kept in the records, the ending of its operation
  // names, its unlock panel and its advert reward. Suffix and panel are listed apart because one
  // cannot be derived from the other: "Malice" goes with "UnlockPanelMalic".
  const char* mode;
  const char* suffix;
  const char* panel;
  const char* reward;
};
constexpr std::array<LockedModeCase, 3> kModes = {{
    {"梦魇", "Dream", "UnlockPanelDream", "解锁梦魇"},
    {"恶意", "Malice", "UnlockPanelMalic", "解锁恶意"},
    {"训练", "Train", "UnlockPanelTrain", "解锁训练"},
}};

// The flag picks the way in: false calls the controller's method with the mode's name, true calls
// the operation of that mode from the table. Both have to behave alike.
class LockedModeTest : public SaveAndLoadTest, public ::testing::WithParamInterface<std::tuple<LockedModeCase, bool>> {
 protected:
  const LockedModeCase& Mode() const { return std::get<0>(GetParam()); }
  // "isPlay", "PointUnLock" or "ADUnlock" for this mode.
  void Run(const std::string& what) {
    // Joins the action and the suffix, for example "SaveAndLoad.isPlayDream". An action other than
    // the three named above would do nothing on the direct path.
    if (std::get<1>(GetParam())) return CallOperation("SaveAndLoad." + what + Mode().suffix);
    if (what == "isPlay") persist.EnterMode(Mode().mode);
    if (what == "PointUnLock") persist.PointUnLock(Mode().mode);
    if (what == "ADUnlock") persist.ADUnlock(Mode().mode);
  }
  // canPlay with every other mode unlocked.
  std::string OthersUnlocked() const {
    // Unlocked modes are kept as names joined in one text. For 梦魇 this gives "恶意训练", so a check
    // that merely asked whether anything is unlocked would be caught.
    std::string others;
    for (const auto& m : kModes)
      if (std::string(m.mode) != Mode().mode) others += m.mode;
    return others;
  }
};

TEST_P(LockedModeTest, ALockedModeShowsItsPanelWithThePrice) {
  res.GlobalDate.FatePoint = 37;
  res.GlobalDate.canPlay = OthersUnlocked();
  Run("isPlay");
  // The right side is a std::string so that the texts are compared and not the pointers. Exactly
  // the panel of the mode asked for may be open.
  for (const auto& m : kModes) EXPECT_EQ(UnlockPanel(m.panel).shown, m.panel == std::string(Mode().panel)) << m.panel;
  EXPECT_EQ(UnlockPanel(Mode().panel).Find("CostTip")->text, "命运点数\r\n需要[500]\r\n当前[37]");
  EXPECT_TRUE(switches.empty());
  // Being refused must not change the chosen mode, which is still the one a new record starts
  // with.
  EXPECT_EQ(res.GlobalDate.isPlayWhat, "病栋");
  EXPECT_FALSE(saves.Exists(kGlobalFile));
  EXPECT_FALSE(saves.Exists(kRunFile));
}

TEST_P(LockedModeTest, AnUnlockedModeStartsItsRun) {
  // The mode is searched for anywhere in the text, here behind another name. For 恶意 itself the
  // name stands there twice, which still counts as unlocked.
  res.GlobalDate.canPlay = std::string("恶意") + Mode().mode;
  Run("isPlay");
  EXPECT_EQ(res.GlobalDate.isPlayWhat, Mode().mode);
  EXPECT_EQ(FileOf(kGlobalFile), RecordToJson(res.GlobalDate));
  EXPECT_EQ(FileOf(kRunFile), RecordToJson(res.SaveDate));
  EXPECT_EQ(switches, std::vector<ScreenId>{ScreenId::Game});
  EXPECT_EQ(anim.Triggers(), std::vector<std::string>{"Start"});
  EXPECT_FALSE(UnlockPanel(Mode().panel).shown);
}

// One point short, 499, changes nothing. Exactly 500 is enough: the price is taken, leaving 0, and
// the mode's name is added behind those already there. The change stays in memory until something
// else saves the global record.
TEST_P(LockedModeTest, FatePointsUnlockAtFiveHundredAndTheUnlockWritesNothing) {
  res.GlobalDate.FatePoint = 499;
  Run("PointUnLock");
  EXPECT_EQ(res.GlobalDate.FatePoint, 499);
  EXPECT_EQ(res.GlobalDate.canPlay, "");

  res.GlobalDate.FatePoint = 500;
  res.GlobalDate.canPlay = OthersUnlocked();
  Run("PointUnLock");
  EXPECT_EQ(res.GlobalDate.FatePoint, 0);
  EXPECT_EQ(res.GlobalDate.canPlay, OthersUnlocked() + Mode().mode);
  EXPECT_FALSE(saves.Exists(kGlobalFile));
}

TEST_P(LockedModeTest, AClosedUnlockVideoIsNotPaidByTheNextAdvert) {
  Run("ADUnlock");
  ASSERT_TRUE(advert.Decline());
  // Declining has to clear the pending reward, since the panel pays whatever is still noted there
  // when the next advert ends.
  EXPECT_EQ(reward.WhichReward, "");
  reward.SetValueTo50();  // the next advert is the fixed fate-point reward
  advert.Play([&] { reward.Show(); });
  ASSERT_TRUE(advert.Confirm());
  CallOperation("RewardTrue.Chose");
  EXPECT_EQ(res.GlobalDate.canPlay, "");
  // The second advert pays its own 50 points and nothing else; the unlock the player closed does
  // not come along.
  EXPECT_EQ(res.GlobalDate.FatePoint, 50);
}

// The unlock takes three steps: asking notes the reward, confirming the advert shows the panel,
// and choosing on the panel unlocks the mode and saves. Stopping at an earlier step leaves canPlay
// empty.
TEST_P(LockedModeTest, AnAdvertUnlocksOnlyWhenConfirmedAndThePanelIsChosen) {
  Run("ADUnlock");
  ASSERT_TRUE(advert.Decline());
  EXPECT_FALSE(rewardPanel.shown);
  EXPECT_EQ(res.GlobalDate.canPlay, "");

  Run("ADUnlock");
  EXPECT_EQ(reward.WhichReward, Mode().reward);
  EXPECT_FALSE(rewardPanel.shown);
  ASSERT_TRUE(advert.Confirm());
  EXPECT_TRUE(rewardPanel.shown);
  // A confirmed advert has only opened the panel; there is neither an unlock nor a file yet.
  EXPECT_EQ(res.GlobalDate.canPlay, "");
  EXPECT_FALSE(saves.Exists(kGlobalFile));

  CallOperation("RewardTrue.Chose");
  EXPECT_EQ(res.GlobalDate.canPlay, Mode().mode);
  EXPECT_EQ(rewardWrites, 1);
  EXPECT_EQ(FileOf(kGlobalFile), RecordToJson(res.GlobalDate));
  EXPECT_EQ(reward.WhichReward, "");
  EXPECT_FALSE(rewardPanel.shown);
}

// Three modes by two ways in give six variants of each test, with names such as "DreamByCall" and
// "MaliceByOperation".
INSTANTIATE_TEST_SUITE_P(Modes, LockedModeTest, ::testing::Combine(::testing::ValuesIn(kModes), ::testing::Bool()),
                         [](const auto& test) {
                           return std::string(std::get<0>(test.param).suffix) +
                                  (std::get<1>(test.param) ? "ByOperation" : "ByCall");
                         });

// The points already held, the pending gift and the advert's fixed amount are added up:
// 7+12+50=69. Both amounts go back to 0, so choosing again could not pay them twice.
TEST_F(SaveAndLoadTest, ChoosingTheRewardPaysBothFateAmountsAndResets) {
  res.GlobalDate.FatePoint = 7;
  reward.FateGive = 12;
  reward.SetValueTo50();
  reward.Show();
  reward.Chose();
  EXPECT_EQ(res.GlobalDate.FatePoint, 69);
  EXPECT_EQ(reward.FateGive, 0);
  EXPECT_EQ(reward.ADFateGive, 0);
  EXPECT_FALSE(rewardPanel.shown);
  EXPECT_EQ(res.GlobalDate.canPlay, "");
  EXPECT_EQ(FileOf(kGlobalFile), RecordToJson(res.GlobalDate));
}

constexpr std::array<const char*, 5> kTrueEndings = {"命运的裂隙", "亦真亦幻", "就此逝去", "回归", "我是你的牢笼"};

// First each of the five is left out in turn, with an unrelated ending put in front, so that
// neither a count nor a partial match is enough. Then all five are tried in every order.
TEST_F(SaveAndLoadTest, TheTrueOpeningNeedsEveryOneOfTheFiveEndings) {
  for (size_t missing = 0; missing < kTrueEndings.size(); ++missing) {
    std::string reached = "序章";
    for (size_t i = 0; i < kTrueEndings.size(); ++i)
      if (i != missing) reached += kTrueEndings[i];
    res.GlobalDate.EndUnLock = reached;
    CallOperation("SaveAndLoad.isPlayTrueEnd");
    EXPECT_EQ(res.GlobalDate.isSpecial, "") << "without " << kTrueEndings[missing];
  }
  EXPECT_TRUE(switches.empty());
  EXPECT_FALSE(saves.Exists(kGlobalFile));

  // Every order in which the five can be reached.
  std::array<size_t, 5> order = {0, 1, 2, 3, 4};
  // next_permutation goes on to the last order in sequence and stops, so it meets all of them only
  // because the array starts out sorted. Five endings have 5*4*3*2*1 = 120 orders, and the count
  // proves that none was skipped.
  int orders = 0;
  do {
    res.GlobalDate.EndUnLock.clear();
    for (size_t i : order) res.GlobalDate.EndUnLock += kTrueEndings[i];
    // Cleared on each pass, or the result of the pass before would satisfy the checks below.
    res.GlobalDate.isSpecial.clear();
    switches.clear();
    persist.isPlayTrueEnd();
    ASSERT_EQ(res.GlobalDate.isSpecial, "海滩边") << res.GlobalDate.EndUnLock;
    ASSERT_EQ(switches, std::vector<ScreenId>{ScreenId::Game});
    ++orders;
  } while (std::next_permutation(order.begin(), order.end()));
  EXPECT_EQ(orders, 120);
  EXPECT_EQ(FileOf(kGlobalFile), RecordToJson(res.GlobalDate));
}

// Three other endings do not open it, while 命运的裂隙 does even when it comes last in the text. The
// opening is then noted in isSpecial and saved as the game screen is asked for.
TEST_F(SaveAndLoadTest, TheEndOpeningNeedsTheRiftOfFate) {
  res.GlobalDate.EndUnLock = "亦真亦幻就此逝去回归";
  persist.isPlayEnd();
  EXPECT_EQ(res.GlobalDate.isSpecial, "");
  EXPECT_TRUE(switches.empty());

  res.GlobalDate.EndUnLock = "回归命运的裂隙";
  CallOperation("SaveAndLoad.isPlayEnd");
  EXPECT_EQ(res.GlobalDate.isSpecial, "我是你的牢笼");
  EXPECT_EQ(switches, std::vector<ScreenId>{ScreenId::Game});
  EXPECT_EQ(FileOf(kGlobalFile), RecordToJson(res.GlobalDate));
}

// An empty mode in a file is understood as 病栋 when Mode() is asked, but choosing the story puts
// the name itself into the record and the file.
TEST_F(SaveAndLoadTest, AnEmptyModeReadsAsTheStoryModeAndTheStoryModeIsWrittenByName) {
  Put(kGlobalFile, "{\"FatePoint\":5,\"isPlayWhat\":\"\"}");
  persist.LoadGlobal();
  EXPECT_EQ(res.GlobalDate.FatePoint, 5);
  EXPECT_EQ(res.GlobalDate.Mode(), "病栋");

  res.GlobalDate.isPlayWhat = "梦魇";
  CallOperation("SaveAndLoad.isPlaySickHouse");
  EXPECT_EQ(res.GlobalDate.isPlayWhat, "病栋");
  EXPECT_NE(FileOf(kGlobalFile).find("\"isPlayWhat\":\"病栋\""), std::string::npos) << FileOf(kGlobalFile);
}

// A damaged file is moved aside, the player is told, and the defaults stay in use.
struct DamagedCase {
  // A file name with the text to put in it. The cases give each file the same kinds of damage: an
  // unquoted key, a text cut short, nothing at all, a word where a number belongs, and an array at
  // the top.
  const char* file;
  const char* text;
};
constexpr DamagedCase kDamaged[] = {
    {kGlobalFile, "{FatePoint:5}"},        {kGlobalFile, "{\"FatePoint\":5"}, {kGlobalFile, ""},
    {kGlobalFile, "{\"FatePoint\":\"many\"}"}, {kGlobalFile, "[1,2]"},
    {kRunFile, "{playerDate:{}}"},         {kRunFile, "{\"FightCount\":5"},   {kRunFile, ""},
    {kRunFile, "{\"FightCount\":\"many\"}"}, {kRunFile, "[]"},
};

class DamagedFileTest : public SaveAndLoadTest, public ::testing::WithParamInterface<DamagedCase> {};

// Loading fails as a whole: both records stay equal to what they were before, the original name is
// free again, and the copy has the same bytes.
TEST_P(DamagedFileTest, IsMovedAsideWithItsBytesAndTheDefaultsStay) {
  const std::string file = GetParam().file, text = GetParam().text;
  const bool global = file == kGlobalFile;
  Put(file, text);
  const GlobalDate globalBefore = res.GlobalDate;
  const SaveDate runBefore = res.SaveDate;

  global ? persist.LoadGlobal() : persist.Load();

  EXPECT_EQ(res.GlobalDate, globalBefore);
  EXPECT_EQ(res.SaveDate, runBefore);
  const std::string aside = file + ".damaged-" + kStamp;
  EXPECT_FALSE(saves.Exists(file));
  EXPECT_EQ(FileOf(aside), text);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_NE(notices[0].find(file), std::string::npos) << notices[0];
  EXPECT_NE(notices[0].find(aside), std::string::npos) << notices[0];

  // Saving afterwards makes a new file under the old name. It neither touches the copy nor brings
  // a second notice.
  global ? persist.SaveGlob() : persist.Save();
  EXPECT_EQ(FileOf(file), global ? RecordToJson(res.GlobalDate) : RecordToJson(res.SaveDate));
  EXPECT_EQ(FileOf(aside), text);
  EXPECT_EQ(notices.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFileTest, ::testing::ValuesIn(kDamaged));

TEST_F(SaveAndLoadTest, ADamagedFileThatCannotBeMovedAsideIsNeverWrittenOver) {
  stamp = "no/such/folder";  // a name that cannot be used, so the move fails
  Put(kRunFile, "{\"FightCount\":");
  persist.Load();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_NE(notices[0].find(kRunFile), std::string::npos) << notices[0];

  // With the damaged bytes still under the run's name, both ways of writing the run must leave
  // them and claim no save. StartSenSave still writes the global file, which is not affected.
  persist.Save();
  persist.StartSenSave();
  EXPECT_EQ(FileOf(kRunFile), "{\"FightCount\":");
  EXPECT_TRUE(saveMark.Triggers().empty());
  EXPECT_EQ(FileOf(kGlobalFile), RecordToJson(res.GlobalDate));
}

// A file that is there but cannot be read is no save: it is kept as it is for the rest of the
// session, the player is told once, and nothing writes over it or deletes it.
class UnreadableFileTest
    : public SaveAndLoadTest,
      public ::testing::WithParamInterface<std::tuple<const char*, testing_support::UnreadableFile>> {
 protected:
  // Both members read the parameter when the test object is built; the second one refers to the
  // entry inside the parameter, which gtest keeps for the whole test.
  const std::string file = std::get<0>(GetParam());
  const testing_support::UnreadableFile& unreadable = std::get<1>(GetParam());
};

TEST_P(UnreadableFileTest, IsKeptAsItIsAndToldOf) {
  const bool run = file == kRunFile;
  fs::create_directories(Root());
  unreadable.make(Root() / file);
  const GlobalDate globalBefore = res.GlobalDate;

  // The title does not offer to continue a run it cannot read.
  EXPECT_EQ(persist.HasRun(), false);
  run ? persist.Load() : persist.LoadGlobal();
  ASSERT_EQ(notices.size(), 1u) << "told once";
  EXPECT_NE(notices[0].find("存档文件 " + file + " 无法读取"), std::string::npos) << notices[0];
  EXPECT_NE(notices[0].find("本次游戏不会写入该文件"), std::string::npos) << notices[0];
  EXPECT_NE(notices[0].find(unreadable.reason), std::string::npos) << notices[0];
  EXPECT_EQ(res.GlobalDate, globalBefore);

  // Each way of writing, and then the deletion of this very file, must leave it alone.
  persist.Save();
  persist.SaveGlob();
  persist.StartSenSave();
  run ? persist.Del() : persist.GloDel();
  EXPECT_TRUE(unreadable.untouched(Root() / file));
  // Save shows its mark for the run file only. The mark is therefore missing when the run is the
  // kept file and present when the global record is.
  EXPECT_EQ(saveMark.Triggers().empty(), run) << "a save is claimed only when there was one";
  EXPECT_EQ(notices.size(), 1u);
  const std::string other = run ? kGlobalFile : kRunFile;
  EXPECT_TRUE(saves.Exists(other)) << "the other file is saved as ever";
  // Another screen of the same session finds it kept, without a second notice.
  SaveAndLoad next(res, SaveAndLoadLinks{saves, clock, advert, reward, [](ScreenId) {},
                                         [this](const std::string& notice) { notices.push_back(notice); }});
  run ? next.Load() : next.LoadGlobal();
  next.StartSenSave();
  EXPECT_TRUE(unreadable.untouched(Root() / file));
  EXPECT_EQ(notices.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableFileTest,
                         ::testing::Combine(::testing::Values(kRunFile, kGlobalFile),
                                            ::testing::ValuesIn(testing_support::kUnreadableFiles)),
                         [](const auto& test) {
                           // Joins the file's name and the kind of unreadable file. The dot is
                           // taken out because gtest accepts only letters, digits and underscores
                           // in a test's name.
                           std::string name = std::string(std::get<0>(test.param)) + std::get<1>(test.param).what;
                           name.erase(std::remove(name.begin(), name.end(), '.'), name.end());
                           return name;
                         });

// A file of a newer version: what this version knows is used, the rest is kept and written back
// unchanged, and the player is told.
TEST_F(SaveAndLoadTest, ANewerFileKeepsWhatThisVersionDoesNotKnow) {
  // Nested members, a null and a negative number, looked for later as one unbroken text, so they
  // have to be written back exactly as they were read.
  const std::string future = R"("Future":{"Pets":["猫",1.5,null]},"zz":-7)";
  // Here the unknown members stand between known ones, and in the run file they come last. After
  // saving, both files have them at the end, right behind the form number.
  Put(kGlobalFile, R"({"FatePoint":1234,)" + future + R"(,"canPlay":"梦魇","Version":9})");
  Put(kRunFile, R"({"FightCount":3,"Version":9,)" + future + "}");

  persist.LoadGlobal();
  persist.Load();
  EXPECT_EQ(res.GlobalDate.FatePoint, 1234);
  EXPECT_EQ(res.GlobalDate.canPlay, "梦魇");
  EXPECT_EQ(res.SaveDate.FightCount, 3);
  ASSERT_EQ(notices.size(), 2u);
  for (const std::string& notice : notices) {
    EXPECT_NE(notice.find("来自更新版本的游戏"), std::string::npos) << notice;
    EXPECT_NE(notice.find("其余内容原样保留"), std::string::npos) << notice;
  }

  // Changes a known value, so the file must show the new 1000 together with the kept members, not
  // simply the old text again.
  res.GlobalDate.FatePoint = 1000;
  persist.SaveGlob();
  persist.Save();
  for (const char* file : {kGlobalFile, kRunFile}) {
    const std::string written = FileOf(file);
    EXPECT_NE(written.find(R"("Version":1,)" + future + "}"), std::string::npos) << written;
  }
  EXPECT_NE(FileOf(kGlobalFile).find(R"({"FatePoint":1000,)"), std::string::npos);
  EXPECT_EQ(notices.size(), 2u);

  // A new run begins a new file: nothing of the old run goes into it.
  persist.Del();
  persist.Save();
  EXPECT_EQ(FileOf(kRunFile).find("Future"), std::string::npos) << FileOf(kRunFile);
}

// A file without a form number reads as 0 and causes no notice. Saving raises the record to
// kSaveForm, so the text in the file and the record in memory still agree.
TEST_F(SaveAndLoadTest, AFileOfAnOlderFormIsReadSilentlyAndWrittenInThisOne) {
  Put(kGlobalFile, R"({"FatePoint":5})");
  persist.LoadGlobal();
  EXPECT_EQ(res.GlobalDate.Version, 0);
  persist.SaveGlob();
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(FileOf(kGlobalFile), RecordToJson(res.GlobalDate));
  EXPECT_EQ(res.GlobalDate.Version, kSaveForm);
}

// Both leftovers are cut short and stand beside the real names. The run loads from its proper
// file, and with no global file present the global record keeps its values instead of taking the
// 99.
TEST_F(SaveAndLoadTest, ALeftoverTemporaryFileDoesNotDisturbLoading) {
  Put(kRunFile, RecordToJson(FullRun()));
  Put(std::string(kRunFile) + ".tmp-4242", "{\"playerDate\":{\"MaxBl");
  Put(std::string(kGlobalFile) + ".tmp-4242", "{\"FatePoint\":99");
  const GlobalDate globalBefore = res.GlobalDate;

  persist.Load();
  persist.LoadGlobal();

  EXPECT_EQ(persist.saveDate, FullRun());
  EXPECT_EQ(res.SaveDate.FightCount, 11);
  EXPECT_EQ(res.GlobalDate, globalBefore);
  EXPECT_TRUE(notices.empty());
}

TEST_F(SaveAndLoadTest, AFailedWriteIsReportedAndNotClaimedAsSaved) {
  // The stream is a temporary and closes at the end of this line, so the blocking file is complete
  // before the first save is tried.
  std::ofstream(Root()) << "a file where the save folder should be";

  persist.Save();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].rfind("进度保存失败", 0), 0u) << notices[0];
  EXPECT_TRUE(saveMark.Triggers().empty());
  EXPECT_NE(saveMark.Child(0)->text, "进度已保存");

  // Each failed write is told of anew, unlike a file kept unread, which brings one notice for the
  // session.
  persist.SaveGlob();
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[1].rfind("进度保存失败", 0), 0u) << notices[1];
}

// The clock moves in steps of a sixtieth of a second, and the checks stand a tenth of a second to
// either side of 3.5, so neither the step size nor rounding in the sum can decide the result.
TEST_F(SaveAndLoadTest, StartNewGameSwitchesAfterThreeAndAHalfSeconds) {
  CallOperation("SaveAndLoad.StartNewGame");
  while (clock.Now() < 3.4) clock.Advance(1.0 / 60);
  EXPECT_TRUE(switches.empty());
  while (clock.Now() < 3.6) clock.Advance(1.0 / 60);
  EXPECT_EQ(switches, std::vector<ScreenId>{ScreenId::Game});
}

}  // namespace
}  // namespace dw
