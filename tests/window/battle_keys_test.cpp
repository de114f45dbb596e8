// The battle's keys in the window: which key does what (the battle itself decides whether it acts,
// tests/fight/keys_play_test.cpp).
#include "app/window/battle_keys.hpp"

#include <gtest/gtest.h>

#include "tests/fight/card_fixture.hpp"

namespace dw {
namespace {

class BattleKeysTest : public testing_support::CardFixture {
 protected:
  // Ten cards, five a hand, card i dealing 1 + i damage, on the three enemies.
  void StartWithTenCards() {
    std::vector<XCardDate> cards;
    for (int i = 0; i < 10; ++i) cards.push_back(OneRecord("牌" + std::to_string(i), Hit(1 + i), 0));
    Start(cards, "蠕行者/护工/蠕行者");
    Call("UI.Hide Canvas/DiaPanel");
    // Cards 0 to 4 go left and 5 to 9 right, so the number n plays card n - 1 for n damage: 6
    // plays the right hand's first card and takes an enemy from 20 to 14.
    for (int i = 0; i < 10; ++i) Held("牌" + std::to_string(i), i < 5 ? "Left" : "Right");
  }
  bool Key(SDL_Scancode code, Uint16 mod = KMOD_NONE) {
    // Built by hand and passed straight to the handler, without SDL's event queue.
    SDL_KeyboardEvent key{};
    key.type = SDL_KEYDOWN;
    key.state = SDL_PRESSED;
    key.keysym.scancode = code;
    key.keysym.mod = mod;
    return HandleBattleKey(key, Screen());
  }
};

TEST_F(BattleKeysTest, TheNumberRowAndTheKeypadPlayTheCardsShownFromOneToTen) {
  const std::pair<SDL_Scancode, int> cases[] = {
      {SDL_SCANCODE_1, 1}, {SDL_SCANCODE_5, 5}, {SDL_SCANCODE_6, 6}, {SDL_SCANCODE_0, 10},
      {SDL_SCANCODE_KP_1, 1}, {SDL_SCANCODE_KP_9, 9}, {SDL_SCANCODE_KP_0, 10},
  };
  for (auto [code, damage] : cases) {
    SCOPED_TRACE(SDL_GetScancodeName(code));
    // A new battle for each key keeps the damage from adding up.
    StartWithTenCards();
    EXPECT_TRUE(Key(code));
    EXPECT_EQ(Fight().Enemy[0].Blood, 20 - damage);  // the first living enemy
  }
}

TEST_F(BattleKeysTest, TabAimsShiftTabAimsBackAndSpaceOrEnterEndsTheTurn) {
  StartWithTenCards();
  EXPECT_TRUE(Key(SDL_SCANCODE_TAB));
  EXPECT_EQ(Fight().KeyTarget(), 1);
  // The first step back goes from 1 to 0, the second wraps round to the last enemy, 2; either
  // Shift key counts.
  EXPECT_TRUE(Key(SDL_SCANCODE_TAB, KMOD_LSHIFT));
  EXPECT_TRUE(Key(SDL_SCANCODE_TAB, KMOD_RSHIFT));
  EXPECT_EQ(Fight().KeyTarget(), 2);
  EXPECT_FALSE(Key(SDL_SCANCODE_A));
  EXPECT_FALSE(Key(SDL_SCANCODE_ESCAPE));
  EXPECT_TRUE(Fight().canUseCard);

  for (SDL_Scancode code : {SDL_SCANCODE_SPACE, SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER}) {
    SCOPED_TRACE(SDL_GetScancodeName(code));
    // The key before left canUseCard false, so without a new battle the next one would pass even
    // if it did nothing.
    StartWithTenCards();
    EXPECT_TRUE(Key(code));
    EXPECT_FALSE(Fight().canUseCard);
  }
}

TEST_F(BattleKeysTest, AScreenWithoutABattleTakesNoneOfTheKeys) {
  game_.Open(ScreenId::Title);
  // Key() would pass Screen(); here the current screen, the title, has to get the event, with a
  // key that plays a card in battle.
  SDL_KeyboardEvent key{};
  key.keysym.scancode = SDL_SCANCODE_1;
  EXPECT_FALSE(HandleBattleKey(key, *game_.Current()));
}

}  // namespace
}  // namespace dw
