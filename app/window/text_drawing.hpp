#pragma once
// Drawing a text into a box on the canvas.
#include <SDL.h>

#include <string_view>
#include <vector>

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
  float textScale = 1;  // the text size the player chose, 1 for the layouts' own sizes
};

TextAlign ParseAlign(const std::string& align);

// The pixel sizes a text of `fontSize` layout units is tried at, largest first, until one fits its
// box: its size times the player's text scale in output pixels (`scale` per layout unit), then a
// tenth smaller each step, down to 60% of its unscaled size. Once the player asked for larger
// texts none is smaller than 8 px for each 100% of the text scale: at the largest step a text stays
// readable even in a small window, and one still too long for its box is cut short with "…".
std::vector<int> TextPixelSizes(float fontSize, float scale, float textScale);

// Draws `text` in `box`: lines broken to the box's width, placed left, centred or right, centred
// vertically, with a soft shadow for readability. A text too tall for the box is drawn smaller
// (see TextPixelSizes) rather than spilling over its neighbours. `scale` is output pixels per layout unit,
// the size the text is rendered at, so it stays sharp in any window.
void DrawText(SDL_Renderer* renderer, TextCache& cache, std::string_view text, const Box& box, const TextStyle& style,
              float scale);

}  // namespace dw
