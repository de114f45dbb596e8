// The hand under the mouse and the keys: the card the mouse rests on rises and grows over its
// neighbours and comes down when the mouse leaves it or takes hold of it (a finger lifts nothing);
// once a battle key is pressed the cards show the number keys that play them, until the pointer
// is used again.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "app/window/battle_keys.hpp"
#include "app/window/input.hpp"
#include "app/window/shapes.hpp"
#include "engine/tween.hpp"
#include "tests/fight/card_fixture.hpp"

namespace dw {
namespace {

class HandPointerTest : public testing_support::CardFixture {
 protected:
  // Ten cards, five a hand, card i dealing 1 + i damage, on the middle enemy alone.
  void StartWithTenCards() {
    std::vector<XCardDate> cards;
    for (int i = 0; i < 10; ++i) cards.push_back(OneRecord("牌" + std::to_string(i), Hit(1 + i), 0));
    Start(cards);
    Call("UI.Hide Canvas/DiaPanel");
    Fight().TeachPanel->shown = false;  // the keys act only on the battle seen whole
    for (int i = 0; i < 10; ++i) Held("牌" + std::to_string(i), i < 5 ? "Left" : "Right");
    Frame(1);  // the screen's change of scene is over: nothing lies over the hands
  }
  Node& CardNode(const std::string& side, size_t index) { return Fight().Hand(side).at(index)->node; }

  // Pointer events at a layout point, as SDL gives them: in logical pixels, y down.
  void MouseTo(Vec2 at) {
    const SDL_FPoint pixel = ToCanvas(at);
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = static_cast<Sint32>(pixel.x);
    event.motion.y = static_cast<Sint32>(pixel.y);
    pointer.Handle(event, Screen());
  }
  void MouseButton(Uint32 type, Vec2 at) {
    const SDL_FPoint pixel = ToCanvas(at);
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = static_cast<Sint32>(pixel.x);
    event.button.y = static_cast<Sint32>(pixel.y);
    pointer.Handle(event, Screen());
  }
  void FingerDown(Vec2 at) {
    const SDL_FPoint pixel = ToCanvas(at);
    SDL_Event event{};
    event.type = SDL_FINGERDOWN;
    event.tfinger.touchId = 1;
    event.tfinger.x = pixel.x / kCanvasWidth;
    event.tfinger.y = pixel.y / kCanvasHeight;
    pointer.Handle(event, Screen());
  }
  bool Key(SDL_Scancode code) {
    SDL_KeyboardEvent key{};
    key.type = SDL_KEYDOWN;
    key.state = SDL_PRESSED;
    key.keysym.scancode = code;
    return HandleBattleKey(key, Screen());
  }
  // Frames as the window runs them: the game's, then the pointer's and the battle's marks.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Frame(1.0 / 60);
      pointer.Refresh(Screen());
      ShowBattleKeys(Screen());
    }
  }
  static Vec2 Centre(const Node& node) {
    const Box box = PlaceNode(node);
    return {box.x, box.y};
  }
  static const Node* Cap(const Node& card) { return card.Find("Key"); }
  static std::string CapText(const Node& card) {
    const Node* cap = Cap(card);
    if (!cap) return "<no cap>";
    return cap->shown ? cap->Find("Text")->text : "<hidden>";
  }

  PointerInput pointer;
};

TEST_F(HandPointerTest, TheCardUnderTheMouseRisesAndGrowsOverItsNeighboursAndComesDownWhenLeft) {
  StartWithTenCards();
  Node& card = CardNode("Left", 2);
  Node& neighbour = CardNode("Left", 3);
  const Box before = PlaceNode(card);
  MouseTo(Centre(card));
  Frames(3);
  const TweenPose rising = PoseOf(card.tween);
  EXPECT_GT(rising.dy, 0);
  Frames(30);
  const TweenPose lifted = PoseOf(card.tween);
  EXPECT_GT(lifted.dy, rising.dy) << "it rises smoothly, not at once";
  EXPECT_GT(lifted.zoom, 1.2f);
  EXPECT_TRUE(Raised(card)) << "drawn over its neighbours";
  EXPECT_FALSE(Raised(neighbour));
  EXPECT_EQ(PoseOf(neighbour.tween).dy, 0);
  EXPECT_EQ(PlaceNode(card), before) << "where it lies and is pressed stays as it was";

  MouseTo({0, 300});  // over the field
  Frames(3);
  const TweenPose settling = PoseOf(card.tween);
  EXPECT_GT(settling.dy, 0);
  EXPECT_LT(settling.dy, lifted.dy) << "it comes down from where it was";
  Frames(30);
  EXPECT_EQ(PoseOf(card.tween).dy, 0);
  EXPECT_EQ(PoseOf(card.tween).zoom, 1);
  EXPECT_FALSE(Raised(card));
}

TEST_F(HandPointerTest, MovingAlongTheHandLiftsOneCardAtATimeAndAPressSetsItDown) {
  StartWithTenCards();
  Node& first = CardNode("Right", 0);
  Node& second = CardNode("Right", 1);
  MouseTo(Centre(first));
  Frames(5);
  MouseTo(Centre(second));
  Frames(30);
  EXPECT_EQ(PoseOf(first.tween).dy, 0);
  EXPECT_GT(PoseOf(second.tween).dy, 0);

  MouseButton(SDL_MOUSEBUTTONDOWN, Centre(second));
  Frames(30);
  EXPECT_EQ(PoseOf(second.tween).dy, 0) << "a held card follows the pointer as before";
  EXPECT_TRUE(Fight().CardDes->shown) << "and shows its detail as before";
  MouseButton(SDL_MOUSEBUTTONUP, Centre(second));
  Frames(30);
  EXPECT_EQ(Fight().Hand("Right").at(1), second.Get<Card>()) << "released in its hand, it stays there";
  EXPECT_GT(PoseOf(second.tween).dy, 0) << "and rises again under the resting mouse";
}

TEST_F(HandPointerTest, OnlyACardStillLiftedIsSetDownWhenTheMouseLeaves) {
  // As a card made in the place of one played from under the mouse: it was never lifted, and must
  // not be set down from a lift it never had.
  StartWithTenCards();
  Node& card = CardNode("Left", 0);
  MouseTo(Centre(card));
  Frames(30);
  card.SetState("isHover", false);
  Frames(30);
  ASSERT_EQ(PoseOf(card.tween).dy, 0);
  MouseTo({0, 300});
  Frames(2);
  EXPECT_EQ(PoseOf(card.tween).dy, 0) << "no jump up to come down again";
}

TEST_F(HandPointerTest, AFingerLiftsNothing) {
  StartWithTenCards();
  Node& card = CardNode("Left", 0);
  FingerDown(Centre(card));
  Frames(30);
  EXPECT_EQ(PoseOf(card.tween).dy, 0);
}

TEST_F(HandPointerTest, AfterAKeyTheCardsShowTheKeysThatPlayThemUntilThePointerMoves) {
  StartWithTenCards();
  Frames(1);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(CapText(CardNode("Left", i)), "<hidden>");
  EXPECT_TRUE(Key(SDL_SCANCODE_TAB));
  Frames(1);
  const char* expected[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
  for (size_t n = 0; n < 10; ++n) EXPECT_EQ(CapText(CardNode(n < 5 ? "Left" : "Right", n % 5)), expected[n]) << n;
  MouseTo({0, 300});
  Frames(1);
  for (size_t n = 0; n < 10; ++n) EXPECT_EQ(CapText(CardNode(n < 5 ? "Left" : "Right", n % 5)), "<hidden>") << n;

  EXPECT_TRUE(Key(SDL_SCANCODE_SPACE));
  Frames(1);
  EXPECT_EQ(CapText(CardNode("Left", 0)), "1");
  FingerDown({0, 300});
  Frames(1);
  EXPECT_EQ(CapText(CardNode("Left", 0)), "<hidden>") << "a touch puts them away too";
}

// The key a cap names, on the number row.
SDL_Scancode KeyOf(const std::string& cap) { return cap == "0" ? SDL_SCANCODE_0 : static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (cap[0] - '1')); }

TEST_F(HandPointerTest, EachCapNamesTheKeyThatPlaysItsCardWithHiddenCardsLeftOut) {
  // Card n of the keys' order deals its own damage: the key its cap names must play that card.
  for (size_t n = 0; n < 9; ++n) {
    SCOPED_TRACE(n);
    StartWithTenCards();
    CardNode("Left", 1).shown = false;  // a card not shown has no key: the ones after it move up
    EXPECT_TRUE(Key(SDL_SCANCODE_TAB));  // the aim stays on the only enemy
    Frames(1);
    std::vector<Card*> keyed;
    for (const char* side : {"Left", "Right"})
      for (Card* card : Fight().Hand(side))
        if (card->node.shown) keyed.push_back(card);
    ASSERT_EQ(keyed.size(), 9u);
    EXPECT_EQ(CapText(CardNode("Left", 1)), "<hidden>");
    Card& card = *keyed[n];
    const std::string cap = CapText(card.node);
    ASSERT_NE(cap, "<hidden>");
    const int damage = card.card.Date.at(0).DamDate.Dam;
    EXPECT_TRUE(Key(KeyOf(cap)));
    EXPECT_EQ(Fight().Enemy[1].Blood, 40 - damage) << "key " << cap;
  }
}

}  // namespace
}  // namespace dw
