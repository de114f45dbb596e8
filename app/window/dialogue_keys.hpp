#pragma once
// The dialogue's backlog from the keyboard and the mouse wheel: L opens and closes it, the wheel
// turned up over a dialogue opens it, and while it is open the wheel scrolls it
// (game/dialogue/dia_log.hpp decides whether it opens now).
#include <SDL.h>

namespace dw {

class DateScreen;

// Acts on a key press when `screen` holds the dialogue panel; false for any other key.
bool HandleDialogueKey(const SDL_KeyboardEvent& key, DateScreen& screen);

// Passes a turn of the wheel to the dialogue's backlog.
void HandleDialogueWheel(const SDL_MouseWheelEvent& wheel, DateScreen& screen);

}  // namespace dw
