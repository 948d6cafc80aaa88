/*
 * Builds the triangle mesh of an interface graphic: AddRect makes four corners, AddQuad appends
 * them and AddTriangle links them by index. Vertices and indices grow together and are emptied
 * together by Clear.
 */
#include "platform/ui/VertexHelper.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// Clamping first makes out-of-range colours saturate rather than wrap; 0.5 becomes 127.5 and
// rounds to 128.
std::uint8_t Channel(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

Color32 Color32::From(const Color& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

void VertexHelper::Clear() {
  vertices.clear();
  indices.clear();
}

void VertexHelper::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  indices.insert(indices.end(), {a, b, c});
}

void VertexHelper::AddQuad(const UIVertex& bl, const UIVertex& tl, const UIVertex& tr, const UIVertex& br) {
  // Read before the insert, since indices count from the start of the whole list: with 8 vertices
  // present, the faces are 8, 9, 10 and 10, 11, 8.
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), {bl, tl, tr, br});
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first + 2, first + 3, first);
}

void VertexHelper::AddRect(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, Color32 color) {
  auto vert = [&](float x, float y, float u, float v) { return UIVertex{{x, y, 0}, color, {u, v}, {}}; };
  AddQuad(vert(min.x, min.y, uvMin.x, uvMin.y), vert(min.x, max.y, uvMin.x, uvMax.y),
          vert(max.x, max.y, uvMax.x, uvMax.y), vert(max.x, min.y, uvMax.x, uvMin.y));
}

}  // namespace Engine
