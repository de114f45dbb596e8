#pragma once
// Draws a screen's node tree; it only reads the nodes.
#include <SDL.h>

#include <string_view>
#include <vector>

#include "app/window/pictures.hpp"
#include "app/window/text_cache.hpp"
#include "engine/node.hpp"
#include "engine/placement.hpp"

namespace dw {

// What the pointer does to the looks: of buttons, and the element whose tooltip shows.
struct PointerLook {
  const Node* hovered = nullptr;
  const Node* pressed = nullptr;
  const Node* explained = nullptr;
};

class Renderer {
 public:
  Renderer(SDL_Renderer* renderer, TextCache& texts, Pictures& pictures);

  // Draws `root` and every shown node below it in tree order (later on top), as one frame of the
  // text cache. `scale` is output pixels per layout unit.
  void Draw(const Node& root, const PointerLook& look, float scale);
  // The player's text size: 1 draws the layouts' sizes.
  void SetTextScale(float textScale) { textScale_ = textScale; }

 private:
  // Where an animation puts things: p -> zoom * p + (dx, dy), composed down the tree.
  struct Motion {
    float zoom = 1, dx = 0, dy = 0;
    Box Apply(const Box& box) const { return {zoom * box.x + dx, zoom * box.y + dy, zoom * box.w, zoom * box.h}; }
  };
  // `box` is where the layout puts the node; `motion` what its ancestors' animations do to it.
  void DrawNode(const Node& node, const Box& box, float opacity, const Motion& motion);
  void DrawBackground(std::string_view style, const Box& box, Color fill);
  // A "slider" has a knob to take hold of; a "bar" (a gauge such as a life bar) has none.
  void DrawSlider(const Node& node, const Box& box, float opacity, bool knob);
  void DrawPolyline(const Node& node, const Box& box, float opacity);
  void DrawParticles(const Node& node, const Box& box, float opacity);
  // The box of `element`'s tip beside it, over everything else; nothing when the tip is "".
  void DrawTooltip(const Node& element);
  // False when the clip would be empty.
  bool PushClip(const Box& box);
  void PopClip();

  SDL_Renderer* renderer_;
  TextCache& texts_;
  Pictures& pictures_;
  PointerLook look_;
  float scale_ = 1;
  float textScale_ = 1;
  std::vector<SDL_Rect> clips_;
};

}  // namespace dw
