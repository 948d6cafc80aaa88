#pragma once
// Camera-facing geometry for what has no mesh: lines, trails, laser beams, particle sprites and
// blob shadows, as coloured triangles in world space. Pure arithmetic, so it is tested without GL.
#include "platform/core/Math.h"

#include <vector>

namespace Engine {

struct ColorVertex {
  Vector3 position;
  Color color;
};

class Ribbons {
 public:
  explicit Ribbons(Vector3 cameraPosition) : camera_(cameraPosition) {}

  // A strip through `points`, its width and colour running from the first values to the last.
  // Fewer than two points draw nothing; repeated points are skipped.
  void AddStrip(const std::vector<Vector3>& points, float startWidth, float endWidth, Color startColor,
                Color endColor, bool loop = false);
  // Round dots facing the camera, `spacing` apart along `points` from the first, sized and
  // coloured as a strip would be there. Nothing for fewer than two points or no spacing.
  void AddDots(const std::vector<Vector3>& points, float spacing, float startWidth, float endWidth, Color startColor,
               Color endColor);
  // A square of side `size` facing the camera.
  void AddSprite(Vector3 centre, float size, Color color);
  // A flat disc on the plane y = centre.y, dark in the middle and clear at its edge.
  void AddBlob(Vector3 centre, float radius, Color color);

  const std::vector<ColorVertex>& vertices() const { return vertices_; }
  void Clear() { vertices_.clear(); }

 private:
  void Dot(Vector3 centre, float radius, Color color);
  void Quad(Vector3 a0, Vector3 a1, Vector3 b0, Vector3 b1, Color ca, Color cb);

  Vector3 camera_;
  std::vector<ColorVertex> vertices_;
};

}  // namespace Engine
