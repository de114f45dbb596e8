#include "app/window/dialogue_keys.hpp"

#include "game/screens/game_screen.hpp"

namespace dw {

namespace {

constexpr SDL_Scancode kLogKey = SDL_SCANCODE_L;  // by its place, whatever the layout prints on it

// The backlog of the dialogue on show; nullptr without one.
DiaLog* LogOf(DateScreen& screen) {
  auto* game = dynamic_cast<GameScreen*>(&screen);
  return game && game->Dia.Panel && game->Dia.Panel->Active() ? &game->Dia.Log : nullptr;
}

}  // namespace

bool HandleDialogueKey(const SDL_KeyboardEvent& key, DateScreen& screen) {
  DiaLog* log = LogOf(screen);
  if (!log || key.keysym.scancode != kLogKey) return false;
  log->Toggle();
  return true;
}

void HandleDialogueWheel(const SDL_MouseWheelEvent& wheel, DateScreen& screen) {
  if (DiaLog* log = LogOf(screen)) {
    const float notches = wheel.preciseY * (wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
    log->Wheel(notches);
  }
}

}  // namespace dw
