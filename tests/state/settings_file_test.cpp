// The settings file: what a launch reads from the save folder (nothing, the settings, the old
// window file, a damaged file, values out of range) and how the session writes it again.
#include "game/state/settings_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/data_dir.hpp"
#include "engine/record.hpp"
#include "tests/support/test_folder.hpp"

namespace dw {
namespace {

namespace fs = std::filesystem;
using testing_support::TestFolder;

constexpr const char* kStamp = "20270103-080000";

SettingsDate With(void (*change)(SettingsDate&)) {
  SettingsDate settings;
  change(settings);
  return settings;
}

struct ReadCase {
  const char* what;
  const char* settingsFile;  // nullptr: none
  const char* windowFile;    // the old window file, nullptr: none
  SettingsDate reads;
  std::vector<std::string> noticeWords;  // what the notice names, in order; none: no notice
  bool folded = false;
  bool setAside = false;  // the settings file is moved to Settings.json.damaged-STAMP
};

class SettingsFileTest : public testing::Test {
 protected:
  TestFolder folder_{"dreamward-settings"};
  DataDir saves_{folder_.Path(), [] { return std::string(kStamp); }};
};

TEST_F(SettingsFileTest, ALaunchReadsTheSettingsTheOldWindowFileOrTheDefaultsAndSaysWhatWasWrong) {
  const std::string aside = std::string(kSettingsFile) + ".damaged-" + kStamp;
  const ReadCase cases[] = {
      {"nothing kept", nullptr, nullptr, {}, {}},
      {"kept", R"({"Volumes":[1.0,1.0,0.2,1.0,0.2,1.0,1.0,1.0],"TextSpeed":50,"GameSpeed":3,"Fullscreen":true,"Width":1280,"Height":720,"Version":1})",
       nullptr,
       With([](SettingsDate& s) {
         s.Volumes = {1.0f, 1.0f, 0.2f, 1.0f, 0.2f, 1.0f, 1.0f, 1.0f};
         s.TextSpeed = 50;
         s.GameSpeed = 3;
         s.Fullscreen = true;
         s.Width = 1280;
         s.Height = 720;
         s.Version = 1;
       }),
       {}},
      {"what it does not know is passed over", R"({"TextSpeed":20,"TextSize":40})", nullptr,
       With([](SettingsDate& s) { s.TextSpeed = 20; }), {}},
      {"the old window file is folded in", nullptr, R"({"Fullscreen":true,"Width":800,"Height":600})",
       With([](SettingsDate& s) {
         s.Fullscreen = true;
         s.Width = 800;
         s.Height = 600;
       }),
       {}, true},
      {"the settings file goes over the old window file", R"({"GameSpeed":2})", R"({"Width":800,"Height":600})",
       With([](SettingsDate& s) { s.GameSpeed = 2; }), {}},
      {"not JSON", R"({"TextSpeed":)", nullptr, {}, {"Settings.json"}, false, true},
      {"a text for a number", R"({"GameSpeed":"fast"})", nullptr, {}, {"GameSpeed"}, false, true},
      {"a damaged old window file is left where it is", nullptr, R"({"Width":tr)", {}, {"Window.json"}, true},
      {"out of range", R"({"TextSpeed":90,"GameSpeed":0,"Width":-5,"Height":600})", nullptr,
       With([](SettingsDate& s) { s.TextSpeed = 50; }), {"TextSpeed", "GameSpeed", "-5x600"}},
      {"slower than the slowest", R"({"TextSpeed":-2147483648})", nullptr,
       With([](SettingsDate& s) { s.TextSpeed = 10; }), {"10"}},
      {"a volume too loud or below silence", R"({"Volumes":[1.5,0.6,-1,0.6,0.6,0.6,0.6,1e39]})", nullptr,
       With([](SettingsDate& s) { s.Volumes = {1.0f, 0.6f, 0.0f, 0.6f, 0.6f, 0.6f, 0.6f, 1.0f}; }), {"Volumes"}},
      {"volumes for other tracks", R"({"Volumes":[0.2,0.2]})", nullptr, {}, {"Volumes"}},
      {"an old window too small to use", nullptr, R"({"Width":100,"Height":50})", {}, {"100x50"}, true},
  };
  for (const ReadCase& test : cases) {
    SCOPED_TRACE(test.what);
    for (const char* file : {kSettingsFile, kOldWindowFile, aside.c_str()}) saves_.Delete(file);
    if (test.settingsFile) {
      ASSERT_TRUE(saves_.Write(kSettingsFile, test.settingsFile));
    }
    if (test.windowFile) {
      ASSERT_TRUE(saves_.Write(kOldWindowFile, test.windowFile));
    }

    const KeptSettingsRead read = ReadKeptSettings(saves_);
    EXPECT_EQ(read.settings, test.reads);
    EXPECT_EQ(read.notice.empty(), test.noticeWords.empty()) << read.notice;
    size_t at = 0;
    for (const std::string& word : test.noticeWords) {
      at = read.notice.find(word, at);
      EXPECT_NE(at, std::string::npos) << word << " in " << read.notice;
    }
    EXPECT_EQ(read.folded, test.folded);
    EXPECT_TRUE(read.writable);
    EXPECT_EQ(saves_.Exists(aside), test.setAside);
    if (test.setAside) {
      EXPECT_EQ(*saves_.Read(aside), test.settingsFile) << "the damaged file is kept as it was";
      EXPECT_NE(read.notice.find("本次使用默认设置"), std::string::npos) << read.notice;
    }
    EXPECT_EQ(saves_.Exists(kSettingsFile), test.settingsFile && !test.setAside);
    if (test.windowFile) {
      EXPECT_EQ(*saves_.Read(kOldWindowFile), test.windowFile) << "the player's old file stays";
    }
  }
}

TEST_F(SettingsFileTest, WhatTheSessionChangesIsWrittenAndReadBackAndTheOldWindowFileOnlyOnce) {
  ASSERT_TRUE(saves_.Write(kOldWindowFile, R"({"Fullscreen":false,"Width":800,"Height":600})"));
  KeptSettings settings;
  settings.Keep(saves_, ReadKeptSettings(saves_), {});
  EXPECT_EQ(*saves_.Read(kSettingsFile),
            R"({"Volumes":[],"TextSpeed":30,"GameSpeed":1,"Fullscreen":false,"Width":800,"Height":600,"Version":1})");

  ASSERT_TRUE(saves_.Write(kOldWindowFile, R"({"Fullscreen":true,"Width":1024,"Height":768})"));
  settings.values.TextSpeed = 40;
  settings.values.Volumes = {0.8f, 0.8f, 0.0f, 0.8f, 0.0f, 0.8f, 0.8f, 0.8f};
  settings.Changed();
  const KeptSettingsRead next = ReadKeptSettings(saves_);
  EXPECT_EQ(next.settings, settings.values) << "the old window file is not read again";
  EXPECT_EQ(next.notice, "");
  EXPECT_FALSE(next.folded);
}

TEST_F(SettingsFileTest, AFailedWriteIsToldOnceAndADamagedFileThatCannotBeMovedIsNeverWrittenOver) {
  fs::create_directories(folder_.Path() / kSettingsFile);  // a folder where the file belongs: no write can replace it
  std::vector<std::string> told;
  KeptSettings settings;
  settings.Keep(saves_, ReadKeptSettings(saves_), [&told](const std::string& notice) { told.push_back(notice); });
  settings.Changed();
  settings.values.GameSpeed = 2;
  settings.Changed();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told.front().find("设置无法保存"), std::string::npos) << told.front();
  fs::remove(folder_.Path() / kSettingsFile);

  DataDir unmovable(folder_.Path(), [] { return std::string("no/where"); });  // no name to move it to
  const std::string damaged = R"({"TextSpeed":)";
  ASSERT_TRUE(unmovable.Write(kSettingsFile, damaged));
  const KeptSettingsRead read = ReadKeptSettings(unmovable);
  EXPECT_FALSE(read.writable);
  EXPECT_NE(read.notice.find("不会写入"), std::string::npos) << read.notice;
  settings.Keep(unmovable, read, {});
  settings.values.GameSpeed = 3;
  settings.Changed();
  EXPECT_EQ(*unmovable.Read(kSettingsFile), damaged);
}

}  // namespace
}  // namespace dw
