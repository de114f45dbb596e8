// What a player reads when a save file cannot be read or written: the reason in the game's words,
// from the real failures a folder can hold (made so that they fail as root too), with the place to
// look when it helps, and no English but the names of files and folders.
#include "game/state/fault_reason.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/state/global_date.hpp"
#include "game/state/save_file.hpp"
#include "tests/support/test_folder.hpp"
#include "tests/support/unreadable_file.hpp"

namespace dw {
namespace {

namespace fs = std::filesystem;
using testing_support::TestFolder;

// Real obstacles are put on disk under a temporary folder, a SaveFile is made over them, and the
// wording it produces is compared whole with the expected Chinese text. Failed writes give their
// reason through the error string, failed reads through the notice callback. Both are then scanned
// for stray Latin letters, while a last test passes a hand-built fault straight to PlayerReason.
// Each obstacle has to exist before its SaveFile is constructed and used.
constexpr const char* kFile = "GlobalDate.json";

class FaultReasonTest : public ::testing::Test {
 protected:
  // Two levels deep, so that a case can put a plain file at "saves" and block the path above the
  // save folder. Nothing creates it here; each case does so if it needs it.
  fs::path Root() const { return folder_.Path() / "saves" / "dreamward"; }
  fs::path At(const std::string& name) const { return Root() / name; }

  // The Latin letters of `text` outside the names of files and folders (its runs of ASCII without
  // a space that hold a "/" or a ".").
  static std::string LatinIn(const std::string& text) {
    std::string latin;
    for (size_t at = 0; at < text.size();) {
      // A run ends at a space, a line break or a byte from 0x80 up, which includes every byte of a
      // Chinese character in UTF-8. The cast matters where char is signed: such bytes would be
      // negative and pass as ASCII.
      size_t end = at;
      while (end < text.size() && static_cast<unsigned char>(text[end]) < 0x80 && text[end] != ' ' && text[end] != '\n') ++end;
      // An empty run means a separator stands here; stepping over it keeps the loop moving.
      if (end == at) {
        ++at;
        continue;
      }
      const std::string run = text.substr(at, end - at);
      // "/tmp/saves" or "GlobalDate.json" is skipped as a name, while a bare word such as
      // "Permission" gives up all its letters.
      if (run.find_first_of("/.") == std::string::npos)
        for (char c : run)
          if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) latin += c;
      at = end;
    }
    return latin;
  }

  TestFolder folder_{"dreamward-fault-reason"};
};

TEST_F(FaultReasonTest, AFailedWriteSaysWhyInTheGamesWords) {
  struct Case {
    const char* what;
    std::function<void()> make;
    std::string says;
  };
  // A relative target resolves from the link's own folder, so kFile as target makes the link point
  // to itself.
  const auto link = [this](const char* to) {
    fs::create_directories(Root());
    fs::create_symlink(to, At(kFile));
  };
  // For a link that leads elsewhere, the expected text names the target rather than the link.
  const std::vector<Case> cases = {
      {"ENOTDIR: a file where the save folder belongs",
       [this] { TestFolder::Put(folder_.Path(), "saves", "in the way"); },
       "无法建立存档文件夹 " + Root().string() + "：\n存档文件夹的路径中有一个同名文件（" + (folder_.Path() / "saves").string() + "）"},
      {"EISDIR: a folder of the file's name", [this] { fs::create_directories(At(kFile) / "inside"); },
       "无法写入 " + At(kFile).string() + "：\n它是一个文件夹，不是文件"},
      {"ELOOP: a link to itself", [&] { link(kFile); }, "无法写入 " + At(kFile).string() + "：\n链接指向自身"},
      {"ENOENT: a link into a folder that is not there", [&] { link("gone/GlobalDate.json"); },
       "无法写入 " + At("gone/GlobalDate.json").string() + "：\n路径中的文件夹不存在"},
      {"ENOTDIR: a link through a file",
       [&] {
         TestFolder::Put(Root(), "plain", "");
         link("plain/GlobalDate.json");
       },
       "无法写入 " + At("plain/GlobalDate.json").string() + "：\n存档文件夹的路径中有一个同名文件（" + At("plain").string() + "）"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The whole folder goes, not just Root(), because the first case leaves a file at "saves" that
    // would block the next case's folders.
    fs::remove_all(folder_.Path());
    fs::create_directories(folder_.Path());
    c.make();
    DataDir saves(Root());
    SaveFile file(saves, kFile, "存档文件", "本次使用默认进度", [](const std::string&) {});
    GlobalDate record;
    std::string error;
    EXPECT_FALSE(file.Write(record, error));
    EXPECT_EQ(error, c.says);
    EXPECT_EQ(LatinIn(error), "") << error;
  }
}

TEST_F(FaultReasonTest, AFileThatCannotBeReadIsToldOfInTheGamesWords) {
  std::vector<testing_support::UnreadableFile> cases(std::begin(testing_support::kUnreadableFiles),
                                                     std::end(testing_support::kUnreadableFiles));
  cases.push_back({"ELOOP: a link to itself", [](const fs::path& at) { fs::create_symlink(at.filename(), at); },
                   [](const fs::path& at) { return fs::is_symlink(at); }, "Too many levels of symbolic links", "链接指向自身"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(Root());
    fs::create_directories(Root());
    c.make(At(kFile));
    DataDir saves(Root());
    std::vector<std::string> told;
    SaveFile file(saves, kFile, "设置文件", "本次使用默认设置", [&told](const std::string& notice) { told.push_back(notice); });
    EXPECT_FALSE(file.Present());
    // One problem must give exactly one notice; the fatal check also guards the told[0] below.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], std::string("设置文件 ") + kFile + " 无法读取，已原样保留。\n为保护它，本次游戏不会写入该文件。\n（" +
                           c.reason + "）");
    EXPECT_EQ(LatinIn(told[0]), "") << told[0];
  }
}

TEST(FaultReason, AnErrorTheGameHasNoWordsForIsToldAsTheSystemSaysIt) {
  // EXDEV stands for an error without a translation. The expected ending is taken from strerror,
  // so the test does not depend on the system's wording, and the Latin check is left out.
  const FileFault fault{FileFault::Step::Write, EXDEV, 0, "D/GlobalDate.json", {}};
  EXPECT_EQ(PlayerReason(fault), std::string("无法写入 D/GlobalDate.json：\n") + std::strerror(EXDEV));
}

}  // namespace
}  // namespace dw
