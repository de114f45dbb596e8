#pragma once
// Shapes as signed distances (negative inside, in pixels): one rule gives every edge its
// anti-aliasing and any softness asked for, and a glow is the same distance read further out.
#include <functional>
#include <vector>

namespace dw::art {

struct Point {
  float x = 0, y = 0;
};

struct Bounds {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  Bounds Grown(float by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
};

struct Shape {
  std::function<float(float x, float y)> distance;
  Bounds bounds;
};

Shape Circle(Point centre, float radius);
Shape Ellipse(Point centre, float rx, float ry);
// `angle` in radians, turning the ellipse around its centre.
Shape RotatedEllipse(Point centre, float rx, float ry, float angle);
Shape Ring(Point centre, float radius, float width);
Shape RoundRect(Bounds box, float radius);
Shape Polygon(std::vector<Point> corners);
// A closed smooth outline through `points` (a Catmull-Rom curve, sampled into a polygon).
Shape Blob(const std::vector<Point>& points);
// A line through `points` of `width`, round-ended; with `endWidth` it tapers to that width.
Shape Stroke(const std::vector<Point>& points, float width, float endWidth = -1);
// Samples of a cubic bezier from a through the control points b and c to d.
std::vector<Point> Bezier(Point a, Point b, Point c, Point d, int steps = 24);
// The shape without what `cut` covers.
Shape Minus(Shape shape, Shape cut);
Shape Union(Shape a, Shape b);
Shape Union(std::vector<Shape> parts);
Shape Shifted(Shape shape, float dx, float dy);

}  // namespace dw::art
