#include "app/window/message_box.hpp"

#include <SDL.h>

#include <cstdlib>
#include <iostream>
#include <string_view>

namespace dw {

namespace {

// Drivers that draw nowhere: a box would wait unseen for a click that never comes (CI, scripts).
bool DrawsNowhere() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (!driver) return false;
  const std::string_view name = driver;
  return name == "dummy" || name == "offscreen" || name == "evdev";
}

}  // namespace

int ShowStartProblem(const std::string& message, int code) {
  std::cerr << "dreamward: " << message << "\n";
  // Without a display the box cannot open and says so at once; the words above stay.
  if (!DrawsNowhere()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "dreamward", message.c_str(), nullptr);
  return code;
}

}  // namespace dw
