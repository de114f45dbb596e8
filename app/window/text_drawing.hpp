#pragma once
// Drawing a text into a box on the canvas.
#include <SDL.h>

#include <string_view>

#include "app/window/text_cache.hpp"
#include "engine/node.hpp"
#include "engine/placement.hpp"

namespace dw {

struct TextStyle {
  float fontSize = 32;  // layout units, at rest
  // How much an animation scales the text and its box just now: the image rendered at rest is
  // stretched, so a text that pops or pulses is not rendered anew each frame.
  float zoom = 1;
  Color color;
  TextAlign align = TextAlign::Center;
};

TextAlign ParseAlign(const std::string& align);

// Draws `text` in `box`: lines broken to the box's width, placed left, centred or right, centred
// vertically, with a soft shadow for readability. A text too tall for the box is drawn smaller
// (down to 60%) rather than spilling over its neighbours. `scale` is output pixels per layout unit,
// the size the text is rendered at, so it stays sharp in any window.
void DrawText(SDL_Renderer* renderer, TextCache& cache, std::string_view text, const Box& box, const TextStyle& style,
              float scale);

}  // namespace dw
