// The game screen's start sequence, the death screen, the hubs and the calendars of the modes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/content/narrative_records.hpp"
#include "tests/support/game_fixture.hpp"

namespace dw {
namespace {

// A small map of the given name: two groups of two rows.
TowerDate SmallTower(const std::string& name) {
  ThingDate quiet{"静谧", "走廊尽头什么也没有。", "走廊", {ThingChoseDate{"离开", "", "", false, false, false, "你离开了。"}}};
  TowerNodeDate group{2, 3, "", {"/蠕行者/"}, {quiet}};
  return TowerDate{name, {group, group}};
}

// Most tests here write the cross-run file first, open the game on it and then step the calendar
// or enter a place directly. The mode is read when the screen opens, so WriteSave has to come
// before OpenGame. Anything changed through Screen() belongs to the current screen, and a
// reference taken from it should not be kept across another OpenGame.
class StartAndHubTest : public testing_support::GameFixture {
 protected:
  GlobalDate Global(const std::string& mode) {
    GlobalDate global;
    global.isPlayWhat = mode;
    return global;
  }
  SaveDate& Run() { return Screen().Res.SaveDate; }
  PlayerDate& Player() { return Run().playerDate; }
  // The path is relative to the hub panel and must exist, since the result is dereferenced without
  // a check.
  Node& Hub(const char* path) { return *Con().SickHouse->FindPath(path); }
  // Reads the saved file itself, so a check on it proves that a change was written and not just
  // made in memory. A missing file gives an empty string.
  std::string ReadFile(const char* name) {
    std::ifstream in(saves_ / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(StartAndHubTest, TheDeathScreenShowsTheKillersLineOnceAndForgetsTheKiller) {
  struct Case {
    const char* killer;
    const char* picture;
    const char* line;
  };
  // A killer without a line of its own gets the same picture and line as an empty name.
  for (const Case& c : {Case{"将俑", "End4", "石俑...莫名的帅气哎。"}, Case{"无名之辈", "End5", "哎...医生，你怎么又死了..."},
                        Case{"", "End5", "哎...医生，你怎么又死了..."}}) {
    GlobalDate global;
    global.isDeadRe = true;
    global.WhoKill = c.killer;
    WriteSave(kGlobalFile, global);
    OpenGame();
    EXPECT_TRUE(Con().DeadPanel->shown) << c.killer;
    EXPECT_FALSE(Con().DeadSettlement->shown);
    EXPECT_EQ(Con().DeadChar->picture, c.picture) << c.killer;
    EXPECT_EQ(Con().DeadSpeak->text, c.line) << c.killer;
    // Opening the screen uses up both the flag and the name, in memory and on disk, so the death
    // screen does not come back at the next start.
    EXPECT_FALSE(Screen().Res.GlobalDate.isDeadRe);
    EXPECT_EQ(Screen().Res.GlobalDate.WhoKill, "");
    EXPECT_NE(ReadFile(kGlobalFile).find("\"isDeadRe\":false"), std::string::npos) << "written at once";
  }
  WriteSave(kGlobalFile, GlobalDate{});
  OpenGame();
  EXPECT_FALSE(Con().DeadPanel->shown) << "no death, no death screen";
}

TEST_F(StartAndHubTest, ATrainingRunStartsInItsHubAtFullLifeWithoutValues) {
  GlobalDate global = Global("训练");
  WriteSave(kGlobalFile, global);
  OpenGame();
  EXPECT_TRUE(Run().isHouseRest);
  EXPECT_TRUE(Hub("Train").shown);
  EXPECT_FALSE(Hub("SickHouse").shown);
  EXPECT_EQ(Hub("Train/Message/Identity/Text").text, "训前准备");
  EXPECT_EQ(Player().Blood, 100);
  EXPECT_EQ(Player().MaxBlood, 100);
  EXPECT_EQ(Player().Str, 0);
  EXPECT_EQ(Player().Agi, 0);
  EXPECT_EQ(Player().Int, 0);
  EXPECT_EQ(Hub("Train/Message/Blood/Text").text, "100/100");
}

TEST_F(StartAndHubTest, AHubShowsOneToThreeOfItsEntriesByThreeIndependentDraws) {
  OpenGame();
  const size_t entries = Hub("SickHouse/List").ChildCount();
  ASSERT_GE(entries, 3u);
  // Each draw names the index of an entry to show, and repeated indices overlap: 1,1,1 shows one
  // entry, 0,2,0 shows two and 0,1,2 shows three. Hence at least one entry is visible and at most
  // three are.
  for (auto [draws, visible] : {std::pair{std::vector<double>{1, 1, 1}, 1}, {{0, 2, 0}, 2}, {{0, 1, 2}, 3}}) {
    game_.services.random.Script(draws);
    Con().EnterSickHouse("病栋");
    int shown = 0;
    // A bool adds as 0 or 1, so the sum is the number of visible entries.
    for (const auto& entry : Hub("SickHouse/List").Children()) shown += entry->shown;
    EXPECT_EQ(shown, visible);
  }
  EXPECT_TRUE(Run().isHouseRest);
  EXPECT_TRUE(Con().SickHouse->shown);
  EXPECT_TRUE(Hub("SickHouse/Message/Dia").interactable);
  EXPECT_EQ(Hub("SickHouse/Message/Identity/Text").text, "病栋");
  EXPECT_FALSE(Hub("Dream").shown);
  EXPECT_NE(ReadFile(kRunFile).find("\"isHouseRest\":true"), std::string::npos) << "the run is written on entering";
}

TEST_F(StartAndHubTest, TheNightmaresDepthCostsMoreEachDayPastTwenty) {
  GlobalDate global = Global("梦魇");
  WriteSave(kGlobalFile, global);
  OpenGame();
  Screen().Res.AllTowerDate.push_back(SmallTower("无限梦魇"));
  struct Case {
    int day, maxBlood, values;
    const char* tip;
  };
  // Strength and agility lose one point for each day past 20, so day 24 costs 4. Maximum life
  // drops from 100 to 90 on day 21 and to 88 on day 24, and day 20 is still free.
  for (const Case& c : {Case{21, 90, -1, "生命上限-10 力量-1 敏捷-1"}, Case{24, 88, -4, "生命上限-12 力量-4 敏捷-4"},
                        Case{20, 100, 0, ""}}) {
    // The cases share one screen, so the player is reset each time; otherwise the losses of day 21
    // would add to those of day 24.
    Player() = PlayerDate{};
    Player().MaxBlood = Player().Blood = 100;
    Player().Day = c.day;
    Node& tip = *Screen().Root().FindPath("Canvas/TowerPanel/Tip");
    // Hidden by hand, or the tip of an earlier case would still be on show for day 20, which
    // expects none.
    tip.shown = false;
    Con().EnterTower("无限梦魇");
    EXPECT_EQ(Player().MaxBlood, c.maxBlood) << c.day;
    EXPECT_EQ(Player().Str, c.values) << c.day;
    EXPECT_EQ(Player().Agi, c.values) << c.day;
    EXPECT_EQ(tip.shown, c.day > 20);
    if (c.day > 20) {
      const std::string& text = tip.Find("Text")->text;
      // Searching backwards from position 0 can match only at the very start, so this tests a
      // prefix.
      EXPECT_EQ(text.rfind("你已抵达梦魇的深层\r\n某种呼唤在拉扯着你\r\n", 0), 0u);
      EXPECT_NE(text.find(std::string("[本轮]\r\n") + c.tip), std::string::npos) << text;
    }
  }
}

TEST_F(StartAndHubTest, TheStoryAlternatesItsDomainsFromRunToRun) {
  OpenGame();
  for (const char* map : {"太阳领域", "青蛇领域", "太阳领域"}) {
    // The maps are added on every pass because OpenGame at the end of the loop builds a new screen
    // with its own resources.
    Screen().Res.AllTowerDate.push_back(SmallTower("太阳领域"));
    Screen().Res.AllTowerDate.push_back(SmallTower("青蛇领域"));
    // The day is counted up before the calendar is consulted, so 2 leads to day 3, the day the
    // story enters a domain.
    Player().Day = 2;
    Con().SickTimePass();
    EXPECT_EQ(Screen().TowerCon.Date.Name, map);
    EXPECT_FALSE(Run().isHouseRest);
    EXPECT_FALSE(Con().SickHouse->shown);
    // The next run reads what this one left in the cross-run file.
    OpenGame();
  }
}

TEST_F(StartAndHubTest, ADayOfEachModeGoesWhereItsCalendarSays) {
  struct Case {
    const char* mode;
    int dayBefore;
    bool inHub;
    const char* map;  // "" when no map is entered
  };
  for (const Case& c : {Case{"病栋", 0, true, ""}, Case{"病栋", 8, false, "崩坏的病栋"}, Case{"梦魇", 13, true, ""},
                        Case{"梦魇", 14, false, "无限梦魇"}, Case{"恶意", 1, true, ""}, Case{"恶意", 2, false, "深层廊道"},
                        Case{"恶意", 5, false, "白色回廊"}, Case{"训练", 0, false, "梦海的训练"}}) {
    WriteSave(kGlobalFile, Global(c.mode));
    OpenGame();
    // Inserting at the front puts the small map ahead of any other of the same name for a search
    // that runs from the start.
    for (const char* name : {"崩坏的病栋", "无限梦魇", "深层廊道", "白色回廊", "梦海的训练"})
      Screen().Res.AllTowerDate.insert(Screen().Res.AllTowerDate.begin(), SmallTower(name));
    // Emptied so that a name found afterwards comes from this day alone; hub days expect it to
    // stay empty.
    Screen().TowerCon.Date = TowerDate{};
    Player().Day = c.dayBefore;
    Con().SickTimePass();
    EXPECT_EQ(Player().Day, c.dayBefore + 1);
    EXPECT_EQ(Run().isHouseRest, c.inHub) << c.mode << " day " << c.dayBefore + 1;
    EXPECT_EQ(Screen().TowerCon.Date.Name, c.map) << c.mode << " day " << c.dayBefore + 1;
  }
}

TEST_F(StartAndHubTest, AFreshRunOpensItsModesDialogueAndFirstMap) {
  struct Case {
    const char* mode;
    const char* dialogue;
    const char* map;
    bool relic;  // the first map of the nightmare and of malice begins with a relic
  };
  for (const Case& c : {Case{"病栋", "序幕实验", "警戒的病栋", false}, Case{"梦魇", "梦魇序章", "无限梦魇", true},
                        Case{"恶意", "逃离序章", "表层廊道", true}}) {
    // Without this the second case would continue the run left by the first, and no opening would
    // play.
    std::filesystem::remove(saves_ / kRunFile);
    WriteSave(kGlobalFile, Global(c.mode));
    OpenGame();
    // Fatal, because the next line dereferences the pointer.
    ASSERT_NE(Screen().Dia.DiaDate, nullptr);
    EXPECT_EQ(Screen().Dia.DiaDate->DiaName, c.dialogue);
    EXPECT_EQ(Screen().TowerCon.Date.Name, c.map);
    EXPECT_FALSE(Run().MyList.empty());
    EXPECT_EQ(Con().Relic->shown, c.relic) << c.mode;
    EXPECT_EQ(Player().Blood, Player().MaxBlood) << "the start gifts end with full life";
  }
  // The relic comes with the first map only on day 0.
  Con().Relic->shown = false;
  // The same map that brought a relic on day 0 is entered again, with the day as the difference
  // under test.
  Player().Day = 1;
  Con().EnterTower("表层廊道");
  EXPECT_FALSE(Con().Relic->shown);
}

TEST_F(StartAndHubTest, TheWardsCalendarTellsItsStoryDayByDay) {
  OpenGame();
  Con().EnterSickHouse("病栋");
  struct Day {
    const char* dialogue;
    bool inHub;
    const char* map;
  };
  const Day days[] = {{"序幕介绍", true, ""},  {"序幕面谈", true, ""}, {"太阳出发", false, "太阳领域"},
                      {"喰莺苏醒", true, ""},  {"喰莺决定", true, ""}, {"朽坏开幕", false, "朽坏领域"},
                      {"占卜", true, ""},      {"集会", true, ""},     {"背叛开幕", false, "崩坏的病栋"}};
  // One run goes through all nine days in order. The dialogue is not cleared in between, but
  // neighbouring days expect different names, so a day that started none would fail on the old
  // name.
  for (int day = 1; day <= 9; ++day) {
    const Day& expected = days[day - 1];
    Screen().TowerCon.Date = TowerDate{};
    Con().SickTimePass();
    ASSERT_NE(Screen().Dia.DiaDate, nullptr) << day;
    EXPECT_EQ(Screen().Dia.DiaDate->DiaName, expected.dialogue) << day;
    EXPECT_EQ(Run().isHouseRest, expected.inHub) << day;
    EXPECT_EQ(Screen().TowerCon.Date.Name, expected.map) << day;
  }
  // Day 3 entered 太阳领域, so the next run's first domain is 青蛇, which is how the domains alternate
  // between runs.
  EXPECT_EQ(Screen().Res.GlobalDate.LevOne, "青蛇");
  EXPECT_EQ(Screen().Res.GlobalDate.LevTwo, "梦主");
  // Day 9 left its dialogue here, so it is cleared to let the check see whether day 10 starts one.
  Screen().Dia.DiaDate = nullptr;
  Con().SickTimePass();
  EXPECT_EQ(Screen().Dia.DiaDate, nullptr) << "day 10 brings nothing";
}

TEST_F(StartAndHubTest, TheNightmaresFifteenthDayGoesThroughTheHubIntoTheMapAndItsDialogue) {
  WriteSave(kGlobalFile, Global("梦魇"));
  OpenGame();
  Player().Day = 14;
  Con().SickTimePass();
  EXPECT_FALSE(Run().isHouseRest);
  EXPECT_FALSE(Con().SickHouse->shown);
  EXPECT_EQ(Screen().TowerCon.Date.Name, "无限梦魇");
  EXPECT_EQ(Screen().Dia.DiaDate->DiaName, "迷雾巨门");
  // This flag belongs to the node itself: it stays set although the hub panel around it is hidden
  // again, which makes it a trace of the visit.
  EXPECT_TRUE(Hub("Dream").shown) << "the hub was entered on the way";
}

TEST_F(StartAndHubTest, ASpecialOpeningPlaysOnceAndIsAnEnding) {
  GlobalDate global;
  global.isSpecial = "我是你的牢笼";
  WriteSave(kGlobalFile, global);
  OpenGame();
  EXPECT_EQ(Screen().Dia.DiaDate->DiaName, "我是你的牢笼");
  EXPECT_EQ(Screen().Res.GlobalDate.isSpecial, "");
  EXPECT_NE(Screen().Res.GlobalDate.EndUnLock.find("我是你的牢笼"), std::string::npos);
  EXPECT_NE(ReadFile(kGlobalFile).find("\"isSpecial\":\"\""), std::string::npos);
  // The opening was used up and the run file now exists, so this second start continues the run
  // instead of beginning one.
  OpenGame();
  EXPECT_EQ(Screen().Dia.DiaDate, nullptr) << "the run goes on on its map, with no opening";
}

TEST_F(StartAndHubTest, TheCompanionSaysOneOfHerLines) {
  OpenGame();
  // The scripted draw fixes which line is spoken, so the exact text can be compared.
  game_.services.random.Script({2});
  Call("Control.ALSSpeak");
  EXPECT_EQ(Hub("Dream/Speak/Text").text, "我会照顾你的，哥哥...");
}

}  // namespace
}  // namespace dw
