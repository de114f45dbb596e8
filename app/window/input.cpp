#include "app/window/input.hpp"

#include "app/window/shapes.hpp"
#include "engine/placement.hpp"

namespace dw {

bool PointerInput::Handle(const SDL_Event& event, Screen& screen) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as finger events; SDL's mouse copies of them are left out.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return true;
      mouse_ = FromCanvas(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      if (event.type == SDL_MOUSEBUTTONDOWN && holder_ == Source::None) Down(screen, Source::Mouse, *mouse_);
      if (event.type == SDL_MOUSEBUTTONUP && holder_ == Source::Mouse) Up(screen, *mouse_);
      return true;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
      mouse_ = FromCanvas(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      if (holder_ == Source::Mouse) Move(screen, *mouse_);
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;  // touch copies of the mouse, likewise
      return HandleFinger(event, screen);
    case SDL_WINDOWEVENT:
      if (event.window.event != SDL_WINDOWEVENT_LEAVE) return false;
      mouse_.reset();
      hovered_ = nullptr;
      return true;
    default:
      return false;
  }
}

bool PointerInput::HandleFinger(const SDL_Event& event, Screen& screen) {
  // SDL gives finger positions from 0 to 1 across the letterboxed canvas.
  const Vec2 point = FromCanvas(event.tfinger.x * kCanvasWidth, event.tfinger.y * kCanvasHeight);
  if (event.type == SDL_FINGERDOWN) {
    mouse_.reset();  // a touch screen has no hover
    if (holder_ == Source::None) {
      finger_ = event.tfinger.fingerId;
      Down(screen, Source::Finger, point);
    }
  } else if (holder_ == Source::Finger && event.tfinger.fingerId == finger_) {  // other fingers are ignored
    if (event.type == SDL_FINGERMOTION) Move(screen, point);
    else Up(screen, point);
  }
  return true;
}

void PointerInput::Refresh(Screen& screen) {
  Holding(screen);
  hovered_ = mouse_ ? PointerTarget(screen.Root(), *mouse_) : nullptr;
}

bool PointerInput::Holding(Screen& screen) {
  if (pressed_ && !InTree(screen.Root(), pressed_)) pressed_ = nullptr;
  return pressed_ != nullptr;
}

void PointerInput::Down(Screen& screen, Source source, Vec2 point) {
  holder_ = source;
  pressed_ = PointerTarget(screen.Root(), point);
  if (!pressed_) return;
  if (source == Source::Mouse) SDL_CaptureMouse(SDL_TRUE);  // a drag may leave the window
  std::string error;  // a press on a node the game has just hidden does nothing
  screen.Press(*pressed_, error);
}

void PointerInput::Move(Screen& screen, Vec2 point) {
  if (!Holding(screen)) return;
  if (auto drag = pressed_->onDrag) drag(point);  // a copy: the handler may remove its own node
}

void PointerInput::Up(Screen& screen, Vec2 point) {
  const Source source = std::exchange(holder_, Source::None);
  if (source == Source::Mouse) SDL_CaptureMouse(SDL_FALSE);
  if (!Holding(screen)) return;
  Node* node = std::exchange(pressed_, nullptr);
  std::string error;
  screen.Release(*node, error);
  // A click needs the release over the node that was pressed, and the node still there.
  if (InTree(screen.Root(), node) && PointerTarget(screen.Root(), point) == node && (node->onClick || !node->binding.empty()))
    screen.Click(*node, error);
}

}  // namespace dw
