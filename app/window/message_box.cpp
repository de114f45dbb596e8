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

int ShowStartProblem(const std::string& message, const std::string& box, int code) {
  std::cerr << "dreamward: " << message << "\n";
  // Without a display the box cannot open and says so at once; the words above stay.
  if (DrawsNowhere()) return code;
  const SDL_MessageBoxButtonData button{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0,
                                        "知道了"};
  const SDL_MessageBoxData data{SDL_MESSAGEBOX_ERROR, nullptr, "梦境守望", box.c_str(), 1, &button, nullptr};
  int pressed = 0;
  SDL_ShowMessageBox(&data, &pressed);
  return code;
}

}  // namespace dw
