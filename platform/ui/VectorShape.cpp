#include "platform/ui/VectorShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

// Distance outside a rounded box (negative inside).
float RoundBoxDistance(Vector2 p, Vector2 min, Vector2 max, float radius) {
  const Vector2 centre = (min + max) * 0.5f;
  const Vector2 half = (max - min) * 0.5f - Vector2(radius);
  const Vector2 q = glm::abs(p - centre) - half;
  return glm::length(glm::max(q, Vector2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

bool InPolygon(Vector2 p, const std::vector<Vector2>& pts) {
  bool inside = false;
  for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    if ((pts[i].y > p.y) != (pts[j].y > p.y) &&
        p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
      inside = !inside;
  }
  return inside;
}

}  // namespace

bool VectorShape::Inside(Vector2 p) const {
  if (p.x < clipMin.x || p.y < clipMin.y || p.x > clipMax.x || p.y > clipMax.y) return false;
  switch (kind) {
    case Kind::Circle: return glm::length(p - a) <= radius;
    case Kind::Ring: return std::abs(glm::length(p - a) - radius) <= width / 2;
    case Kind::RoundRect: return RoundBoxDistance(p, a, b, radius) <= 0;
    case Kind::RoundFrame: {
      const float d = RoundBoxDistance(p, a, b, radius);
      return d <= 0 && d >= -width;
    }
    case Kind::Polygon: return points.size() >= 3 && InPolygon(p, points);
    case Kind::Segment: return SegmentDistance(p, a, b) <= width / 2;
  }
  return false;
}

// Each distance is of a function that changes by no more than the step taken (the box's, the
// circle's, the segment's), so its size is how far the shape's edge is at least.
float VectorShape::EdgeDistance(Vector2 p) const {
  // The clip box's: the nearer of its sides inside, the farther of its side lines outside.
  const Vector2 q = glm::abs(p - (clipMin + clipMax) * 0.5f) - (clipMax - clipMin) * 0.5f;
  const float clip = std::abs(std::max(q.x, q.y));
  float edge = 0;
  switch (kind) {
    case Kind::Circle: edge = std::abs(glm::length(p - a) - radius); break;
    case Kind::Ring: edge = std::abs(std::abs(glm::length(p - a) - radius) - width / 2); break;
    case Kind::RoundRect: edge = std::abs(RoundBoxDistance(p, a, b, radius)); break;
    case Kind::RoundFrame: {
      const float d = RoundBoxDistance(p, a, b, radius);
      edge = std::min(std::abs(d), std::abs(d + width));
      break;
    }
    case Kind::Polygon:
      edge = std::numeric_limits<float>::max();
      for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
        edge = std::min(edge, SegmentDistance(p, points[j], points[i]));
      break;
    case Kind::Segment: edge = std::abs(SegmentDistance(p, a, b) - width / 2); break;
  }
  return std::min(clip, edge);
}

std::vector<std::uint8_t> Rasterize(const VectorSprite& sprite) {
  constexpr int N = 4;
  // Past the farthest sample from a pixel's centre (0.375 * sqrt(2)), with room for rounding.
  constexpr float kUniform = 0.6f;
  const std::vector<VectorShape>& shapes = sprite.shapes;
  std::vector<std::uint8_t> alpha(static_cast<std::size_t>(sprite.width) * sprite.height, 0);
  // Per shape at the pixel under way: how far its edge is, and then whether the whole pixel is
  // in it (1), out of it (0), or each sample must be asked (-1).
  std::vector<float> distance(shapes.size());
  std::vector<signed char> state(shapes.size());
  // The last shape a point is in decides it; shapes before one that holds the whole pixel decide
  // nothing, and a shape that holds or misses the whole pixel is not asked again.
  const auto painted = [&](Vector2 p, std::size_t first) {
    for (std::size_t i = shapes.size(); i-- > first;)
      if (state[i] == 1 || (state[i] < 0 && shapes[i].Inside(p))) return !shapes[i].cut;
    return false;
  };
  for (int y = 0; y < sprite.height; ++y) {
    std::uint8_t* row = alpha.data() + static_cast<std::size_t>(y) * sprite.width;
    for (int x = 0; x < sprite.width;) {
      const Vector2 centre(x + 0.5f, y + 0.5f);
      float nearest = std::numeric_limits<float>::max();
      for (std::size_t i = 0; i < shapes.size(); ++i) nearest = std::min(nearest, distance[i] = shapes[i].EdgeDistance(centre));
      std::size_t first = 0;
      for (std::size_t i = shapes.size(); i-- > 0;) {
        state[i] = distance[i] > kUniform ? static_cast<signed char>(shapes[i].Inside(centre)) : -1;
        if (state[i] == 1) {
          first = i;
          break;
        }
      }
      if (nearest > kUniform) {
        // No edge distance changes by more than the step taken: the pixels along the row until
        // one could be that near an edge are uniform too, and painted alike.
        const float reach = std::min(nearest - kUniform, static_cast<float>(sprite.width));
        const int end = std::min(sprite.width, x + static_cast<int>(std::ceil(reach)));
        std::fill(row + x, row + end, painted(centre, first) ? 255 : 0);
        x = end;
        continue;
      }
      int covered = 0;
      for (int sy = 0; sy < N; ++sy)
        for (int sx = 0; sx < N; ++sx) covered += painted({x + (sx + 0.5f) / N, y + (sy + 0.5f) / N}, first);
      row[x++] = static_cast<std::uint8_t>(covered * 255 / (N * N));
    }
  }
  return alpha;
}

namespace VectorShapes {

using K = VectorShape::Kind;

namespace {
VectorShape Make(K kind, Vector2 a, Vector2 b, float radius, float width) {
  VectorShape s;
  s.kind = kind;
  s.a = a;
  s.b = b;
  s.radius = radius;
  s.width = width;
  return s;
}
}  // namespace

VectorShape Circle(Vector2 c, float r) { return Make(K::Circle, c, {}, r, 0); }
VectorShape Ring(Vector2 c, float r, float w) { return Make(K::Ring, c, {}, r, w); }
VectorShape RoundRect(Vector2 min, Vector2 max, float r) { return Make(K::RoundRect, min, max, r, 0); }
VectorShape Frame(Vector2 min, Vector2 max, float r, float w) { return Make(K::RoundFrame, min, max, r, w); }
VectorShape Polygon(std::vector<Vector2> pts) {
  VectorShape s = Make(K::Polygon, {}, {}, 0, 0);
  s.points = std::move(pts);
  return s;
}
VectorShape Segment(Vector2 a, Vector2 b, float w) { return Make(K::Segment, a, b, 0, w); }
VectorShape Cut(VectorShape s) {
  s.cut = true;
  return s;
}
VectorShape Clipped(VectorShape s, Vector2 min, Vector2 max) {
  s.clipMin = min;
  s.clipMax = max;
  return s;
}

}  // namespace VectorShapes

namespace {

using namespace VectorShapes;

std::vector<VectorShape> Speaker() {
  return {RoundRect({6, 22}, {20, 42}, 2), Polygon({{16, 22}, {33, 8}, {33, 56}, {16, 42}})};
}

std::vector<VectorShape> Phone() {
  return {Frame({21, 5}, {43, 59}, 5, 5), Segment({29, 12}, {35, 12}, 3)};
}

std::vector<VectorShape> Join(std::vector<VectorShape> a, std::initializer_list<VectorShape> b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<Vector2> StarPoints() {
  std::vector<Vector2> pts;
  for (int i = 0; i < 10; ++i) {
    const float angle = (90.0f + 36.0f * i) * Deg2Rad;
    const float r = i % 2 ? 12.5f : 31.0f;
    pts.push_back(Vector2(32, 31) + r * Vector2(std::cos(angle), std::sin(angle)));
  }
  return pts;
}

}  // namespace

std::vector<VectorSprite> BuiltinSprites() {
  const Vector2 c(32, 32);
  const Vector4 panelBorder(32, 32, 32, 32);
  return {
      {"White", 4, 4, {}, {RoundRect({-1, -1}, {5, 5}, 0)}},
      {"Circle", 64, 64, {}, {Circle(c, 31)}},
      {"Ball", 64, 64, {}, {Circle(c, 31), Cut(Clipped(Ring({32, 32}, 21, 5), {0, 34}, {30, 64}))}},
      {"Coin", 64, 64, {}, {Circle(c, 31), Cut(Ring(c, 23, 3)), Cut(RoundRect({28, 17}, {36, 47}, 3))}},
      {"Panel", 96, 96, panelBorder, {RoundRect({1, 1}, {95, 95}, 28)}},
      {"PanelFrame", 96, 96, panelBorder, {Frame({1, 1}, {95, 95}, 28, 8)}},
      {"Arrow", 64, 64, {}, {Polygon({{18, 4}, {50, 32}, {18, 60}, {10, 52}, {33, 32}, {10, 12}})}},
      {"ArrowLeft", 64, 64, {}, {Polygon({{46, 4}, {14, 32}, {46, 60}, {54, 52}, {31, 32}, {54, 12}})}},
      {"Lock", 64, 64, {},
       {Clipped(Ring({32, 38}, 13, 6), {0, 38}, {64, 64}), Segment({19, 30}, {19, 38}, 6), Segment({45, 30}, {45, 38}, 6),
        RoundRect({12, 4}, {52, 36}, 5), Cut(Circle({32, 23}, 5)), Cut(Segment({32, 12}, {32, 22}, 4))}},
      {"Bolt", 64, 64, {}, {Polygon({{38, 63}, {12, 30}, {29, 30}, {22, 1}, {52, 36}, {34, 36}, {46, 63}})}},
      {"Star", 64, 64, {}, {Polygon(StarPoints())}},
      // A hand pointing up: the index finger raised from a fist, the thumb at its side.
      {"Hand", 64, 64, {},
       {Segment({27, 34}, {27, 58}, 10), RoundRect({16, 4}, {50, 38}, 9), Segment({18, 22}, {9, 32}, 8),
        Cut(Segment({36, 30}, {36, 37}, 2)), Cut(Segment({44, 30}, {44, 36}, 2))}},
      {"SpeakerOn", 64, 64, {},
       Join(Speaker(), {Clipped(Ring({30, 32}, 12, 5), {38, 0}, {64, 64}), Clipped(Ring({30, 32}, 23, 5), {42, 0}, {64, 64})})},
      {"SpeakerOff", 64, 64, {}, Join(Speaker(), {Segment({40, 23}, {58, 41}, 5), Segment({40, 41}, {58, 23}, 5)})},
      {"VibrateOn", 64, 64, {},
       Join(Phone(), {Segment({12, 22}, {12, 42}, 4), Segment({4, 26}, {4, 38}, 4), Segment({52, 22}, {52, 42}, 4),
                      Segment({60, 26}, {60, 38}, 4)})},
      {"VibrateOff", 64, 64, {}, Join(Phone(), {Cut(Segment({8, 6}, {56, 58}, 9)), Segment({8, 6}, {56, 58}, 4)})},
  };
}

}  // namespace Engine
