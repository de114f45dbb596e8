#include "engine/placement.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dw {
namespace {

Node& AddChild(Node& parent, const std::string& name, Rect rect, const std::string& type = "panel") {
  Node& child = parent.Add(name);
  child.rect = rect;
  child.type = type;
  return child;
}

TEST(PlacementTest, RectsAreCentresRelativeToTheParentsCentreWithYUp) {
  Node root("Root");
  Node& canvas = AddChild(root, "Canvas", {0, 0, 1920, 1080});
  Node& panel = AddChild(canvas, "Panel", {-400, 200, 600, 400});
  Node& button = AddChild(panel, "Button", {100, -150, 200, 80});
  EXPECT_EQ(PlaceNode(button), (Box{-300, 50, 200, 80}));
  EXPECT_TRUE(PlaceNode(button).Contains({-399, 89}));
  EXPECT_FALSE(PlaceNode(button).Contains({-401, 50}));
  EXPECT_FALSE(PlaceNode(button).Contains({-300, 91}));
}

struct ContainerCase {
  const char* type;
  Box container;
  std::vector<Box> expected;  // of the three shown children, in order
};

class ContainerTest : public testing::TestWithParam<ContainerCase> {};

// Three shown children of different sizes with a hidden one among them, 10 apart; their own x, y
// must not matter and the hidden one must not take a slot.
TEST_P(ContainerTest, LinesUpTheShownChildrenBySize) {
  const ContainerCase& c = GetParam();
  Node root("Root");
  Node& container = AddChild(root, "Box", {c.container.x, c.container.y, c.container.w, c.container.h}, c.type);
  container.spacing = 10;
  AddChild(container, "A", {999, 999, 100, 40});
  AddChild(container, "Hidden", {5, 5, 300, 300}).shown = false;
  AddChild(container, "B", {-999, 0, 60, 80});
  AddChild(container, "C", {0, -999, 100, 40});
  const auto boxes = PlaceChildren(container, PlaceNode(container));
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[0], c.expected[0]);
  EXPECT_EQ(boxes[2], c.expected[1]);
  EXPECT_EQ(boxes[3], c.expected[2]);
  EXPECT_EQ(boxes[1], (Box{c.container.x + 5, c.container.y + 5, 300, 300}));
}

INSTANTIATE_TEST_SUITE_P(
    Placement, ContainerTest,
    testing::Values(
        // 100 + 60 + 100 + 2 gaps = 280 wide, centred on x = 100.
        ContainerCase{"row", {100, 50, 400, 100}, {{10, 50, 100, 40}, {100, 50, 60, 80}, {190, 50, 100, 40}}},
        // 40 + 80 + 40 + 2 gaps = 180 high, centred on y = 0, first on top.
        ContainerCase{"column", {0, 0, 200, 400}, {{0, 70, 100, 40}, {0, 0, 60, 80}, {0, -70, 100, 40}}},
        // Cells 100 x 80; a width of 220 holds two per line (100 + 10 + 100); lines from the top edge 200.
        ContainerCase{"grid", {0, 0, 220, 400}, {{-55, 160, 100, 40}, {55, 160, 60, 80}, {-55, 70, 100, 40}}}),
    [](const testing::TestParamInfo<ContainerCase>& param) { return std::string(param.param.type); });

// A screen-like tree: a button with a text on it, and a dimmed overlay above that can be shown.
class PointerTargetTest : public testing::Test {
 protected:
  PointerTargetTest() {
    canvas.color = {14, 16, 24, 255};
    button.binding = "Title.Start";
    label.text = "开始";
    overlay.color = {0, 0, 0, 192};
    overlay.shown = false;
    close.binding = "UI.Hide Canvas/Overlay";
  }
  Node root{"Root"};
  Node& canvas = AddChild(root, "Canvas", {0, 0, 1920, 1080});
  Node& frame = AddChild(canvas, "Frame", {0, 0, 1920, 840});  // transparent: no fill, no handlers
  Node& button = AddChild(frame, "Button", {0, -200, 400, 100}, "button");
  Node& label = AddChild(button, "Text", {0, 0, 400, 100}, "text");
  Node& overlay = AddChild(canvas, "Overlay", {0, 0, 1920, 1080});
  Node& close = AddChild(overlay, "Close", {0, 300, 200, 80}, "button");
};

TEST_F(PointerTargetTest, APressOnATextReachesTheButtonUnderIt) {
  EXPECT_EQ(PointerTarget(root, {150, -180}), &button);
  EXPECT_EQ(PointerTarget(root, {0, 0}), nullptr);  // the bare canvas takes nothing
  label.shown = false;
  EXPECT_EQ(PointerTarget(root, {150, -180}), &button);
}

TEST_F(PointerTargetTest, AShownOverlayStopsPressesToWhatIsBeneath) {
  overlay.shown = true;
  EXPECT_EQ(PointerTarget(root, {0, -200}), nullptr);
  EXPECT_EQ(PointerTarget(root, {0, 300}), &close);
  overlay.color.a = 0;  // a transparent group does not stop them
  EXPECT_EQ(PointerTarget(root, {0, -200}), &button);
}

TEST_F(PointerTargetTest, TheLaterOfOverlappingSiblingsIsOnTop) {
  Node& card = AddChild(frame, "Card", {100, -200, 200, 200});
  card.onPress = [] {};
  Node& art = AddChild(card, "Art", {0, 0, 180, 180}, "image");
  art.picture = "Ayla";
  EXPECT_EQ(PointerTarget(root, {150, -200}), &card);  // through its picture, over the button
  EXPECT_EQ(PointerTarget(root, {-150, -200}), &button);
  card.shown = false;
  EXPECT_EQ(PointerTarget(root, {150, -200}), &button);
}

TEST_F(PointerTargetTest, ContainersAndScrollsArePressedWhereTheyDrawTheirChildren) {
  Node& list = AddChild(canvas, "List", {0, 400, 600, 100}, "scroll");
  Node& row = AddChild(list, "Row", {0, 0, 600, 100}, "row");
  row.spacing = 20;
  Node& first = AddChild(row, "First", {0, 0, 500, 80}, "button");
  Node& second = AddChild(row, "Second", {0, 0, 500, 80}, "button");
  first.binding = second.binding = "Title.Start";
  // The row spans -510..510; the scroll shows only -300..300.
  EXPECT_EQ(PointerTarget(root, {-200, 400}), &first);
  EXPECT_EQ(PointerTarget(root, {200, 400}), &second);
  EXPECT_EQ(PointerTarget(root, {400, 400}), nullptr);
}

TEST(PlacementTest, InTreeForgetsRemovedNodes) {
  Node root("Root");
  Node& hand = root.Add("Hand");
  Node* card = &hand.Add("Card");
  EXPECT_TRUE(InTree(root, card));
  hand.Remove(card);
  EXPECT_FALSE(InTree(root, card));
  EXPECT_FALSE(InTree(root, nullptr));
}

}  // namespace
}  // namespace dw
