#pragma once
// The battle from the keyboard: the number keys play the cards as the hands show them (1 the
// first, 0 the tenth), Tab and Shift+Tab move the aim between the living enemies, Space and Enter
// end the turn. The battle (game/fight/fight_keys.cpp) decides whether a key acts now. Once a key
// is pressed the hand cards show the keys that play them, until the pointer is used again.
#include <SDL.h>

namespace dw {

class DateScreen;
class Screen;

// Acts on a key press when `screen` holds a battle; false for a key that is not one of the battle's.
bool HandleBattleKey(const SDL_KeyboardEvent& key, DateScreen& screen);

// Keeps the mark of the keys' target on its enemy, as enemies fall and come, and the key caps on
// the hand cards, as cards come and go (once a frame).
void ShowBattleKeys(DateScreen& screen);

// The mouse moved or was pressed, or a finger touched: the key caps go.
void PointerInUse(Screen& screen);

}  // namespace dw
