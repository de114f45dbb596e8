#pragma once
// Looking at a painted scene from another place: mirrored, and closer in on one part of it, so
// that places painted from one motif are not one view.
#include "app/art/canvas.hpp"

namespace dw::art {

struct View {
  bool mirrored = false;
  float zoom = 1;              // 1: the whole picture; 1.3: a third closer
  float focusX = 0.5f, focusY = 0.5f;  // the part looked at, as fractions of the picture
};

// Resamples `canvas` (bilinear) to what `view` shows.
void Reframe(Canvas& canvas, const View& view);

}  // namespace dw::art
