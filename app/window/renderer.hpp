#pragma once
// Draws a screen's node tree; it only reads the nodes.
#include <SDL.h>

#include <vector>

#include "app/window/pictures.hpp"
#include "app/window/text_cache.hpp"
#include "engine/node.hpp"
#include "engine/placement.hpp"

namespace dw {

// What the pointer does to the looks of buttons.
struct PointerLook {
  const Node* hovered = nullptr;
  const Node* pressed = nullptr;
};

class Renderer {
 public:
  Renderer(SDL_Renderer* renderer, TextCache& texts, Pictures& pictures);

  // Draws `root` and every shown node below it in tree order (later on top). `scale` is output
  // pixels per layout unit.
  void Draw(const Node& root, const PointerLook& look, float scale);

 private:
  void DrawNode(const Node& node, const Box& box, float opacity);
  void DrawBackground(const Node& node, const Box& box, Color fill);
  void DrawSlider(const Node& node, const Box& box, float opacity);
  void DrawPolyline(const Node& node, const Box& box, float opacity);
  // False when the clip would be empty.
  bool PushClip(const Box& box);
  void PopClip();

  SDL_Renderer* renderer_;
  TextCache& texts_;
  Pictures& pictures_;
  PointerLook look_;
  float scale_ = 1;
  std::vector<SDL_Rect> clips_;
};

}  // namespace dw
