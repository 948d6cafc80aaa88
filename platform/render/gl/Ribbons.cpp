/*
 * Builds plain triangle lists, each shape appending to the one vertices_ array until Clear.
 * Strips, dots and sprites are turned towards the camera position given at construction, so their
 * vertices suit that viewpoint only; blobs lie flat and ignore it. Quad and Dot do the emitting
 * for strips, sprites and dotted lines.
 */
#include "platform/render/gl/Ribbons.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

// a0-a1 and b0-b1 are opposite edges, each with its own colour; the two triangles share the
// diagonal a0-b1.
void Ribbons::Quad(Vector3 a0, Vector3 a1, Vector3 b0, Vector3 b1, Color ca, Color cb) {
  vertices_.insert(vertices_.end(), {{a0, ca}, {a1, ca}, {b1, cb}, {a0, ca}, {b1, cb}, {b0, cb}});
}

void Ribbons::AddStrip(const std::vector<Vector3>& input, float startWidth, float endWidth, Color startColor,
                       Color endColor, bool loop) {
  // Near-equal neighbours are dropped because they give no direction to build a side from.
  std::vector<Vector3> points;
  for (const Vector3& p : input)
    if (points.empty() || glm::length(p - points.back()) > 1e-5f) points.push_back(p);
  if (loop && points.size() > 2) points.push_back(points.front());
  if (points.size() < 2) return;
  // Width and colour run by point number, not by distance: with three points the middle one is at
  // 0.5 however the lengths differ. At least two points remain here, so this is not zero.
  const float last = static_cast<float>(points.size() - 1);
  // The sideways direction at a point: across both the line and the view. The line's direction is
  // taken from the point before to the point after, or from the one neighbour at an end. Where the
  // line runs straight at the camera the product vanishes, and the x axis stands in.
  auto side = [&](std::size_t i) {
    const Vector3 along = points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1];
    const Vector3 s = glm::cross(along, camera_ - points[i]);
    const float len = glm::length(s);
    return len > 1e-6f ? s / len : Vector3{1, 0, 0};
  };
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const float t0 = static_cast<float>(i) / last, t1 = static_cast<float>(i + 1) / last;
    const Vector3 s0 = side(i) * (0.5f * (startWidth + (endWidth - startWidth) * t0));
    // The next segment computes the same offset for its start, so neighbouring quads meet without
    // a gap.
    const Vector3 s1 = side(i + 1) * (0.5f * (startWidth + (endWidth - startWidth) * t1));
    Quad(points[i] - s0, points[i] + s0, points[i + 1] - s1, points[i + 1] + s1, Mix(startColor, endColor, t0),
         Mix(startColor, endColor, t1));
  }
}

void Ribbons::AddDots(const std::vector<Vector3>& points, float spacing, float startWidth, float endWidth,
                      Color startColor, Color endColor) {
  // A spacing of zero would never advance the walk below; written this way, the test turns away
  // NaN too.
  if (points.size() < 2 || !(spacing > 0)) return;
  float total = 0;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) total += glm::length(points[i + 1] - points[i]);
  if (total < 1e-5f) return;
  // Walks the line, a dot wherever the distance covered reaches the next multiple of the spacing.
  float covered = 0, next = 0;
  // `next` carries over from segment to segment, so corners do not restart the spacing: for
  // lengths 3 and 2 with spacing 2, dots fall at 0, 2 and 4, the last one halfway along the second
  // segment.
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const float length = glm::length(points[i + 1] - points[i]);
    for (; next <= covered + length; next += spacing) {
      const float t = next / total;
      const Vector3 at = length > 1e-6f ? points[i] + (points[i + 1] - points[i]) * ((next - covered) / length) : points[i];
      Dot(at, 0.5f * (startWidth + (endWidth - startWidth) * t), Mix(startColor, endColor, t));
    }
    covered += length;
  }
}

void Ribbons::Dot(Vector3 centre, float radius, Color color) {
  constexpr int kSegments = 8;
  const Vector3 toCamera = glm::normalize(camera_ - centre);
  // Looking almost straight up or down, the y axis is nearly parallel to the view and their cross
  // product close to zero, so z is used.
  const Vector3 helper = std::abs(toCamera.y) > 0.99f ? Vector3{0, 0, 1} : Vector3{0, 1, 0};
  const Vector3 right = glm::normalize(glm::cross(helper, toCamera)) * radius;
  // Already `radius` long, as toCamera is a unit vector at right angles to `right`.
  const Vector3 up = glm::cross(toCamera, right);
  for (int i = 0; i < kSegments; ++i) {
    const float a0 = 6.2831853f * static_cast<float>(i) / kSegments;
    const float a1 = 6.2831853f * static_cast<float>(i + 1) / kSegments;
    vertices_.insert(vertices_.end(), {{centre, color},
                                       {centre + right * std::cos(a0) + up * std::sin(a0), color},
                                       {centre + right * std::cos(a1) + up * std::sin(a1), color}});
  }
}

void Ribbons::AddSprite(Vector3 centre, float size, Color color) {
  const Vector3 toCamera = glm::normalize(camera_ - centre);
  const Vector3 helper = std::abs(toCamera.y) > 0.99f ? Vector3{0, 0, 1} : Vector3{0, 1, 0};
  // Half the size, because the corners lie one step either side of the centre.
  const Vector3 right = glm::normalize(glm::cross(helper, toCamera)) * (size * 0.5f);
  const Vector3 up = glm::cross(toCamera, right);
  Quad(centre - right - up, centre + right - up, centre - right + up, centre + right + up, color, color);
}

void Ribbons::AddBlob(Vector3 centre, float radius, Color color) {
  constexpr int kSegments = 16;
  // Same colour with zero alpha, so only the opacity fades towards the rim and the hue does not
  // shift.
  const Color clear{color.r, color.g, color.b, 0};
  for (int i = 0; i < kSegments; ++i) {
    const float a0 = 6.2831853f * static_cast<float>(i) / kSegments;
    const float a1 = 6.2831853f * static_cast<float>(i + 1) / kSegments;
    vertices_.insert(vertices_.end(), {{centre, color},
                                       {centre + Vector3{std::cos(a0), 0, std::sin(a0)} * radius, clear},
                                       {centre + Vector3{std::cos(a1), 0, std::sin(a1)} * radius, clear}});
  }
}

}  // namespace Engine
