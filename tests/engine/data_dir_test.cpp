/*
 * Runs DataDir against real folders under the system's temporary directory, checking both what its
 * calls return and what is left on disk. Writes go to a temporary file named after the target and
 * the process, which then takes the target's place, so the tests plant leftovers and obstacles at
 * that name to reach the failure paths. Other tests cover refused names, damaged files moved
 * aside, protected files, links and the choice of the default folder. The fixture gives each test
 * a folder of its own, while the tests of the default folder change environment variables and
 * restore them through a scoped helper.
 */
#include "engine/data_dir.hpp"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/support/unreadable_file.hpp"

namespace dw {
namespace {

namespace fs = std::filesystem;

// The folder's name joins the process number and the test's name, so tests running side by side do
// not share files.
class DataDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = fs::temp_directory_path() /
            ("dreamward-data-dir-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A crashed run with the same process number may have left this folder behind.
    fs::remove_all(base_);
    fs::create_directories(base_);
  }
  void TearDown() override { fs::remove_all(base_); }

  // Not created yet: the first write makes it.
  fs::path Root() const { return base_ / "saves" / "dreamward"; }

  // Lists whatever stands in the folder, temporary files included, so comparing the whole set also
  // catches leftovers. It throws when Root() does not exist yet.
  std::set<std::string> Entries() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(Root())) names.insert(entry.path().filename().string());
    return names;
  }

  // Writes straight to `path`, past DataDir. The parent folder must exist, as a failed open goes
  // unreported here.
  static void Put(const fs::path& path, const std::string& content) { std::ofstream(path, std::ios::binary) << content; }

  // The writer's temporary file for `name`, as a crashed run of this process would leave it.
  static std::string TempOf(const std::string& name, pid_t pid = ::getpid()) {
    return name + DataDir::kTempMark + std::to_string(pid);
  }
  // A program that has ended: a child that exits at once, already waited for.
  static pid_t Ended() {
    // The child is waited for because an ended but unreaped process still counts as existing when
    // its number is probed.
    const pid_t ended = ::fork();
    // _exit skips the exit handlers and buffered output that the child inherited from the test
    // program.
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    return ended;
  }

  fs::path base_;
};

TEST_F(DataDirTest, WriteCreatesTheFolderAndReplacesTheWholeFile) {
  DataDir dir(Root());
  // Asking about a file in a folder that does not exist is no error: it gives false and an empty
  // result.
  EXPECT_FALSE(dir.Exists("SaveDate.json"));
  EXPECT_FALSE(dir.Read("SaveDate.json"));
  std::string error;
  ASSERT_TRUE(dir.Write("SaveDate.json", "{\"Name\":\"很长的第一个存档内容\"}", &error)) << error;
  // The second content is shorter than the first, so any tail left from the old file would show.
  ASSERT_TRUE(dir.Write("SaveDate.json", "{}", &error)) << error;
  EXPECT_TRUE(dir.Exists("SaveDate.json"));
  EXPECT_EQ(dir.Read("SaveDate.json"), "{}");
  // An empty file is present and reads as an empty string, unlike a missing one. The error
  // argument may be left out.
  ASSERT_TRUE(dir.Write("GlobalDate.json", ""));
  EXPECT_EQ(dir.Read("GlobalDate.json"), "");
  EXPECT_EQ(Entries(), (std::set<std::string>{"SaveDate.json", "GlobalDate.json"}));
  dir.Delete("SaveDate.json");
  // Deleting a file that is already gone does nothing.
  dir.Delete("SaveDate.json");
  EXPECT_FALSE(dir.Exists("SaveDate.json"));
  EXPECT_EQ(Entries(), std::set<std::string>{"GlobalDate.json"});
}

TEST_F(DataDirTest, LeftoverTemporaryFilesFromACrashDoNotDisturb) {
  DataDir dir(Root());
  ASSERT_TRUE(dir.Write("SaveDate.json", "old"));
  // This stands at the name the next write uses for its temporary file. Being longer than "new",
  // it would leave a tail in the save if the write did not start from an empty file.
  Put(Root() / TempOf("SaveDate.json"), "a half-written save that is longer than the new one");
  Put(Root() / "SaveDate.json.tmp-1", "from another run");
  EXPECT_EQ(dir.Read("SaveDate.json"), "old");
  ASSERT_TRUE(dir.Write("SaveDate.json", "new"));
  EXPECT_EQ(dir.Read("SaveDate.json"), "new");
  EXPECT_FALSE(fs::exists(Root() / TempOf("SaveDate.json")));
}

TEST_F(DataDirTest, OnlyTheGamesOwnTemporaryFilesOfEndedProgramsAreRemoved) {
  DataDir dir(Root());
  ASSERT_TRUE(dir.Write("SaveDate.json", "kept"));
  const pid_t ended = Ended();
  const std::string number = std::to_string(ended);
  Put(Root() / TempOf("SaveDate.json", ended), "part");
  Put(Root() / TempOf("GlobalDate.json", ended), "part");
  // This process still runs; the rest are not the game's temporary files: the player's own files
  // whatever their names look like, and names the game does not write.
  const std::set<std::string> others = {TempOf("GlobalDate.json"),
                                        "notes.txt.tmp-" + number,
                                        "SaveDate.json.tmp-" + number,
                                        TempOf("notes.txt", ended),
                                        TempOf("SaveDate.json", ended) + "x",
                                        "SaveDate.json" + std::string(DataDir::kTempMark) + "+" + number,
                                        "notes.tmp-x"};
  for (const std::string& name : others) Put(Root() / name, "mine");
  dir.RemoveStaleTemps({"SaveDate.json", "GlobalDate.json"});
  // Just the two planted parts of the ended process may be gone.
  std::set<std::string> kept = others;
  kept.insert("SaveDate.json");
  EXPECT_EQ(Entries(), kept);
  EXPECT_EQ(dir.Read("SaveDate.json"), "kept");
}

TEST_F(DataDirTest, FailedWriteReportsTheFileAndLeavesTheOldOne) {
  DataDir dir(Root());
  ASSERT_TRUE(dir.Write("SaveDate.json", "old"));
  ASSERT_TRUE(dir.Write("GlobalDate.json", "kept"));

  // The temporary file cannot be opened.
  fs::create_directory(Root() / TempOf("SaveDate.json"));
  std::string error;
  EXPECT_FALSE(dir.Write("SaveDate.json", "new", &error));
  EXPECT_NE(error.find((Root() / "SaveDate.json").string()), std::string::npos) << error;
  // This is the system's own text for the failed open, so the comparison relies on messages being
  // in English.
  EXPECT_NE(error.find("Is a directory"), std::string::npos) << error;
  EXPECT_EQ(dir.Read("SaveDate.json"), "old");
  // Cleared away so that the listing at the end shows only what the second failure leaves.
  fs::remove(Root() / TempOf("SaveDate.json"));

  // The rename fails (a folder is in the way): the temporary file is removed again.
  fs::create_directories(Root() / "Blocked.json" / "inside");
  error.clear();
  EXPECT_FALSE(dir.Write("Blocked.json", "new", &error));
  EXPECT_NE(error.find("Blocked.json"), std::string::npos) << error;
  EXPECT_EQ(Entries(), (std::set<std::string>{"SaveDate.json", "GlobalDate.json", "Blocked.json"}));
  EXPECT_EQ(dir.Read("GlobalDate.json"), "kept");
}

TEST_F(DataDirTest, RootThatIsAFileFailsAndChangesNothing) {
  const fs::path file = base_ / "not-a-folder";
  Put(file, "content");
  DataDir dir(file);
  std::string error;
  EXPECT_FALSE(dir.Write("SaveDate.json", "new", &error));
  EXPECT_NE(error.find(file.string()), std::string::npos) << error;
  EXPECT_FALSE(dir.Exists("SaveDate.json"));
  EXPECT_FALSE(dir.Read("SaveDate.json"));
  // Reading from the parent folder shows that the file standing in the root's place kept its
  // content.
  EXPECT_EQ(DataDir(base_).Read("not-a-folder"), "content");
}

TEST_F(DataDirTest, NamesThatCouldLeaveTheFolderAreRefused) {
  // The last name needs its explicit length, or the literal would end at the zero byte. Passed on
  // to the system it would be cut to "x", a file that does exist in the folder, so accepting it
  // would touch the wrong file.
  const std::vector<std::string> refused = {"", ".", "..", "../x", "a/b", "a\\b", ".hidden", "/x", std::string("x\0y", 3)};
  const std::vector<std::string> plain = {"SaveDate.json", "x", "a.b", "x..y", "存档.json"};
  fs::create_directories(Root());
  // This is the file "../x" would reach from the root, while the one below is what a cut-off name
  // would reach.
  Put(Root().parent_path() / "x", "outside");
  Put(Root() / "x", "inside");
  DataDir dir(Root());
  for (const std::string& name : refused) {
    EXPECT_FALSE(DataDir::IsPlainName(name)) << name;
    std::string error;
    EXPECT_FALSE(dir.Write(name, "overwritten", &error)) << name;
    EXPECT_FALSE(error.empty()) << name;
    EXPECT_FALSE(dir.Exists(name)) << name;
    EXPECT_FALSE(dir.Read(name)) << name;
    EXPECT_FALSE(dir.MoveAside(name)) << name;
    // Delete returns nothing, so its refusal shows only in the two files still being intact after
    // the loop.
    dir.Delete(name);
  }
  for (const std::string& name : plain) EXPECT_TRUE(DataDir::IsPlainName(name)) << name;
  EXPECT_EQ(DataDir(Root().parent_path()).Read("x"), "outside");
  EXPECT_EQ(dir.Read("x"), "inside");
}

TEST_F(DataDirTest, MoveAsideNamesTheDamagedFileAndNumbersRepeats) {
  // The fixed stamp makes the three moves collide, which brings out the numbering: the first gets
  // no number, the next -2, then -3.
  DataDir dir(Root(), [] { return std::string("20240102-030405"); });
  EXPECT_FALSE(dir.MoveAside("SaveDate.json"));
  for (const std::string expected : {"SaveDate.json.damaged-20240102-030405", "SaveDate.json.damaged-20240102-030405-2",
                                     "SaveDate.json.damaged-20240102-030405-3"}) {
    // The content carries the expected name, so reading it back proves that this very file was
    // moved.
    ASSERT_TRUE(dir.Write("SaveDate.json", "bad " + expected));
    EXPECT_EQ(dir.MoveAside("SaveDate.json"), expected);
    EXPECT_FALSE(dir.Exists("SaveDate.json"));
    EXPECT_EQ(dir.Read(expected), "bad " + expected);
  }
}

TEST_F(DataDirTest, DefaultStampIsTheLocalDateAndTime) {
  DataDir dir(Root());
  ASSERT_TRUE(dir.Write("GlobalDate.json", "bad"));
  const auto moved = dir.MoveAside("GlobalDate.json");
  ASSERT_TRUE(moved);
  const std::string prefix = "GlobalDate.json.damaged-";
  ASSERT_EQ(moved->substr(0, prefix.size()), prefix);
  std::string shape = moved->substr(prefix.size());
  // Digits become 9 so that just the shape is compared: 20240102-030405 turns into
  // 99999999-999999. The cast is needed because isdigit is undefined for negative char values.
  for (char& c : shape) c = std::isdigit(static_cast<unsigned char>(c)) ? '9' : c;
  EXPECT_EQ(shape, "99999999-999999") << *moved;
}

// Whatever stands at a save file's name: only a file that does not exist is no file, and only a
// regular file is opened (a pipe would wait for a writer forever).
TEST_F(DataDirTest, ReadingTellsAMissingFileFromOneThatCannotBeRead) {
  using Found = FileText::Found;
  // Links are judged by what they lead to, so a dangling one counts as missing. Missing and
  // readable files alike carry no fault.
  const struct {
    const char* what;
    std::function<void(const fs::path&)> make;
    Found found;
    const char* text;
  } found[] = {
      {"nothing", [](const fs::path&) {}, Found::Missing, ""},
      {"a file", [](const fs::path& at) { Put(at, "{}"); }, Found::Text, "{}"},
      {"an empty file", [](const fs::path& at) { Put(at, ""); }, Found::Text, ""},
      {"a link to a file",
       [](const fs::path& at) {
         Put(at.parent_path() / "real.json", "[]");
         fs::create_symlink("real.json", at);
       },
       Found::Text, "[]"},
      {"a link to nothing", [](const fs::path& at) { fs::create_symlink("gone.json", at); }, Found::Missing, ""},
  };
  // The folder is rebuilt for each case, so real.json or a link from an earlier case cannot affect
  // the next.
  const auto readAfter = [&](const std::function<void(const fs::path&)>& make) {
    fs::remove_all(Root());
    fs::create_directories(Root());
    make(Root() / "SaveDate.json");
    return DataDir(Root()).ReadText("SaveDate.json");
  };
  for (const auto& c : found) {
    const FileText read = readAfter(c.make);
    EXPECT_EQ(read.found, c.found) << c.what;
    EXPECT_EQ(read.text, c.text) << c.what;
    EXPECT_EQ(read.fault, FileFault{}) << c.what;
  }
  for (const auto& unreadable : testing_support::kUnreadableFiles) {
    const FileText read = readAfter(unreadable.make);
    EXPECT_EQ(read.found, Found::Unreadable) << unreadable.what;
    EXPECT_EQ(Describe(read.fault), unreadable.said) << unreadable.what;
    // Read gives the same empty result for an unreadable file as for a missing one; ReadText is
    // what tells them apart.
    EXPECT_FALSE(DataDir(Root()).Read("SaveDate.json")) << unreadable.what;
  }
  EXPECT_EQ(DataDir(base_ / "no-such-folder").ReadText("SaveDate.json").found, Found::Missing);
}

TEST_F(DataDirTest, AProtectedFileIsNeitherWrittenNorDeletedNorMoved) {
  DataDir dir(Root());
  ASSERT_TRUE(dir.Write("SaveDate.json", "as found"));
  // Protection goes by name and blocks changes, not reading. Write reports the refusal in its
  // error, MoveAside returns nothing, and Delete leaves the file without a word.
  dir.Protect("SaveDate.json");
  EXPECT_TRUE(dir.IsProtected("SaveDate.json"));
  std::string error;
  EXPECT_FALSE(dir.Write("SaveDate.json", "new", &error));
  EXPECT_NE(error.find("SaveDate.json"), std::string::npos) << error;
  dir.Delete("SaveDate.json");
  EXPECT_FALSE(dir.MoveAside("SaveDate.json"));
  EXPECT_EQ(Entries(), std::set<std::string>{"SaveDate.json"});
  EXPECT_EQ(dir.Read("SaveDate.json"), "as found");
  EXPECT_TRUE(dir.Write("GlobalDate.json", "others are written")) << "only that file is kept";
}

// A save the player made a link to another place: the file there is replaced and deleted, the link stays.
TEST_F(DataDirTest, ALinkedSaveIsWrittenThroughItsLink) {
  const fs::path elsewhere = base_ / "synced";
  fs::create_directories(elsewhere);
  fs::create_directories(Root());
  // The link's target does not exist yet, so the first write has to create it in the other folder.
  fs::create_symlink(elsewhere / "mine.json", Root() / "SaveDate.json");
  fs::create_symlink("SaveDate.json", Root() / "GlobalDate.json");  // a link to a link
  DataDir dir(Root());
  std::string error;
  ASSERT_TRUE(dir.Write("SaveDate.json", "first", &error)) << error;
  ASSERT_TRUE(dir.Write("GlobalDate.json", "second", &error)) << error;
  EXPECT_TRUE(fs::is_symlink(Root() / "SaveDate.json"));
  EXPECT_TRUE(fs::is_symlink(Root() / "GlobalDate.json"));
  // GlobalDate.json leads through SaveDate.json to mine.json, so both writes end in one file and
  // the later content wins under either name.
  EXPECT_EQ(DataDir(elsewhere).Read("mine.json"), "second");
  EXPECT_EQ(dir.Read("SaveDate.json"), "second");

  dir.Delete("SaveDate.json");
  EXPECT_TRUE(fs::is_symlink(Root() / "SaveDate.json"));
  EXPECT_FALSE(fs::exists(elsewhere / "mine.json"));
  EXPECT_EQ(dir.ReadText("SaveDate.json").found, FileText::Found::Missing);

  // A link to itself has no end to follow, so resolving it must give up with an error instead of
  // looping.
  fs::create_symlink("Loop.json", Root() / "Loop.json");
  EXPECT_FALSE(dir.Write("Loop.json", "x", &error));
  EXPECT_NE(error.find("Loop.json"), std::string::npos) << error;
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  // A null `value` unsets the variable. Only the pointer `name` is kept, so it must outlive this
  // object, as a literal does. The old value is copied because changing the environment may
  // invalidate what getenv returned.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    // An empty optional means the variable was unset before, which is not the same as set to an
    // empty string.
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataDirRootTest, DefaultRootHonoursXdgDataHomeElseHome) {
  ScopedEnv home("HOME", "/home/doctor");
  {
    ScopedEnv data("XDG_DATA_HOME", "/data/share");
    EXPECT_EQ(DataDir::DefaultRoot(), fs::path("/data/share/dreamward"));
  }
  // Unset, empty and relative values fall back to HOME alike. The cast gives the list one element
  // type, which a bare nullptr beside string literals would prevent.
  for (const char* unusable : {static_cast<const char*>(nullptr), "", "relative/share"}) {
    ScopedEnv data("XDG_DATA_HOME", unusable);
    EXPECT_EQ(DataDir::DefaultRoot(), fs::path("/home/doctor/.local/share/dreamward")) << (unusable ? unusable : "unset");
  }
}

// Without a usable HOME the home folder comes from the password database; without any home folder
// the saves go to a folder named beside the current one, and the note says which.
TEST(DataDirRootTest, WithoutHomeTheUsersHomeIsUsedElseTheNoteSaysWhereTheSavesGo) {
  // Unset throughout, since a usable value here would win before any home folder was looked for.
  ScopedEnv data("XDG_DATA_HOME", nullptr);
  // These stand in for the password database lookup, so both outcomes can be tested on any
  // machine.
  const auto user = [] { return std::optional<std::string>("/home/from-passwd"); };
  const auto nobody = [] { return std::optional<std::string>(); };
  for (const char* unusable : {static_cast<const char*>(nullptr), "", "relative/home"}) {
    ScopedEnv home("HOME", unusable);
    const std::string label = unusable ? unusable : "unset";
    std::string note;
    EXPECT_EQ(DataDir::DefaultRoot(&note, user), fs::path("/home/from-passwd/.local/share/dreamward")) << label;
    // A home found through the lookup is no cause for a note; the note is filled only by the
    // fallback below.
    EXPECT_EQ(note, "") << label;
    const fs::path nowhere = DataDir::DefaultRoot(&note, nobody);
    EXPECT_EQ(nowhere, fs::current_path() / "dreamward-saves") << label;
    EXPECT_NE(note.find(nowhere.string()), std::string::npos) << note;
  }
  ScopedEnv home("HOME", nullptr);
  const passwd* me = ::getpwuid(::getuid());
  // An account without an entry in the password database stops here, before the pointer is used.
  ASSERT_NE(me, nullptr);
  // Without a lookup passed in, the real database is asked, so the expected folder comes from the
  // same entry.
  EXPECT_EQ(DataDir::DefaultRoot(), fs::path(me->pw_dir) / ".local" / "share" / "dreamward");
}

}  // namespace
}  // namespace dw
