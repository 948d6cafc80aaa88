#pragma once
// The vertex list of one interface graphic: quads and triangles in the graphic's own rect space
// (canvas units, origin at its pivot). A graphic fills it every frame; the mesh modifiers on the
// same object may then move, recolour or re-map any vertex before it is drawn.
#include "platform/core/Math.h"

#include <cstdint>
#include <vector>

namespace Engine {

// A colour of four 8-bit channels, as vertices carry it.
struct Color32 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  bool operator==(const Color32&) const = default;
  static Color32 From(const Color& c);
};

struct UIVertex {
  Vector3 position{0, 0, 0};
  Color32 color;
  Vector2 uv0{0, 0};
  Vector4 uv1{0, 0, 0, 0};
};

class VertexHelper {
 public:
  std::vector<UIVertex> vertices;
  std::vector<std::uint32_t> indices;  // triangles, three per face

  int currentVertCount() const { return static_cast<int>(vertices.size()); }
  void Clear();
  void AddVert(const UIVertex& v) { vertices.push_back(v); }
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  // Four corners in the order bottom-left, top-left, top-right, bottom-right; two triangles.
  void AddQuad(const UIVertex& bl, const UIVertex& tl, const UIVertex& tr, const UIVertex& br);
  // An axis-aligned quad from `min` to `max` with the texture rectangle `uvMin`..`uvMax`.
  void AddRect(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, Color32 color);
};

}  // namespace Engine
