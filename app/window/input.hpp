#pragma once
// The player's pointer: mouse and touch become press, drag and release on the node a press at that
// point reaches (engine/placement.hpp), and a click on it when released over the same node.
#include <SDL.h>

#include <optional>

#include "engine/screen.hpp"

namespace dw {

class PointerInput {
 public:
  // Acts on a mouse or finger event; false for any other. SDL has already mapped their positions
  // onto the renderer's logical size, letterbox included: mouse positions in logical pixels,
  // finger positions from 0 to 1 across it.
  bool Handle(const SDL_Event& event, Screen& screen);
  // Forgets a held node that is gone (a played card, a switched screen) and finds the node under
  // the mouse anew, since the nodes move under a resting pointer.
  void Refresh(Screen& screen);

  const Node* Hovered() const { return hovered_; }
  const Node* Pressed() const { return pressed_; }

 private:
  enum class Source { None, Mouse, Finger };
  bool HandleFinger(const SDL_Event& event, Screen& screen);
  void Down(Screen& screen, Source source, Vec2 point);
  void Move(Screen& screen, Vec2 point);
  void Up(Screen& screen, Vec2 point);
  bool Holding(Screen& screen);

  Source holder_ = Source::None;
  SDL_FingerID finger_ = 0;       // the touch that holds the press
  Node* pressed_ = nullptr;       // the node it holds, if any
  Node* hovered_ = nullptr;
  std::optional<Vec2> mouse_;     // where the mouse rests, for the hover look
};

}  // namespace dw
