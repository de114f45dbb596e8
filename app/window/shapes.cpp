#include "app/window/shapes.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dw {

SDL_FRect ToCanvas(const Box& box) {
  return {kCanvasWidth / 2.0f + box.x - box.w / 2, kCanvasHeight / 2.0f - box.y - box.h / 2, box.w, box.h};
}

SDL_FPoint ToCanvas(Vec2 point) { return {kCanvasWidth / 2.0f + point.x, kCanvasHeight / 2.0f - point.y}; }

Vec2 FromCanvas(float x, float y) { return {x - kCanvasWidth / 2.0f, kCanvasHeight / 2.0f - y}; }

SDL_Color ToSdl(Color color) { return {color.r, color.g, color.b, color.a}; }

void FillRoundedRect(SDL_Renderer* renderer, const SDL_FRect& rect, float radius, SDL_Color color) {
  radius = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) / 2);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);  // geometry without a texture blends by it too
  if (radius < 1) {
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer, &rect);
    return;
  }
  // A fan around the centre through each corner's arc.
  constexpr int kArcSteps = 8;
  std::vector<SDL_Vertex> vertices;
  vertices.push_back({{rect.x + rect.w / 2, rect.y + rect.h / 2}, color, {0, 0}});
  const SDL_FPoint centres[4] = {{rect.x + rect.w - radius, rect.y + radius},
                                 {rect.x + radius, rect.y + radius},
                                 {rect.x + radius, rect.y + rect.h - radius},
                                 {rect.x + rect.w - radius, rect.y + rect.h - radius}};
  for (int corner = 0; corner < 4; ++corner)
    for (int step = 0; step <= kArcSteps; ++step) {
      const float angle = (static_cast<float>(corner) + static_cast<float>(step) / kArcSteps) * std::numbers::pi_v<float> / 2;
      vertices.push_back({{centres[corner].x + radius * std::cos(angle), centres[corner].y - radius * std::sin(angle)}, color, {0, 0}});
    }
  std::vector<int> indices;
  const int rim = static_cast<int>(vertices.size()) - 1;
  for (int i = 0; i < rim; ++i) indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % rim});
  SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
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
