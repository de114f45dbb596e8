#include "app/window/battle_keys.hpp"

#include "game/screens/game_screen.hpp"

namespace dw {

namespace {

enum class BattleAction { PlayCard, Aim, EndTurn };

// Keys by their place on the keyboard, so that the number row plays cards whatever the layout
// prints on it. A range's keys stand for the numbers 0, 1, ... in order (the card's place).
struct KeyRange {
  SDL_Scancode first, last;
  BattleAction action;
};
constexpr KeyRange kBattleKeys[] = {
    {SDL_SCANCODE_1, SDL_SCANCODE_0, BattleAction::PlayCard},  // 1 to 9, then 0
    {SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_0, BattleAction::PlayCard},
    {SDL_SCANCODE_TAB, SDL_SCANCODE_TAB, BattleAction::Aim},
    {SDL_SCANCODE_SPACE, SDL_SCANCODE_SPACE, BattleAction::EndTurn},
    {SDL_SCANCODE_RETURN, SDL_SCANCODE_RETURN, BattleAction::EndTurn},
    {SDL_SCANCODE_KP_ENTER, SDL_SCANCODE_KP_ENTER, BattleAction::EndTurn},
};

FightCon* Battle(Screen& screen) {
  auto* game = dynamic_cast<GameScreen*>(&screen);
  return game ? &game->FightCon : nullptr;
}

}  // namespace

bool HandleBattleKey(const SDL_KeyboardEvent& key, DateScreen& screen) {
  FightCon* fight = Battle(screen);
  if (!fight) return false;
  const SDL_Scancode code = key.keysym.scancode;
  for (const KeyRange& range : kBattleKeys) {
    if (code < range.first || code > range.last) continue;
    fight->UseKeys(true);
    switch (range.action) {
      case BattleAction::PlayCard: fight->PlayShownCard(static_cast<size_t>(code - range.first)); break;
      case BattleAction::Aim: fight->CycleKeyTarget(key.keysym.mod & KMOD_SHIFT ? -1 : 1); break;
      case BattleAction::EndTurn: fight->EndTurnByKey(); break;
    }
    return true;
  }
  return false;
}

void ShowBattleKeys(DateScreen& screen) {
  if (FightCon* fight = Battle(screen)) fight->ShowKeyMarks();
}

void PointerInUse(Screen& screen) {
  if (FightCon* fight = Battle(screen)) fight->UseKeys(false);
}

}  // namespace dw
