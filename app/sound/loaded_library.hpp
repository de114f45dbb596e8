#pragma once
// Libraries opened while the game runs instead of at its start: until the game needs one, neither it
// nor the libraries it brings along cost anything (SDL_mixer's chain, FluidSynth with GLib, JACK and
// PulseAudio, takes longer to load than the game takes to show its first frame).
#include <SDL.h>

namespace dw {

// Opens the library `file` (its Linux soname), or nullptr when it is not installed. It stays loaded
// until the process ends: GLib and its kind cannot be unloaded safely.
inline void* OpenLibrary(const char* file) { return SDL_LoadObject(file); }

// Points `function` at the library's function `name`; false when the library lacks it.
template <class Function>
bool FindFunction(void* library, const char* name, Function*& function) {
  function = reinterpret_cast<Function*>(SDL_LoadFunction(library, name));
  return function != nullptr;
}

}  // namespace dw
