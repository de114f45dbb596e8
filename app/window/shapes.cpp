#include "app/window/shapes.hpp"

#include <algorithm>
#include <cmath>

namespace dw {

SDL_FRect ToCanvas(const Box& box) {
  return {kCanvasWidth / 2.0f + box.x - box.w / 2, kCanvasHeight / 2.0f - box.y - box.h / 2, box.w, box.h};
}

SDL_FPoint ToCanvas(Vec2 point) { return {kCanvasWidth / 2.0f + point.x, kCanvasHeight / 2.0f - point.y}; }

Vec2 FromCanvas(float x, float y) { return {x - kCanvasWidth / 2.0f, kCanvasHeight / 2.0f - y}; }

SDL_Color ToSdl(Color color) { return {color.r, color.g, color.b, color.a}; }

namespace {

// The first pixel whose centre lies at or past `edge` (output pixels).
int PixelAt(float edge) { return static_cast<int>(std::ceil(edge - 0.5f)); }

// Output pixels [left, right) x [top, bottom) as a rectangle in the renderer's logical units. SDL's
// software renderer cuts scaled positions and sizes to whole pixels, renderers that sample pixel
// centres do not; a quarter pixel past the first edge and an eighth past the size make both cover
// exactly these pixels, so rectangles side by side neither overlap nor leave a gap.
SDL_FRect FromOutput(int left, int top, int right, int bottom, float sx, float sy) {
  return {(static_cast<float>(left) + 0.25f) / sx, (static_cast<float>(top) + 0.25f) / sy,
          (static_cast<float>(right - left) + 0.125f) / sx, (static_cast<float>(bottom - top) + 0.125f) / sy};
}

}  // namespace

void FillRoundedRect(SDL_Renderer* renderer, const SDL_FRect& rect, float radius, SDL_Color color) {
  radius = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) / 2);
  // An opaque colour need not blend, which SDL's software renderer does far faster.
  SDL_SetRenderDrawBlendMode(renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
  if (radius < 1) {
    SDL_RenderFillRectF(renderer, &rect);
    return;
  }
  // In output pixels, each row of the rounded ends is a rectangle and the rows between them one:
  // plain rectangles fill far faster than triangles in a software renderer, and rows never overlap,
  // so a translucent colour blends once everywhere.
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer, &sx, &sy);
  const float left = rect.x * sx, right = (rect.x + rect.w) * sx, top = rect.y * sy, bottom = (rect.y + rect.h) * sy;
  const float rx = radius * sx, ry = radius * sy;
  std::vector<SDL_FRect> spans;
  const int first = PixelAt(top), end = PixelAt(bottom);
  int spanTop = first, spanLeft = 0, spanRight = 0;
  for (int y = first; y <= end; ++y) {
    int from = 0, to = 0;  // the row's pixels; the row at `end` only closes the last span
    if (y < end) {
      const float centre = static_cast<float>(y) + 0.5f;
      const float into = std::max({top + ry - centre, centre - (bottom - ry), 0.0f}) / ry;  // how far into a rounded end
      const float inset = rx * (1 - std::sqrt(std::max(0.0f, 1 - into * into)));
      from = PixelAt(left + inset);
      to = PixelAt(right - inset);
    }
    if (y == first) {
      spanLeft = from;
      spanRight = to;
    } else if (y == end || from != spanLeft || to != spanRight) {
      if (spanRight > spanLeft) spans.push_back(FromOutput(spanLeft, spanTop, spanRight, y, sx, sy));
      spanTop = y;
      spanLeft = from;
      spanRight = to;
    }
  }
  SDL_RenderFillRectsF(renderer, spans.data(), static_cast<int>(spans.size()));
}

void StrokePolyline(SDL_Renderer* renderer, const std::vector<SDL_FPoint>& points, float width, SDL_Color color) {
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const SDL_FPoint a = points[i], b = points[i + 1];
    const float length = std::hypot(b.x - a.x, b.y - a.y);
    if (length <= 0) continue;
    const float nx = -(b.y - a.y) / length * width / 2, ny = (b.x - a.x) / length * width / 2;
    const int base = static_cast<int>(vertices.size());
    for (SDL_FPoint corner : {SDL_FPoint{a.x + nx, a.y + ny}, SDL_FPoint{a.x - nx, a.y - ny},
                              SDL_FPoint{b.x - nx, b.y - ny}, SDL_FPoint{b.x + nx, b.y + ny}})
      vertices.push_back({corner, color, {0, 0}});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  if (!vertices.empty())
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
  for (size_t i = 1; i + 1 < points.size(); ++i)
    FillRoundedRect(renderer, {points[i].x - width / 2, points[i].y - width / 2, width, width}, width / 2, color);
}

}  // namespace dw
