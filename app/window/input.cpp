#include "app/window/input.hpp"

#include <cmath>

#include "app/window/battle_keys.hpp"
#include "app/window/shapes.hpp"
#include "engine/placement.hpp"

namespace dw {

namespace {

// How far a holding finger may stray, in layout units, and still hold still for a tooltip.
constexpr float kHoldStill = 16;

// The display state of the node the mouse rests on (a layout animates a hand card's lift by it).
constexpr const char* kHoverState = "isHover";

}  // namespace

bool PointerInput::Handle(const SDL_Event& event, Screen& screen) {
  const bool fromMouse = (event.type == SDL_MOUSEMOTION && event.motion.which != SDL_TOUCH_MOUSEID) ||
                         (event.type == SDL_MOUSEBUTTONDOWN && event.button.which != SDL_TOUCH_MOUSEID);
  if (fromMouse || event.type == SDL_FINGERDOWN) PointerInUse(screen);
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
  // One search of the tree a frame serves both the hover look and the tooltip.
  Node* under = mouse_ ? NodeAt(screen.Root(), *mouse_) : nullptr;
  hovered_ = PressTaker(under);
  // Only a mouse with no button held lifts what it rests on: a finger has no hover.
  Lift(screen, holder_ == Source::None ? hovered_ : nullptr);
  // In the player's time: the game speed hurries the screen's clock, not the tooltip.
  const float speed = screen.clock.timeScale;
  rest_.Step(RestingOn(screen, under), speed > 0 ? screen.clock.FrameTime() / speed : 0);
}

Node* PointerInput::RestingOn(Screen& screen, Node* underMouse) const {
  if (holder_ == Source::Finger) return moved_ ? nullptr : TipTarget(screen.Root(), down_);
  if (holder_ == Source::Mouse) return nullptr;  // a click or a drag is under way
  return TipOf(underMouse);
}

void PointerInput::Lift(Screen& screen, Node* node) {
  if (lifted_ && !InTree(screen.Root(), lifted_)) lifted_ = nullptr;  // gone, with its screen or its card
  if (node == lifted_) return;
  // Only a node still lifted comes down: a node made since in the place of one gone is not.
  if (lifted_) {
    const auto on = lifted_->states.find(kHoverState);
    if (on != lifted_->states.end() && on->second) lifted_->SetState(kHoverState, false);
  }
  lifted_ = node;
  if (lifted_) lifted_->SetState(kHoverState, true);
}

bool PointerInput::Holding(Screen& screen) {
  if (pressed_ && !InTree(screen.Root(), pressed_)) pressed_ = nullptr;
  return pressed_ != nullptr;
}

void PointerInput::Down(Screen& screen, Source source, Vec2 point) {
  holder_ = source;
  down_ = point;
  moved_ = false;
  pressed_ = PointerTarget(screen.Root(), point);
  if (!pressed_) return;
  if (source == Source::Mouse) SDL_CaptureMouse(SDL_TRUE);  // a drag may leave the window
  std::string error;  // a press on a node the game has just hidden does nothing
  screen.Press(*pressed_, error);
}

void PointerInput::Move(Screen& screen, Vec2 point) {
  if (std::hypot(point.x - down_.x, point.y - down_.y) > kHoldStill) moved_ = true;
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

void MoveMouseTo(Vec2 point) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  const SDL_FPoint at = ToCanvas(point);
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  // Without a window id SDL keeps the position as given: logical pixels, as a real move arrives.
  event.motion.windowID = 0;
  event.motion.x = static_cast<Sint32>(std::lround(at.x));
  event.motion.y = static_cast<Sint32>(std::lround(at.y));
  SDL_PushEvent(&event);
}

}  // namespace dw
