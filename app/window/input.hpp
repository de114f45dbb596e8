#pragma once
// The player's pointer: mouse and touch become press, drag and release on the node a press at that
// point reaches (engine/placement.hpp), and a click on it when released over the same node. A
// mouse resting on an element, or a finger holding it still, shows its tooltip (tooltip.hpp). The
// node a mouse with no button held is over has its display state "isHover" on, so that a layout
// can animate it (a hand card lifts). Moving or pressing the mouse, or a touch, puts the battle's
// key caps away (battle_keys.hpp).
#include <SDL.h>

#include <optional>

#include "app/window/renderer.hpp"
#include "app/window/tooltip.hpp"
#include "engine/screen.hpp"

namespace dw {

class PointerInput {
 public:
  // Acts on a mouse or finger event; false for any other. SDL has already mapped their positions
  // onto the renderer's logical size, letterbox included: mouse positions in logical pixels,
  // finger positions from 0 to 1 across it.
  bool Handle(const SDL_Event& event, Screen& screen);
  // Forgets a held node that is gone (a played card, a switched screen) and finds the node under
  // the mouse anew, since the nodes move under a resting pointer; the pointer's rest counts the
  // frame that has just passed on the screen's clock, at the game speed of 1.
  void Refresh(Screen& screen);

  // What the pointer does to the looks of the screen this frame.
  PointerLook Look() const { return {hovered_, pressed_, rest_.Shown()}; }

 private:
  enum class Source { None, Mouse, Finger };
  bool HandleFinger(const SDL_Event& event, Screen& screen);
  void Down(Screen& screen, Source source, Vec2 point);
  void Move(Screen& screen, Vec2 point);
  void Up(Screen& screen, Vec2 point);
  bool Holding(Screen& screen);
  // Turns "isHover" off on the node that had it and on on `node` (nullptr: none).
  void Lift(Screen& screen, Node* node);
  // The element the pointer rests on: the mouse's while no button is held (`underMouse` is the
  // node under it), a holding finger's until it moves away from where it came down.
  Node* RestingOn(Screen& screen, Node* underMouse) const;

  Source holder_ = Source::None;
  SDL_FingerID finger_ = 0;       // the touch that holds the press
  Node* pressed_ = nullptr;       // the node it holds, if any
  Node* hovered_ = nullptr;
  Node* lifted_ = nullptr;        // the node whose "isHover" is on
  std::optional<Vec2> mouse_;     // where the mouse rests, for the hover look
  Vec2 down_;                     // where the press came down
  bool moved_ = false;            // the press has left that point since
  PointerRest rest_;
};

// Moves the mouse over `point` (layout units) as far as the window can tell: the next events bring
// it there, so its tooltip shows once it has rested (the driver's "hover"). Without a window it
// does nothing.
void MoveMouseTo(Vec2 point);

}  // namespace dw
