// The settings file: what a launch reads from the save folder (nothing, the settings, the old
// window file, a damaged file, values out of range) and how the session writes it again.
#include "game/state/settings_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/data_dir.hpp"
#include "engine/record.hpp"
#include "tests/support/kept_settings.hpp"
#include "tests/support/test_folder.hpp"

namespace dw {
namespace {

namespace fs = std::filesystem;
using testing_support::StartKeeping;
using testing_support::TestFolder;
using testing_support::WrittenSettings;

// Each test writes files into a folder of its own, lets KeptSettings read them through a DataDir,
// then checks both the values it holds and what is left on disk. Read comes first, Keep then names
// who is told of failures, and from there a test alters the values and calls Changed to have them
// written. The stamp is fixed so that the name of a file moved aside is known beforehand.
constexpr const char* kStamp = "20270103-080000";

// Starts from the defaults, so a case names only the fields that differ from them. A plain
// function pointer is enough as long as the lambdas capture nothing.
SettingsDate With(void (*change)(SettingsDate&)) {
  SettingsDate settings;
  change(settings);
  return settings;
}

// Filled by position: a case that is set aside but not folded has to spell out false before its
// true.
struct ReadCase {
  const char* what;
  const char* settingsFile;  // nullptr: none
  const char* windowFile;    // the old window file, nullptr: none
  SettingsDate reads;
  std::vector<std::string> noticeWords;  // what the notice names, in order; none: no notice
  bool folded = false;    // the settings file is written with what the old window file held
  bool setAside = false;  // the settings file is moved to Settings.json.damaged-STAMP
};

class SettingsFileTest : public testing::Test {
 protected:

  // Declared before the DataDir, which is built from its path and is destroyed first.
  TestFolder folder_{"dreamward-settings"};
  DataDir saves_{folder_.Path(), [] { return std::string(kStamp); }};
};

TEST_F(SettingsFileTest, ALaunchReadsTheSettingsTheOldWindowFileOrTheDefaultsAndSaysWhatWasWrong) {
  const std::string aside = std::string(kSettingsFile) + ".damaged-" + kStamp;
  // Text speed, text size and volumes go to the nearest limit: 90 becomes 50, 300 becomes 175, and
  // 1e39, too large for a float, becomes 1. A game speed of 0 and a size of -5x600 fall back to
  // the defaults instead, the size as a pair, so the good height of 600 goes too.
  const ReadCase cases[] = {
      {"nothing kept", nullptr, nullptr, {}, {}},
      {"kept", R"({"Volumes":[1.0,1.0,0.2,1.0,0.2,1.0,1.0,1.0],"TextSpeed":50,"GameSpeed":3,"Fullscreen":true,"Width":1280,"Height":720,"TextScale":150,"Version":1})",
       nullptr,
       With([](SettingsDate& s) {
         s.Volumes = {1.0f, 1.0f, 0.2f, 1.0f, 0.2f, 1.0f, 1.0f, 1.0f};
         s.TextSpeed = 50;
         s.GameSpeed = 3;
         s.Fullscreen = true;
         s.Width = 1280;
         s.Height = 720;
         s.TextScale = 150;
         s.Version = 1;
       }),
       {}},
      {"of a newer version", R"({"TextSpeed":20,"TextSize":40,"Version":2})", nullptr,
       With([](SettingsDate& s) {
         s.TextSpeed = 20;
         // Reading keeps the newer number; only a later write puts 1 in its place.
         s.Version = 2;
       }),
       {"更新版本"}},
      {"the old window file is folded in", nullptr, R"({"Fullscreen":true,"Width":800,"Height":600})",
       With([](SettingsDate& s) {
         s.Fullscreen = true;
         s.Width = 800;
         s.Height = 600;
       }),
       {}, true},
      {"the settings file goes over the old window file", R"({"GameSpeed":2})", R"({"Width":800,"Height":600})",
       With([](SettingsDate& s) { s.GameSpeed = 2; }), {}},
      {"not JSON", R"({"TextSpeed":)", nullptr, {}, {"Settings.json", "本次使用默认设置"}, false, true},
      {"a text for a number", R"({"GameSpeed":"fast"})", nullptr, {}, {"GameSpeed"}, false, true},
      {"a damaged old window file is left where it is", nullptr, R"({"Width":tr)", {}, {"Window.json"}, true},
      {"out of range", R"({"TextSpeed":90,"GameSpeed":0,"Width":-5,"Height":600})", nullptr,
       With([](SettingsDate& s) { s.TextSpeed = 50; }), {"文字速度 90", "战斗速度 0", "-5x600"}},
      {"texts larger than the largest size", R"({"TextScale":300})", nullptr,
       With([](SettingsDate& s) { s.TextScale = 175; }), {"文字大小 300", "175"}},
      {"slower than the slowest", R"({"TextSpeed":-2147483648})", nullptr,
       With([](SettingsDate& s) { s.TextSpeed = 10; }), {"10"}},
      {"a volume too loud or below silence", R"({"Volumes":[1.5,0.6,-1,0.6,0.6,0.6,0.6,1e39]})", nullptr,
       With([](SettingsDate& s) { s.Volumes = {1.0f, 0.6f, 0.0f, 0.6f, 0.6f, 0.6f, 0.6f, 1.0f}; }), {"音量"}},
      {"volumes for other tracks", R"({"Volumes":[0.2,0.2]})", nullptr, {}, {"音量"}},
      {"an old window too small to use", nullptr, R"({"Width":100,"Height":50})", {}, {"100x50"}, true},
  };
  for (const ReadCase& test : cases) {
    SCOPED_TRACE(test.what);
    // The cases share one folder, and with the fixed stamp a file set aside by one case would be
    // found by the next.
    for (const char* file : {kSettingsFile, kOldWindowFile, aside.c_str()}) saves_.Delete(file);
    if (test.settingsFile) {
      ASSERT_TRUE(saves_.Write(kSettingsFile, test.settingsFile));
    }
    if (test.windowFile) {
      ASSERT_TRUE(saves_.Write(kOldWindowFile, test.windowFile));
    }

    KeptSettings settings;
    std::string notice;
    EXPECT_EQ(settings.Read(saves_, notice), test.reads);
    EXPECT_EQ(notice.empty(), test.noticeWords.empty()) << notice;
    size_t at = 0;
    for (const std::string& word : test.noticeWords) {
      // The search goes on from the last match, which is what enforces the order. After a missing
      // word it starts at npos, so the words after it fail as well.
      at = notice.find(word, at);
      EXPECT_NE(at, std::string::npos) << word << " in " << notice;
    }
    EXPECT_EQ(saves_.Exists(aside), test.setAside);
    if (test.setAside) {
      EXPECT_EQ(*saves_.Read(aside), test.settingsFile) << "the damaged file is kept as it was";
    }
    settings.Keep({});
    SettingsDate inEffect = settings.values;
    if (test.folded) inEffect.Version = test.reads.Version;  // written at once, in this version's form
    EXPECT_EQ(inEffect, test.reads);
    // Keep by itself writes only when folding. A damaged settings file that was moved away
    // therefore leaves no file of that name, while a damaged or too small window file still leads
    // to a new settings file.
    EXPECT_EQ(saves_.Exists(kSettingsFile), (test.settingsFile && !test.setAside) || test.folded);
    if (test.windowFile) {
      EXPECT_EQ(*saves_.Read(kOldWindowFile), test.windowFile) << "the player's old file stays";
    }
  }
}

TEST_F(SettingsFileTest, WhatTheSessionChangesIsWrittenAndReadBackAndTheOldWindowFileOnlyOnce) {
  ASSERT_TRUE(saves_.Write(kOldWindowFile, R"({"Fullscreen":false,"Width":800,"Height":600})"));
  KeptSettings settings;
  StartKeeping(settings, saves_);
  EXPECT_EQ(*saves_.Read(kSettingsFile),
            R"({"Volumes":[],"TextSpeed":30,"GameSpeed":1,"Fullscreen":false,"Width":800,"Height":600,"TextScale":100,"Version":1})");

  // Differs from the first window file in every field, so a second reading of it would show in the
  // comparison below.
  ASSERT_TRUE(saves_.Write(kOldWindowFile, R"({"Fullscreen":true,"Width":1024,"Height":768})"));
  settings.values.TextSpeed = 40;
  settings.values.Volumes = {0.8f, 0.8f, 0.0f, 0.8f, 0.0f, 0.8f, 0.8f, 0.8f};
  settings.Changed();
  EXPECT_EQ(WrittenSettings(saves_), settings.values) << "the old window file is not read again";
}

TEST_F(SettingsFileTest, WhatANewerVersionKeptIsWrittenBackWithTheChanges) {
  ASSERT_TRUE(saves_.Write(kSettingsFile, R"({"TextSpeed":20,"TextSize":40,"Version":2})"));
  KeptSettings settings;
  StartKeeping(settings, saves_);
  settings.values.GameSpeed = 3;
  settings.Changed();
  // TextSize, a key this version has no field for, comes back after the known ones with its 40,
  // and TextSpeed keeps its 20, although Version drops from 2 to 1.
  EXPECT_EQ(*saves_.Read(kSettingsFile),
            R"({"Volumes":[],"TextSpeed":20,"GameSpeed":3,"Fullscreen":false,"Width":0,"Height":0,"TextScale":100,"Version":1,"TextSize":40})");
}

TEST_F(SettingsFileTest, AFailedWriteIsToldOnceAndAFileThatCannotBeReadOrMovedIsNeverWrittenOver) {
  testing_support::TestFolder::Put(folder_.Path(), "file", "");
  DataDir blocked(folder_.Path() / "file");  // a file where the save folder belongs: nothing can be written in it
  std::vector<std::string> told;
  const auto tell = [&told](const std::string& notice) { told.push_back(notice); };
  KeptSettings settings;
  StartKeeping(settings, blocked, tell);
  settings.Changed();
  settings.values.GameSpeed = 2;
  settings.Changed();
  // Changed was called twice on the blocked folder, yet one notice came.
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told.front().find("设置无法保存"), std::string::npos) << told.front();

  // The makers capture the fixture's folder, so they need std::function rather than a plain
  // pointer.
  struct Kept {
    const char* what;
    std::function<void()> make;
    const char* noticeWord;
  };
  const Kept cases[] = {
      {"a folder of its name", [&] { fs::create_directories(folder_.Path() / "unreadable" / kSettingsFile); },
       "设置文件 Settings.json 无法读取，已原样保留"},
      {"damaged, with no name to move it to", [&] { TestFolder::Put(folder_.Path() / "unreadable", kSettingsFile, "{"); },
       "无法另存"},
  };
  for (const Kept& test : cases) {
    SCOPED_TRACE(test.what);
    // The first case leaves a folder under the settings file's name, where the second has to put a
    // file.
    fs::remove_all(folder_.Path() / "unreadable");
    test.make();
    // A sound window file: had Read fallen back on it, 800x600 would show instead of the defaults.
    TestFolder::Put(folder_.Path() / "unreadable", kOldWindowFile, R"({"Width":800,"Height":600})");
    // The slash in the stamp makes the new name lie in a folder that does not exist, so moving the
    // damaged file fails.
    DataDir kept(folder_.Path() / "unreadable", [] { return std::string("no/where"); });
    // Drops the notice from the blocked folder, so that the check for silence below counts this
    // case alone.
    told.clear();
    KeptSettings keeper;
    std::string notice;
    EXPECT_EQ(keeper.Read(kept, notice), SettingsDate{}) << "the old window file is not read over it";
    EXPECT_NE(notice.find(test.noticeWord), std::string::npos) << notice;
    keeper.Keep(tell);
    keeper.values.GameSpeed = 3;
    keeper.Changed();
    EXPECT_TRUE(told.empty()) << "the player was told when it was read";
    EXPECT_TRUE(kept.IsProtected(kSettingsFile));
  }
  // The folder still holds the last case: its single brace has outlived the call to Changed.
  EXPECT_EQ(*DataDir(folder_.Path() / "unreadable").Read(kSettingsFile), "{");
}

}  // namespace
}  // namespace dw
