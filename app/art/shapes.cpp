/*
 * Builds each shape as a distance function paired with a box around its outline. The functions
 * capture their data by value, so a Shape stays usable after the points or shapes it was made from
 * are gone. Simple shapes compute their distance directly, Blob goes through Polygon, and Minus,
 * Union and Shifted wrap the functions of other shapes. The boxes hold the outline only, so
 * whoever reads the distance further out, as for a glow, has to grow them first.
 */
#include "app/art/shapes.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace dw::art {

namespace {

// Without std::hypot's care for overflow: the canvases are a few thousand pixels at most.
float Length(float x, float y) { return std::sqrt(x * x + y * y); }

// The box starts inside out, so the first point sets all four sides. Without points it stays
// inside out, with x0 above x1.
Bounds Around(const std::vector<Point>& points, float margin) {
  Bounds b{1e9f, 1e9f, -1e9f, -1e9f};
  for (Point p : points) b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
  return b.Grown(margin);
}

}  // namespace

Shape Circle(Point c, float radius) {
  return {[=](float x, float y) { return Length(x - c.x, y - c.y) - radius; },
          {c.x - radius, c.y - radius, c.x + radius, c.y + radius}};
}

Shape Ellipse(Point c, float rx, float ry) { return RotatedEllipse(c, rx, ry, 0); }

// An estimate that is exact on the outline and drifts away from it. With rx 10, ry 5 and no angle,
// a point 20 to the right of the centre has u = 2, k = 2 and gradient 0.1, which gives (2 - 1) /
// 0.1 = 10 pixels.
Shape RotatedEllipse(Point c, float rx, float ry, float angle) {
  // Keeps the divisions by the radii below finite, so even a flat ellipse is one pixel thick.
  rx = std::max(rx, 0.5f);
  ry = std::max(ry, 0.5f);
  // The larger radius on both axes makes a box that holds the ellipse at any angle, if loosely.
  const float cs = std::cos(angle), sn = std::sin(angle), reach = std::max(rx, ry);
  return {[=](float x, float y) {
            const float dx = x - c.x, dy = y - c.y;
            // Turns the point back by `angle`, so that the ellipse's own axes lie along u and v.
            const float u = (dx * cs + dy * sn) / rx, v = (-dx * sn + dy * cs) / ry;
            const float k = Length(u, v);
            // The distance in units of the radii, brought back to pixels by the gradient's length.
            const float gradient = Length(u / rx, v / ry) / std::max(k, 1e-4f);
            return (k - 1) / std::max(gradient, 1e-4f);
          },
          {c.x - reach, c.y - reach, c.x + reach, c.y + reach}};
}

// `radius` runs to the middle of the band: radius 10 and width 4 cover 8 to 12 pixels from the
// centre.
Shape Ring(Point c, float radius, float width) {
  const float outer = radius + width / 2;
  return {[=](float x, float y) { return std::abs(Length(x - c.x, y - c.y) - radius) - width / 2; },
          {c.x - outer, c.y - outer, c.x + outer, c.y + outer}};
}

Shape RoundRect(Bounds box, float radius) {
  const float cx = (box.x0 + box.x1) / 2, cy = (box.y0 + box.y1) / 2;
  // Half the sides of an inner box, shrunk by the radius, which is added back as a distance. These
  // stay at or above zero only while the radius is at most half the shorter side.
  const float hx = (box.x1 - box.x0) / 2 - radius, hy = (box.y1 - box.y0) / 2 - radius;
  return {[=](float x, float y) {
            const float qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
            // The first term measures outside the inner box, the second inside it. For a 20 by 10
            // box with radius 2, the centre has qx = -8 and qy = -3, so 0 - 3 - 2 = -5, the way to
            // the nearest side.
            return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
          },
          box};
}

Shape Polygon(std::vector<Point> v) {
  // Taken before `v` is moved into the function below, which leaves it empty.
  const Bounds bounds = Around(v, 0);
  return {[v = std::move(v)](float x, float y) {
            // The distance to the nearest edge, negative where a ray crosses the outline an odd number of times.
            float best = 1e18f;
            bool inside = false;
            for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
              const float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y, wx = x - v[i].x, wy = y - v[i].y;
              // The nearest point of the edge, as a share of its length. The floor covers two
              // equal corners in a row: t is then 0 and the distance is to that corner.
              const float t = std::clamp((wx * ex + wy * ey) / std::max(ex * ex + ey * ey, 1e-9f), 0.0f, 1.0f);
              const float dx = wx - ex * t, dy = wy - ey * t;
              // Squares are compared, so one root at the end is enough.
              best = std::min(best, dx * dx + dy * dy);
              // Comparing both ends with the same strict test counts a corner shared by two edges
              // once, and skips level edges, whose height difference would divide by zero.
              if ((v[i].y > y) != (v[j].y > y) && x < ex * (y - v[i].y) / (v[j].y - v[i].y) + v[i].x) inside = !inside;
            }
            return inside ? -std::sqrt(best) : std::sqrt(best);
          },
          bounds};
}

// Each pair of neighbouring points gives eight samples, so four points make a polygon of 32
// corners. The curve passes through every point but may swing out beyond them; Polygon takes its
// box from the samples, not from the points.
Shape Blob(const std::vector<Point>& p) {
  std::vector<Point> outline;
  const size_t n = p.size();
  constexpr int kSteps = 8;
  for (size_t i = 0; i < n; ++i) {
    // Indices wrap around to close the outline. Adding n before subtracting 1 keeps the unsigned
    // index from going below zero.
    const Point a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n], d = p[(i + 2) % n];
    // Stops short of t = 1, which is the next span's first sample; s = 0 gives b itself.
    for (int s = 0; s < kSteps; ++s) {
      const float t = static_cast<float>(s) / kSteps, t2 = t * t, t3 = t2 * t;
      auto at = [&](float pa, float pb, float pc, float pd) {
        return 0.5f * (2 * pb + (-pa + pc) * t + (2 * pa - 5 * pb + 4 * pc - pd) * t2 + (-pa + 3 * pb - 3 * pc + pd) * t3);
      };
      outline.push_back({at(a.x, b.x, c.x, d.x), at(a.y, b.y, c.y, d.y)});
    }
  }
  return Polygon(std::move(outline));
}

Shape Stroke(const std::vector<Point>& points, float width, float endWidth) {
  // Only a negative value means an even line; 0 tapers to a tip.
  if (endWidth < 0) endWidth = width;
  // The running length along the line, so that a taper follows it.
  std::vector<float> along(points.size(), 0);
  for (size_t i = 1; i < points.size(); ++i)
    along[i] = along[i - 1] + Length(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
  // The floor keeps `share` finite when all points coincide.
  const float total = std::max(along.empty() ? 0.0f : along.back(), 1e-4f);
  return {[=](float x, float y) {
            float best = 1e18f;
            // A single point has no segment to measure, so it becomes a dot as wide as the line's
            // start.
            if (points.size() == 1) return Length(x - points[0].x, y - points[0].y) - width / 2;
            for (size_t i = 1; i < points.size(); ++i) {
              const Point a = points[i - 1], b = points[i];
              const float ex = b.x - a.x, ey = b.y - a.y, wx = x - a.x, wy = y - a.y;
              const float t = std::clamp((wx * ex + wy * ey) / std::max(ex * ex + ey * ey, 1e-9f), 0.0f, 1.0f);
              // For lengths 10 and 30, the middle of the second segment lies at (10 + 15) / 40 =
              // 0.625. A taper from 8 to 4 is then 5.5 wide there, so `half` is 2.75.
              const float share = (along[i - 1] + (along[i] - along[i - 1]) * t) / total;
              const float half = (width + (endWidth - width) * share) / 2;
              best = std::min(best, Length(wx - ex * t, wy - ey * t) - half);
            }
            return best;
          },
          Around(points, std::max(width, endWidth) / 2)};
}

// Returns steps + 1 points, both ends included. `steps` must be at least 1, as 0 would divide zero
// by zero.
std::vector<Point> Bezier(Point a, Point b, Point c, Point d, int steps) {
  std::vector<Point> out;
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps), u = 1 - t;
    const float wa = u * u * u, wb = 3 * u * u * t, wc = 3 * u * t * t, wd = t * t * t;
    out.push_back({a.x * wa + b.x * wb + c.x * wc + d.x * wd, a.y * wa + b.y * wb + c.y * wc + d.y * wd});
  }
  return out;
}

// Negating the cut's distance swaps its inside and outside, so a point counts as inside only when
// it is in the shape and out of the cut. Cutting never enlarges a shape, so its box still holds.
Shape Minus(Shape shape, Shape cut) {
  const Bounds bounds = shape.bounds;
  return {[s = std::move(shape.distance), c = std::move(cut.distance)](float x, float y) { return std::max(s(x, y), -c(x, y)); },
          bounds};
}

Shape Union(Shape a, Shape b) {
  const Bounds bounds{std::min(a.bounds.x0, b.bounds.x0), std::min(a.bounds.y0, b.bounds.y0),
                      std::max(a.bounds.x1, b.bounds.x1), std::max(a.bounds.y1, b.bounds.y1)};
  return {[da = std::move(a.distance), db = std::move(b.distance)](float x, float y) { return std::min(da(x, y), db(x, y)); },
          bounds};
}

Shape Union(std::vector<Shape> parts) {
  // Gathered before `parts` is moved away. With no parts the box stays inside out and the distance
  // is 1e18 everywhere.
  Bounds b{1e9f, 1e9f, -1e9f, -1e9f};
  for (const Shape& part : parts)
    b = {std::min(b.x0, part.bounds.x0), std::min(b.y0, part.bounds.y0), std::max(b.x1, part.bounds.x1), std::max(b.y1, part.bounds.y1)};
  return {[parts = std::move(parts)](float x, float y) {
            float best = 1e18f;
            for (const Shape& part : parts) {
              // A part whose box is far away cannot be nearest: skip its distance.
              const Bounds& pb = part.bounds;
              // The larger gap along either axis, never more than the real distance to the box: 3
              // to the right and 4 below gives 4, not 5.
              const float outside = std::max({pb.x0 - x, x - pb.x1, pb.y0 - y, y - pb.y1, 0.0f});
              if (outside < best) best = std::min(best, part.distance(x, y));
            }
            return best;
          },
          b};
}

// Moves the question instead of the shape: for a circle at x = 10 shifted by 5, asking at 15 asks
// the old function at 10. The box moves the other way, with the shift added.
Shape Shifted(Shape shape, float dx, float dy) {
  const Bounds b = shape.bounds;
  return {[d = std::move(shape.distance), dx, dy](float x, float y) { return d(x - dx, y - dy); }, {b.x0 + dx, b.y0 + dy, b.x1 + dx, b.y1 + dy}};
}

}  // namespace dw::art
