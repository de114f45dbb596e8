#pragma once

namespace dw {

// A point in layout units (or any pair of floats the records store).
struct Vec2 {
  float x = 0;
  float y = 0;
  template <class S, class V> static void Fields(S& s, V& v) { v("x", s.x); v("y", s.y); }
  bool operator==(const Vec2&) const = default;
};

}  // namespace dw
