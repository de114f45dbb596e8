// A screen's element lookups, driver paths and clicks, and the operation table behind the clicks.
#include "engine/screen.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace dw {
namespace {

// Root
//   Canvas
//     A          (first A)
//       B
//       Deep
//         X      (the first X in tree order, at depth 3 under Canvas)
//     X          (a shallower X, later in tree order)
//     A          (second A)
//       C
class ScreenTest : public ::testing::Test {
 protected:
  // The pointers are taken while the tree is still being built, so adding a sibling must not move
  // the nodes already there. The last argument of operations.Add is the number of arguments a call
  // must give: 1 for "Test.Add", none when left out, and -1 for any number.
  ScreenTest() : screen(std::make_unique<Node>("Root")) {
    canvas = &screen.Root().Add("Canvas");
    firstA = &canvas->Add("A");
    b = &firstA->Add("B");
    deep = &firstA->Add("Deep");
    deepX = &deep->Add("X");
    shallowX = &canvas->Add("X");
    secondA = &canvas->Add("A");
    c = &secondA->Add("C");
    screen.Expose("Control.Panel", *firstA);
    screen.operations.Add("Test.Add", [this](const OperationArgs& args) { ran.push_back("Add " + args[0]); }, 1);
    screen.operations.Add("Test.Mark", [this] { ran.push_back("Mark"); });
    screen.operations.Add("Test.Any", [this](const OperationArgs& args) { ran.push_back(std::to_string(args.size())); }, -1);
  }

  Screen screen;
  // These point to nodes owned by the screen's tree and are valid only as long as it keeps them.
  Node *canvas, *firstA, *b, *deep, *deepX, *shallowX, *secondA, *c;
  // Operations log here what they ran, in order; an empty list shows that a refused call had no
  // effect.
  std::vector<std::string> ran;
};

TEST_F(ScreenTest, NeedReportsAMissingElementAndHandsOutAUsableStandIn) {
  EXPECT_EQ(&screen.Need(*canvas, "A/Deep/X"), deepX);
  EXPECT_TRUE(screen.Problems().empty());

  Node& missing = screen.Need(*canvas, "StoryChose/Panel/CostTip");
  Node& other = screen.Need(*firstA, "Nope");
  ASSERT_EQ(screen.Problems().size(), 2u);
  EXPECT_EQ(screen.Problems()[0], "missing element \"Canvas/StoryChose/Panel/CostTip\"");
  EXPECT_EQ(screen.Problems()[1], "missing element \"A/Nope\"");
  EXPECT_NE(&missing, &other);
  missing.text = "命运点数";
  missing.shown = false;
  missing.Add("Child");
  EXPECT_EQ(other.text, "");
  EXPECT_EQ(canvas->ChildCount(), 3u);  // the stand-in is not put into the tree
}

TEST_F(ScreenTest, ResolveFollowsNamesIndicesAnyDepthAndExposedFields) {
  struct Case {
    const char* path;
    Node* expected;
  };
  // "#n" counts all children from 0, so "Canvas/#2" is the second A, after the first A and the
  // shallow X. A plain name takes the first match, "**" also matches no level at all, and empty
  // parts between slashes are skipped.
  const Case cases[] = {
      {"Canvas/A/B", b},
      {"Canvas/A/Deep/X", deepX},
      {"Canvas/#2", secondA},
      {"Canvas/#2/C", c},
      {"Canvas/#0/#1/#0", deepX},
      {"Canvas/**/X", deepX},  // first in tree order, not the shallowest
      {"**/X", deepX},
      {"Canvas/**/C", c},
      {"Canvas/**/A", firstA},      // zero depth: a child of Canvas itself
      {"**/Canvas", canvas},        // zero depth from the root
      {"Canvas/**/Deep/X", deepX},  // "**" then a longer path
      {"Canvas/**", canvas},
      {"@Control.Panel", firstA},
      {"@Control.Panel/B", b},
      {"@Control.Panel/**/X", deepX},
      {"/Canvas//A/B/", b},
  };
  for (const Case& test : cases) {
    std::string error;
    EXPECT_EQ(screen.Resolve(test.path, error), test.expected) << test.path << ": " << error;
  }
}

// PathOf has to write an index wherever the name would not lead back to the same node, either
// because an earlier sibling has that name or because the path syntax would read it differently.
TEST_F(ScreenTest, PathOfEveryNodeResolvesBackToIt) {
  // Names a path could not carry as they are: a slash, a space, a leading "#" or "@", "**".
  for (const char* name : {"太阳/火墙", "两 个", "#1", "@Field", "**"}) canvas->Add(name);
  EXPECT_EQ(screen.PathOf(*c), "Canvas/#2/C");  // the second "A" is not found by its name
  EXPECT_EQ(screen.PathOf(*deepX), "Canvas/A/Deep/X");
  std::vector<const Node*> all;
  // A lambda cannot name itself, so it is passed in as self. The stated return type lets it call
  // itself before its body is complete.
  auto walk = [&all](auto& self, const Node& node) -> void {
    all.push_back(&node);
    for (const auto& child : node.Children()) self(self, *child);
  };
  // The walk begins at the canvas, so the root itself is not among the nodes checked.
  walk(walk, *canvas);
  for (const Node* node : all) {
    std::string error;
    const std::string path = screen.PathOf(*node);
    EXPECT_EQ(screen.Resolve(path, error), node) << path << ": " << error;
  }
}

TEST_F(ScreenTest, ResolveReportsWhatIsNotThere) {
  // "Canvas/A/C" fails although the second A has a C: a name settles on the first match and the
  // search does not go back to try the next. Malformed indices such as "#-1" and "#x" are reported
  // like any other missing node.
  for (const char* path : {"Canvas/Nope", "Canvas/A/C", "Canvas/#9", "Canvas/#-1", "Canvas/#x", "Canvas/**/Nope",
                           "@Control.Panel/C"}) {
    std::string error;
    EXPECT_EQ(screen.Resolve(path, error), nullptr) << path;
    EXPECT_EQ(error, std::string("no node at \"") + path + "\"");
  }
  std::string error;
  EXPECT_EQ(screen.Resolve("@Control.Missing/B", error), nullptr);
  // An unknown field has its own message, which names the field alone and leaves out the rest of
  // the path.
  EXPECT_EQ(error, "no element field \"Control.Missing\" on this screen");
}

TEST_F(ScreenTest, HostilePathsNeitherOverflowNorHang) {
  std::vector<Node*> chain = {&screen.Root().Add("Chain")};  // and forty "A", each inside the last
  for (int i = 0; i < 40; ++i) chain.push_back(&chain.back()->Add("A"));
  std::string stars, steps = "Canvas", choices = "Chain";
  for (int i = 0; i < 300000; ++i) stars += "**/";
  for (int i = 0; i < 300000; ++i) steps += "/#0";
  // Each "**" may stand for any stretch of the chain: tried one way after another, they would be
  // billions of ways.
  for (int i = 0; i < 20; ++i) choices += "/**/A";
  struct Case {
    std::string path;
    Node* expected;
    std::string error;
  };
  const Case cases[] = {
      {stars + "X", deepX, ""},
      {steps, nullptr, "the path has 300001 steps; a path has at most 256"},
      {choices + "/Z", nullptr, "no node at \"" + choices + "/Z\""},
      {choices, chain[20], ""},  // each "**" standing for no step at all comes first in tree order
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(screen.Resolve(c.path, error), c.expected) << c.path.substr(0, 40);
    EXPECT_EQ(error, c.error) << c.path.substr(0, 40);
  }
}

TEST_F(ScreenTest, ClickRunsEveryCallOfTheBindingInOrder) {
  // Spaces around the semicolons are uneven on purpose; they must not become part of a name or an
  // argument.
  b->binding = "Test.Add 2; Test.Mark ;Test.Add 3";
  std::string error;
  ASSERT_TRUE(screen.Click(*b, error)) << error;
  EXPECT_EQ(ran, (std::vector<std::string>{"Add 2", "Mark", "Add 3"}));

  // A handler of its own wins over the binding.
  int clicked = 0;
  b->onClick = [&] { ++clicked; };
  ASSERT_TRUE(screen.Click(*b, error)) << error;
  EXPECT_EQ(clicked, 1);
  EXPECT_EQ(ran.size(), 3u);
}

TEST_F(ScreenTest, ClickRefusesWhatAPlayerCouldNotTouch) {
  struct Case {
    const char* what;
    Node* hide;          // shown = false
    bool interactable;   // of the clicked node
    const char* error;
  };
  const Case cases[] = {
      {"hidden itself", deepX, true, "cannot click \"X\": it is not shown"},
      {"an ancestor hidden", firstA, true, "cannot click \"X\": it is not shown"},
      {"the root hidden", &screen.Root(), true, "cannot click \"X\": it is not shown"},
      {"not interactable", nullptr, false, "cannot click \"X\": it is not interactable"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    // Everything on the way down to X is shown again, since the case before may have hidden one of
    // these nodes.
    for (Node* node : {&screen.Root(), canvas, firstA, deep, deepX}) node->shown = true;
    if (test.hide) test.hide->shown = false;
    deepX->interactable = test.interactable;
    deepX->binding = "Test.Mark";
    int handled = 0;
    // The handler of the last pass refers to a counter that no longer exists, so it is removed.
    // This also lets the first click test the binding alone, before the second tests a handler.
    deepX->onClick = nullptr;
    std::string error;
    EXPECT_FALSE(screen.Click(*deepX, error));
    EXPECT_EQ(error, test.error);
    deepX->onClick = [&] { ++handled; };
    EXPECT_FALSE(screen.Click(*deepX, error));
    EXPECT_EQ(handled, 0);
  }
  EXPECT_TRUE(ran.empty());

  std::string error;
  // C has neither a handler nor a binding, and this is an error of its own, not a click that
  // silently succeeds.
  EXPECT_FALSE(screen.Click(*c, error));
  EXPECT_EQ(error, "\"C\" does nothing when clicked");
}

TEST_F(ScreenTest, ABindingWithABadCallRunsNothing) {
  struct Case {
    const char* binding;
    const char* error;
  };
  // In the first two cases the good call comes before the bad one. It would be logged if calls ran
  // as they were read, so the whole binding has to be checked before its first call runs.
  const Case cases[] = {
      {"Test.Mark; Test.Nope", "no operation named \"Test.Nope\" on this screen"},
      {"Test.Mark; Test.Add", "\"Test.Add\" takes 1 argument(s), not 0"},
      {"Test.Add 1 2; Test.Mark", "\"Test.Add\" takes 1 argument(s), not 2"},
      {"Test.Mark 1", "\"Test.Mark\" takes 0 argument(s), not 1"},
      {"test.mark", "no operation named \"test.mark\" on this screen"},
      {" ; ", "empty binding"},
  };
  for (const Case& test : cases) {
    std::string error;
    EXPECT_FALSE(screen.operations.Valid(test.binding, error)) << test.binding;
    EXPECT_EQ(error, test.error) << test.binding;
    // Cleared so that Call must write the message itself and cannot pass on the one from Valid.
    error.clear();
    EXPECT_FALSE(screen.operations.Call(test.binding, error)) << test.binding;
    EXPECT_EQ(error, test.error) << test.binding;
    b->binding = test.binding;
    EXPECT_FALSE(screen.Click(*b, error)) << test.binding;
  }
  std::string error;
  // This form takes the name and the arguments apart, and the number of arguments is checked here
  // too.
  EXPECT_FALSE(screen.operations.Call("Test.Add", {}, error));
  EXPECT_TRUE(ran.empty());

  // An operation that takes any number of arguments takes none too.
  ASSERT_TRUE(screen.operations.Call("Test.Any; Test.Any a b c", error)) << error;
  EXPECT_EQ(ran, (std::vector<std::string>{"0", "3"}));
}

}  // namespace
}  // namespace dw
