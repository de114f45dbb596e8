/*
 * Redraws each of a canvas's four channels as seen through a window 1/zoom of its size. Every
 * output pixel is mapped back into the window and blended from four neighbouring source pixels.
 * Mirroring flips only the column looked up, so focusX keeps its meaning.
 */
#include "app/art/reframe.hpp"

#include <algorithm>
#include <cmath>

namespace dw::art {

void Reframe(Canvas& canvas, const View& view) {
  const int w = canvas.Width(), h = canvas.Height();
  if (w < 2 || h < 2 || (!view.mirrored && view.zoom == 1)) return;
  const float zoom = std::max(1.0f, view.zoom);
  const float sw = static_cast<float>(w) / zoom, sh = static_cast<float>(h) / zoom;
  // The window looked at stays inside the picture whatever the focus.
  const float left = std::clamp(view.focusX * static_cast<float>(w) - sw / 2, 0.0f, static_cast<float>(w) - sw);
  const float top = std::clamp(view.focusY * static_cast<float>(h) - sh / 2, 0.0f, static_cast<float>(h) - sh);
  for (int channel = 0; channel < 4; ++channel) {
    const Mask source = canvas.Channel(channel);
    Mask out(w, h);
    for (int y = 0; y < h; ++y) {
      // Pixels are sampled at their centres, hence the two halves: 100 rows at zoom 2 and focus
      // 0.5 give top 25, so row 0 reads 24.75.
      const float sy = std::clamp(top + (static_cast<float>(y) + 0.5f) / zoom - 0.5f, 0.0f, static_cast<float>(h - 1));
      // On the last row sy is h - 1, giving y0 = h - 2 and fy = 1, so y0 + 1 stays inside.
      const int y0 = std::min(static_cast<int>(sy), h - 2);
      const float fy = sy - static_cast<float>(y0);
      for (int x = 0; x < w; ++x) {
        const int tx = view.mirrored ? w - 1 - x : x;
        const float sx = std::clamp(left + (static_cast<float>(tx) + 0.5f) / zoom - 0.5f, 0.0f, static_cast<float>(w - 1));
        const int x0 = std::min(static_cast<int>(sx), w - 2);
        const float fx = sx - static_cast<float>(x0);
        const float upper = source.At(x0, y0) * (1 - fx) + source.At(x0 + 1, y0) * fx;
        const float lower = source.At(x0, y0 + 1) * (1 - fx) + source.At(x0 + 1, y0 + 1) * fx;
        out.At(x, y) = upper * (1 - fy) + lower * fy;
      }
    }
    canvas.SetChannel(channel, out);
  }
}

}  // namespace dw::art
