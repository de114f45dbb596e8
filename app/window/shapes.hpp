#pragma once
// Filled and stroked shapes on the canvas, and the step from layout units (origin at the centre,
// y up) to the renderer's logical pixels (origin top left, y down). Both are 1920x1080.
#include <SDL.h>

#include <vector>

#include "engine/node.hpp"
#include "engine/placement.hpp"

namespace dw {

constexpr int kCanvasWidth = 1920, kCanvasHeight = 1080;

SDL_FRect ToCanvas(const Box& box);
SDL_FPoint ToCanvas(Vec2 point);
Vec2 FromCanvas(float x, float y);

SDL_Color ToSdl(Color color);

// A rectangle with corners rounded by `radius` (0: square).
void FillRoundedRect(SDL_Renderer* renderer, const SDL_FRect& rect, float radius, SDL_Color color);
// Connected segments `width` thick, with round joints.
void StrokePolyline(SDL_Renderer* renderer, const std::vector<SDL_FPoint>& points, float width, SDL_Color color);

}  // namespace dw
