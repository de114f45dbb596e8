// Tooltips in the window: where the box goes (beside its element, never over it, inside the
// canvas), which element a pointer explains, and when the box shows for a resting mouse or a
// finger held still, counted on the screen's clock.
#include "app/window/tooltip.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "app/window/input.hpp"
#include "engine/screen.hpp"

namespace dw {
namespace {

// ---- Placement ----

enum class Side { Right, Left, Above, Below, Inside };

// Boxes are held by their centre with y growing upwards, so an element at {860, -412, 166, 232}
// spans 777 to 943 across and -528 to -296 in height.
struct PlaceCase {
  const char* name;
  Box element;
  Vec2 size;
  Side side;  // where the box must lie; Inside: anywhere in the canvas (the element leaves no room)
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name where
// it would otherwise dump the struct's bytes.
void PrintTo(const PlaceCase& place, std::ostream* out) { *out << place.name; }

float Left(const Box& b) { return b.x - b.w / 2; }
float Right(const Box& b) { return b.x + b.w / 2; }
float Bottom(const Box& b) { return b.y - b.h / 2; }
float Top(const Box& b) { return b.y + b.h / 2; }

class PlaceTooltipTest : public testing::TestWithParam<PlaceCase> {};

// The size is compared exactly, so a box that is short of room has to be moved and may not be
// shrunk. The side checks are inequalities: a box pushed further than kTipGap from its element
// still passes, one that comes nearer fails.
TEST_P(PlaceTooltipTest, TheBoxLiesBesideItsElementInsideTheCanvas) {
  const PlaceCase& place = GetParam();
  const Box box = PlaceTooltip(place.element, place.size);
  EXPECT_EQ(box.w, place.size.x);
  EXPECT_EQ(box.h, place.size.y);
  EXPECT_GE(Left(box), Left(kTipCanvas));
  EXPECT_LE(Right(box), Right(kTipCanvas));
  EXPECT_GE(Bottom(box), Bottom(kTipCanvas));
  EXPECT_LE(Top(box), Top(kTipCanvas));
  const Box& e = place.element;
  switch (place.side) {
    case Side::Right: EXPECT_GE(Left(box), Right(e) + kTipGap); break;
    case Side::Left: EXPECT_LE(Right(box), Left(e) - kTipGap); break;
    case Side::Above: EXPECT_GE(Bottom(box), Top(e) + kTipGap); break;
    case Side::Below: EXPECT_LE(Top(box), Bottom(e) - kTipGap); break;
    case Side::Inside: break;
  }
}

// The numbers force each side. A bar 1880 wide spans -940 to 940 and leaves 20 units at either
// end, too few for a box of 300; with its centre at y 430 it reaches up to 530, so 100 units fit
// only below it. The badge's top is at -468, and a box 400 high hung from there would end at -868,
// far under the canvas, so it must be raised. The names become parts of test names and must stay
// unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Elements, PlaceTooltipTest,
    testing::Values(PlaceCase{"RightOfARelic", {0, 0, 200, 200}, {300, 100}, Side::Right},
                    PlaceCase{"LeftOfTheLastCardOfAHand", {860, -412, 166, 232}, {300, 100}, Side::Left},
                    PlaceCase{"AboveAWideBar", {0, 0, 1880, 200}, {300, 100}, Side::Above},
                    PlaceCase{"BelowAWideBarAtTheTop", {0, 430, 1880, 200}, {300, 100}, Side::Below},
                    PlaceCase{"RightOfABadgeNearTheBottomAndRaised", {-760, -500, 64, 64}, {520, 400}, Side::Right},
                    PlaceCase{"InsideWhenTheElementFillsTheCanvas", {0, 0, 1920, 1080}, {300, 100}, Side::Inside}),
    [](const testing::TestParamInfo<PlaceCase>& param) { return std::string(param.param.name); });

// The second element spans -950 to 910, which leaves no room for 300 units on either side and
// sends the box above. Its centre is off zero so that centring on the element can be told from
// centring on the canvas.
TEST(TooltipLineUpTest, BesideItsElementTheBoxLinesUpWithItsTopAboveItWithItsMiddle) {
  const Box beside = PlaceTooltip({0, 0, 200, 200}, {300, 100});
  EXPECT_EQ(Top(beside), 100);
  EXPECT_EQ(Left(beside), 100 + kTipGap);
  const Box above = PlaceTooltip({-20, 0, 1860, 200}, {300, 100});
  EXPECT_EQ(above.x, -20);
  EXPECT_EQ(Bottom(above), 100 + kTipGap);
}

// ---- The element a pointer explains ----

// A canvas with a relic (its picture on it), an enemy figure with a badge on it, and an overlay
// that can be shown over the relic.
class TipTreeTest : public testing::Test {
 protected:
  // Child rects count from the parent's centre: the badge at {0, -216} in a figure at {400, 0}
  // lies at {400, -216} on the canvas, the point the tests use. The overlay is added last so that
  // it is drawn over the relic. Moving the root into the screen moves only the owning pointer, so
  // the node pointers kept here stay valid.
  TipTreeTest() {
    auto root = std::make_unique<Node>("Canvas");
    root->rect = {0, 0, 1920, 1080};
    relic = &Panel(*root, "Relic", {-400, 0, 200, 200}, "relic");
    Panel(*relic, "Pic", {0, 0, 180, 180}, nullptr).picture = "怀表";
    figure = &Panel(*root, "Figure", {400, 0, 340, 560}, "figure");
    figure->onPress = [] {};
    badge = &Panel(*figure, "Badge", {0, -216, 60, 60}, "badge");
    Panel(*badge, "Label", {0, 0, 44, 44}, nullptr).text = "毒";
    overlay = &Panel(*root, "Overlay", {-400, 0, 400, 400}, nullptr);
    overlay->shown = false;
    screen = std::make_unique<Screen>(std::move(root));
  }
  // The opaque colour makes the node count as drawn. A null tip leaves node.tip unset, which sends
  // the search on to the parent. The closure keeps the bare pointer, so a tip must outlive the
  // tree, as the literals here do.
  static Node& Panel(Node& parent, const char* name, Rect rect, const char* tip) {
    Node& node = parent.Add(name);
    node.rect = rect;
    node.color = {30, 30, 40, 255};
    if (tip) node.tip = [tip] { return std::string(tip); };
    return node;
  }
  Node* At(Vec2 point) { return TipTarget(screen->Root(), point); }

  std::unique_ptr<Screen> screen;
  Node *relic = nullptr, *figure = nullptr, *badge = nullptr, *overlay = nullptr;
};

// The first two points meet a child without a tip, the picture and the label, and the answer is
// the closest ancestor that has one. At {400, 100} the badge, which ends at y -186, is out of
// reach and the figure itself answers.
TEST_F(TipTreeTest, ThePointerExplainsTheNearestElementWithATipOfWhatItMeets) {
  EXPECT_EQ(At({-400, 0}), relic) << "through its picture";
  EXPECT_EQ(At({400, -216}), badge) << "the badge, not the figure it lies on";
  EXPECT_EQ(At({400, 100}), figure);
  EXPECT_EQ(At({0, 300}), nullptr) << "the bare canvas explains nothing";
}

// The overlay has no tip and neither has its parent, so covering the relic gives no answer instead
// of letting the relic's tip through. With alpha 0 it no longer stops the pointer, though it is
// still shown.
TEST_F(TipTreeTest, WhatIsDrawnOverAnElementHidesItsTipAndWhatIsNotDrawnDoesNot) {
  overlay->shown = true;
  EXPECT_EQ(At({-400, 0}), nullptr);
  overlay->color.a = 0;  // an empty holder of other things
  EXPECT_EQ(At({-400, 0}), relic);
  relic->shown = false;
  EXPECT_EQ(At({-400, 0}), nullptr);
}

// ---- When the box shows ----

TEST(PointerRestTest, TheTipShowsAfterHalfASecondOnOneElementAndStartsAgainOnAnother) {
  // A step onto a new element only starts the count, and its seconds are dropped: 0.3 is ignored,
  // then 0.3 + 0.25 = 0.55 passes the half second. The second element gets exactly 0.5 after its
  // arrival, so the limit itself already shows the tip.
  Node first("First"), second("Second");
  PointerRest rest;
  rest.Step(&first, 0.3);  // the pointer arrives: its rest starts with the next frame
  rest.Step(&first, 0.3);
  EXPECT_EQ(rest.Shown(), nullptr);
  rest.Step(&first, 0.25);
  EXPECT_EQ(rest.Shown(), &first);
  rest.Step(&second, 0.3);
  EXPECT_EQ(rest.Shown(), nullptr);
  rest.Step(&second, 0.5);
  EXPECT_EQ(rest.Shown(), &second);
  rest.Step(nullptr, 0.1);
  EXPECT_EQ(rest.Shown(), nullptr);
  rest.Step(&second, 0.1);
  EXPECT_EQ(rest.Shown(), nullptr) << "leaving forgets the rest";
}

// The real pointer: SDL's mouse and finger events, frames counted on the screen's clock.
class PointerTipTest : public TipTreeTest {
 protected:
  // Canvas points have their origin in the middle and y upwards, SDL's have it at the top left and
  // y downwards: {-400, 0} becomes (560, 540).
  void Mouse(Uint32 type, Vec2 at) {
    SDL_Event event{};
    event.type = type;
    const float x = at.x + 960, y = 540 - at.y;  // logical pixels
    if (type == SDL_MOUSEMOTION) {
      event.motion.x = static_cast<Sint32>(x);
      event.motion.y = static_cast<Sint32>(y);
    } else {
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = static_cast<Sint32>(x);
      event.button.y = static_cast<Sint32>(y);
    }
    input.Handle(event, *screen);
  }
  // SDL gives finger positions as fractions of the window, so {400, -216} becomes about (0.708,
  // 0.7). The ids stay the same across calls so that down, motion and up belong to one finger.
  void Finger(Uint32 type, Vec2 at) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = 7;
    event.tfinger.x = (at.x + 960) / 1920;
    event.tfinger.y = (540 - at.y) / 1080;
    input.Handle(event, *screen);
  }
  // The clock must advance before Refresh, which measures the rest by it; Look then reports the
  // state of this frame.
  const Node* Frame(double seconds) {
    screen->clock.Advance(seconds);
    input.Refresh(*screen);
    return input.Look().explained;
  }
  PointerInput input;
};

TEST_F(PointerTipTest, AMouseRestingOnAnElementShowsItsTipUntilItLeavesOrPresses) {
  Mouse(SDL_MOUSEMOTION, {-400, 0});
  EXPECT_EQ(Frame(0.25), nullptr);
  EXPECT_EQ(Frame(0.25), nullptr);
  EXPECT_EQ(Frame(0.25), relic);
  Mouse(SDL_MOUSEMOTION, {-350, 40});
  EXPECT_EQ(Frame(1.0 / 60), relic) << "moving over the same element keeps it";
  Mouse(SDL_MOUSEBUTTONDOWN, {-350, 40});
  EXPECT_EQ(Frame(1.0), nullptr) << "a held button is a click or a drag";
  Mouse(SDL_MOUSEBUTTONUP, {-350, 40});
  EXPECT_EQ(Frame(0.3), nullptr) << "the rest starts again";
  EXPECT_EQ(Frame(0.3), nullptr);
  EXPECT_EQ(Frame(0.3), relic);
  Mouse(SDL_MOUSEMOTION, {0, 300});
  EXPECT_EQ(Frame(1.0), nullptr);
  Mouse(SDL_MOUSEMOTION, {400, -216});
  Frame(0.1);
  EXPECT_EQ(Frame(0.5), badge);
  // No motion event comes with the leaving, so the last known position is still on the badge; the
  // leave event alone has to end the rest.
  SDL_Event leave{};
  leave.type = SDL_WINDOWEVENT;
  leave.window.event = SDL_WINDOWEVENT_LEAVE;
  input.Handle(leave, *screen);
  EXPECT_EQ(Frame(0.1), nullptr);
}

// After the arriving frame, 0.3 s at triple speed would be 0.9 s of game time and already show the
// tip. It appears only once the unscaled sum reaches 0.55.
TEST_F(PointerTipTest, ATripledGameSpeedDoesNotHurryTheTip) {
  screen->clock.timeScale = 3;
  Mouse(SDL_MOUSEMOTION, {-400, 0});
  Frame(0.1);
  EXPECT_EQ(Frame(0.3), nullptr);
  EXPECT_EQ(Frame(0.25), relic);
}

// The drag from {400, 100} to {400, 200} never leaves the figure, so it is the distance moved that
// ends the long press, not a change of element. Once ended, it stays so for the rest of that
// touch, even back at the starting point.
TEST_F(PointerTipTest, AFingerHeldStillShowsTheTipUntilItMovesAwayOrLifts) {
  Finger(SDL_FINGERDOWN, {400, -216});
  Frame(0.3);
  EXPECT_EQ(Frame(0.3), nullptr);
  EXPECT_EQ(Frame(0.3), badge);
  Finger(SDL_FINGERMOTION, {405, -212});
  EXPECT_EQ(Frame(0.1), badge) << "a finger trembles";
  Finger(SDL_FINGERUP, {405, -212});
  EXPECT_EQ(Frame(0.1), nullptr);

  Finger(SDL_FINGERDOWN, {400, 100});
  Frame(0.1);
  Finger(SDL_FINGERMOTION, {400, 200});  // a drag
  EXPECT_EQ(Frame(1.0), nullptr);
  Finger(SDL_FINGERMOTION, {400, 100});
  EXPECT_EQ(Frame(1.0), nullptr) << "a drag back is no long press";
}

}  // namespace
}  // namespace dw
