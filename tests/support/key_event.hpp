#pragma once
// A key press as the window receives it, for the tests of the window's keys.
#include <SDL.h>

namespace dw::testing_support {

inline SDL_KeyboardEvent KeyDown(SDL_Scancode code, Uint16 mod = KMOD_NONE) {
  SDL_KeyboardEvent key{};
  key.type = SDL_KEYDOWN;
  key.state = SDL_PRESSED;
  key.keysym.scancode = code;
  key.keysym.mod = mod;
  return key;
}

}  // namespace dw::testing_support
