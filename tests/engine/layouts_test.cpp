// Reading layout files into node trees, their problems, and templates copied into containers.
#include "engine/layouts.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data_files.hpp"

namespace dw {
namespace {

namespace fs = std::filesystem;

// The text sets each node member that the checks below read back, with values unlike a fresh
// node's where a fallback to the default could pass unnoticed. The fractions (-20.5, 0.5, 2.5) are
// exact in binary, so comparing floats with plain equality holds.
TEST(LayoutsTest, EveryMemberIsRead) {
  const char* text = R"({"name": "Root", "children": [
    {"name": "Offer", "type": "button", "rect": [10, -20.5, 300, 90], "shown": false, "interactable": false,
     "color": "#10203040", "textColor": "#ff8000", "tint": "#0A0b0C", "style": "rounded", "spacing": 12,
     "text": "命运点数", "fontSize": 28, "align": "left", "pictureList": "CardPics", "picture": "火墙",
     "value": 0.5, "min": -1, "max": 2, "points": [[0, 1], [2.5, -3]], "click": "SaveAndLoad.Save; Notice.Close",
     "states": {"isOpen": true, "isDark": false}},
    {"name": "Plain"}]})";
  std::vector<std::string> problems;
  // ParseNode works on the text it is given; the path only labels the problems, so no such file
  // has to exist.
  auto root = Layouts::ParseNode(text, "data/layouts/test.json", problems);
  ASSERT_NE(root, nullptr);
  // The streamed problems[0] is evaluated only when the check fails, which is when the vector has
  // an entry.
  EXPECT_TRUE(problems.empty()) << problems[0];
  ASSERT_EQ(root->ChildCount(), 2u);
  const Node& offer = *root->Child(0);
  EXPECT_EQ(offer.Parent(), root.get());
  EXPECT_EQ(offer.name, "Offer");
  EXPECT_EQ(offer.type, "button");
  EXPECT_EQ(offer.rect.x, 10);
  EXPECT_EQ(offer.rect.y, -20.5f);
  EXPECT_EQ(offer.rect.w, 300);
  EXPECT_EQ(offer.rect.h, 90);
  EXPECT_FALSE(offer.shown);
  EXPECT_FALSE(offer.interactable);
  EXPECT_EQ(offer.color, (Color{0x10, 0x20, 0x30, 0x40}));
  // Six hex digits leave the alpha at 0xff, while the eight of "color" above give it as 0x40.
  // Digits count in either case, as the mixed "#0A0b0C" of the tint shows.
  EXPECT_EQ(offer.textColor, (Color{0xff, 0x80, 0x00, 0xff}));
  EXPECT_EQ(offer.tint, (Color{0x0a, 0x0b, 0x0c, 0xff}));
  EXPECT_EQ(offer.style, "rounded");
  EXPECT_EQ(offer.spacing, 12);
  EXPECT_EQ(offer.text, "命运点数");
  EXPECT_EQ(offer.fontSize, 28);
  EXPECT_EQ(offer.align, "left");
  EXPECT_EQ(offer.pictureList, "CardPics");
  EXPECT_EQ(offer.picture, "火墙");
  EXPECT_EQ(offer.value, 0.5f);
  EXPECT_EQ(offer.minValue, -1);
  EXPECT_EQ(offer.maxValue, 2);
  EXPECT_EQ(offer.points, (std::vector<Vec2>{{0, 1}, {2.5f, -3}}));
  // The member "click" of the file lands in `binding`, and "min" and "max" in `minValue` and
  // `maxValue`. The text is kept whole here, both calls and the semicolon included.
  EXPECT_EQ(offer.binding, "SaveAndLoad.Save; Notice.Close");
  EXPECT_EQ(offer.states, (std::map<std::string, bool>{{"isOpen", true}, {"isDark", false}}));

  // What a node does not say keeps the node's defaults.
  const Node& plain = *root->Child(1);
  // Comparing with a default-built Node keeps these checks right when a default changes; only
  // `shown` is pinned to a fixed value.
  const Node fresh;
  EXPECT_EQ(plain.type, fresh.type);
  EXPECT_TRUE(plain.shown);
  EXPECT_EQ(plain.color, fresh.color);
  EXPECT_EQ(plain.textColor, fresh.textColor);
  EXPECT_EQ(plain.fontSize, fresh.fontSize);
  EXPECT_EQ(plain.align, fresh.align);
}

// Each text holds a single mistake, and must yield no tree and exactly one problem. The path joins
// the names from the root down with slashes. A node without a name cannot end its own path, so its
// parent's is given: the nameless child is reported as "Root".
TEST(LayoutsTest, AProblemNamesTheFileAndTheNodesPath) {
  struct Case {
    const char* text;
    const char* expected;  // the whole problem after the file name
  };
  const Case cases[] = {
      {R"({"name":"Root","children":[{"name":"Panel","children":[{"name":"Btn","colour":"#ffffff"}]}]})",
       "Root/Panel/Btn: unknown member \"colour\""},
      {R"({"name":"Root","children":[{"name":"Btn","rect":[0,0,10]}]})", "Root/Btn: member \"rect\" has the wrong form"},
      {R"({"name":"Root","children":[{"name":"Btn","shown":"yes"}]})", "Root/Btn: member \"shown\" has the wrong form"},
      {R"({"name":"Root","color":"#12345"})", "Root: a colour is written \"#rrggbb\" or \"#rrggbbaa\""},
      {R"({"name":"Root","tint":"#gg0000"})", "Root: a colour is written \"#rrggbb\" or \"#rrggbbaa\""},
      {R"({"name":"Root","children":[{"text":"无名"}]})", "Root: a node needs a \"name\""},
      {R"({"name":"Root",)", "not valid JSON at line 1"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> problems;
    EXPECT_EQ(Layouts::ParseNode(c.text, "data/layouts/test.json", problems), nullptr) << c.text;
    ASSERT_EQ(problems.size(), 1u) << c.text;
    EXPECT_EQ(problems[0].rfind(std::string("data/layouts/test.json: ") + c.expected, 0), 0u) << problems[0];
  }
}

// A chain of `depth` nodes named "N", each the only child of the one before; and the path of its
// node at `depth` as problems name it.
constexpr std::string_view kLink = R"({"name":"N","children":[)";
// Every link opens an object and an array, so a node costs two JSON levels. Chain(2) is
// {"name":"N","children":[{"name":"N","children":[]}]}: the last node has an empty array, which
// still counts as a level.
std::string Chain(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += kLink;
  for (int i = 0; i < depth; ++i) text += "]}";
  return text;
}
// The first name carries no slash, so the loop starts at 1: ChainPath(3) is "N/N/N".
std::string ChainPath(int depth) {
  std::string path = "N";
  for (int i = 1; i < depth; ++i) path += "/N";
  return path;
}
// Where a chain's JSON goes deeper than 256 levels: at the object of its 129th node.
const std::string kTooDeep = "nested deeper than 256 levels at line 1, column " + std::to_string(kLink.size() * 128 + 1);

// Two limits meet here: 64 levels of nodes and 256 levels of JSON. A chain of 65 nodes is only 130
// JSON levels deep, so the node limit must catch it. From 129 nodes on, the JSON reader refuses
// the text first and no node path is known.
TEST(LayoutsTest, NodesNestedTooDeepAreRefusedWithTheirPlace) {
  std::vector<std::string> problems;
  const auto deepest = Layouts::ParseNode(Chain(64), "data/layouts/test.json", problems);
  ASSERT_NE(deepest, nullptr) << problems.at(0);
  // The root is level 1, and each step down to a first child adds one until a node has none.
  int levels = 1;
  for (const Node* node = deepest.get(); node->ChildCount() > 0; node = node->Child(0)) ++levels;
  EXPECT_EQ(levels, 64);

  struct Case {
    int depth;
    std::string problem;
  };
  // With 65 nodes the path ends at the 64th, the one whose child is too deep. With 129 the last
  // object opens level 2 * 128 + 1 = 257, at column 24 * 128 + 1 = 3073. A chain of 10000 stops at
  // the same place, so its problem is the same.
  const Case cases[] = {
      {65, "data/layouts/test.json: " + ChainPath(64) + ": its children are nested deeper than 64 levels"},
      {129, "data/layouts/test.json: " + kTooDeep},
      {10000, "data/layouts/test.json: " + kTooDeep},
  };
  for (const Case& c : cases) {
    problems.clear();
    EXPECT_EQ(Layouts::ParseNode(Chain(c.depth), "data/layouts/test.json", problems), nullptr) << c.depth;
    EXPECT_EQ(problems, std::vector<std::string>{c.problem}) << c.depth;
  }
}

// Gives each test a small data directory of its own on disk. The process id and the test's name in
// the path keep tests running side by side out of each other's files.
class LayoutFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("dreamward-layouts-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left under the same name, since TearDown would not
    // have run.
    fs::remove_all(root_);
    Put("layouts/title.json", R"({"name":"TitleScreen","children":[{"name":"Canvas","children":[{"name":"List"}]}]})");
    Put("layouts/templates/buttons.json",
        R"({"templates":[{"name":"DiaChoseBtn","type":"button","children":[{"name":"Text","text":"选择"}]},)"
        R"({"name":"EnemyPre"}]})");
  }
  void TearDown() override { fs::remove_all(root_); }
  void Put(const std::string& file, const std::string& text) {
    // An ofstream does not create directories, so the parents must exist first.
    fs::create_directories((root_ / file).parent_path());
    // The temporary stream closes at the end of the statement, so the text is on file before a
    // Load reads it. Opening truncates, so a second Put of the same file replaces it.
    std::ofstream(root_ / file, std::ios::binary) << text;
  }

  fs::path root_;
};

TEST_F(LayoutFilesTest, ATemplateIsCopiedIntoAContainerAsAnIndependentTree) {
  Layouts layouts;
  std::vector<std::string> problems;
  ASSERT_TRUE(layouts.Load(DataFiles(root_), {"title"}, problems)) << problems[0];
  auto screen = layouts.BuildScreen("title");
  ASSERT_NE(screen, nullptr);
  // The path starts below the node it is called on, so "TitleScreen" is not part of it.
  Node& list = *screen->FindPath("Canvas/List");

  Node* first = layouts.Instantiate("DiaChoseBtn", list);
  Node* second = layouts.Instantiate("DiaChoseBtn", list);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->Parent(), &list);
  EXPECT_EQ(list.ChildCount(), 2u);
  // Changing both a child's text and the number of children shows that the copy is deep: neither
  // the second copy nor the stored template may follow.
  first->Find("Text")->text = "进入梦境";
  first->Add("Extra");
  EXPECT_EQ(second->Find("Text")->text, "选择");
  EXPECT_EQ(second->ChildCount(), 1u);
  EXPECT_EQ(layouts.Template("DiaChoseBtn")->Find("Text")->text, "选择");
  EXPECT_EQ(layouts.Template("DiaChoseBtn")->ChildCount(), 1u);
  EXPECT_NE(layouts.Template("EnemyPre"), nullptr);
  EXPECT_EQ(layouts.Instantiate("MapChoseBtn", list), nullptr);

  // Each build of a screen is a fresh tree too.
  EXPECT_EQ(layouts.BuildScreen("title")->FindPath("Canvas/List")->ChildCount(), 0u);
  // "game" was not among the screens given to Load, so there is nothing to build.
  EXPECT_EQ(layouts.BuildScreen("game"), nullptr);
}

// Load goes on after a problem: the broken template file, the missing screen and the good
// templates are all dealt with in one call, with template files reported before screens.
TEST_F(LayoutFilesTest, AMissingScreenAndABrokenTemplateFileAreReported) {
  // The file is valid JSON, but its top level is an array instead of an object with "templates".
  Put("layouts/templates/broken.json", R"([{"name":"Lonely"}])");
  Layouts layouts;
  std::vector<std::string> problems;
  EXPECT_FALSE(layouts.Load(DataFiles(root_), {"title", "game"}, problems));
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0].rfind("data/layouts/templates/broken.json: ", 0), 0u) << problems[0];
  EXPECT_EQ(problems[1], "data/layouts/game.json: the file is missing");
  EXPECT_NE(layouts.Template("DiaChoseBtn"), nullptr);
}

// The deep layouts a mod could bring: refused before anything recurses, named by the mod's files.
TEST_F(LayoutFilesTest, AModsLayoutsNestedTooDeepAreNamedByTheirPaths) {
  // Files of the base directory are reported as "data/...", those of a mod by their real path, so
  // the expected texts are built from this one.
  const fs::path mod = root_ / "mod";
  Put("mod/layouts/title.json", Chain(10000));
  // The wrapping object and array add two JSON levels, 132 in all, still under 256. Node levels
  // and the path count from the template itself, hence ChainPath(64) again.
  Put("mod/layouts/templates/buttons.json", R"({"templates":[)" + Chain(65) + "]}");
  Layouts layouts;
  std::vector<std::string> problems;
  EXPECT_FALSE(layouts.Load(DataFiles(root_, mod), {"title"}, problems));
  EXPECT_EQ(problems, (std::vector<std::string>{
                          (mod / "layouts/templates/buttons.json").string() + ": " + ChainPath(64) +
                              ": its children are nested deeper than 64 levels",
                          (mod / "layouts/title.json").string() + ": " + kTooDeep,
                      }));
}

// A screen keeps a panel in a template file: the node that uses it is a copy of it under its own
// name, with its own members and children over the template's.
TEST_F(LayoutFilesTest, AScreensNodeMayStartAsACopyOfATemplate) {
  Put("layouts/game.json", R"({"name":"GameScreen","children":[{"name":"Canvas","children":[)"
                           R"({"name":"Pick","use":"DiaChoseBtn","shown":false,"children":[{"name":"Mark"}]},)"
                           R"({"name":"Lost","use":"NoSuchPanel"}]}]})");
  // "use" is refused inside a template file even though the template it names exists.
  Put("layouts/templates/more.json", R"({"templates":[{"name":"Nested","use":"DiaChoseBtn"}]})");
  Layouts layouts;
  std::vector<std::string> problems;
  EXPECT_FALSE(layouts.Load(DataFiles(root_), {"game"}, problems));
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("templates/more.json: Nested: only a screen's nodes"), std::string::npos) << problems[0];
  EXPECT_EQ(problems[1], "data/layouts/game.json: GameScreen/Canvas/Lost: no template \"NoSuchPanel\"");

  Put("layouts/templates/more.json", R"({"templates":[]})");
  Put("layouts/game.json", R"({"name":"GameScreen","children":[{"name":"Canvas","children":[)"
                           R"({"name":"Pick","use":"DiaChoseBtn","shown":false,"children":[{"name":"Mark"}]}]}]})");
  // A new Layouts makes sure that nothing kept from the failed load can satisfy the checks.
  Layouts again;
  problems.clear();
  ASSERT_TRUE(again.Load(DataFiles(root_), {"game"}, problems)) << problems[0];
  // ScreenLayout gives the loaded tree without building a screen, so the template must already
  // have been copied in during Load.
  const Node* pick = again.ScreenLayout("game")->FindPath("Canvas/Pick");
  ASSERT_NE(pick, nullptr);
  EXPECT_EQ(pick->type, "button");
  EXPECT_FALSE(pick->shown);
  // The template's "Text" comes first and the node's own "Mark" is added after it; children are
  // joined, while a member such as "shown" replaces the template's.
  ASSERT_EQ(pick->ChildCount(), 2u);
  EXPECT_EQ(pick->Child(0)->text, "选择");
  EXPECT_EQ(pick->Child(1)->name, "Mark");
}

}  // namespace
}  // namespace dw
