/*
 * Provides the vector and quad arithmetic behind the mesh effects, plus small material helpers.
 * For projective correction, TransformUV walks the quads, CalcProjectiveRatio weighs each corner,
 * and GetCenterPosition supplies the crossing point those weights are measured from.
 */
#include "ui/meshfx/UIMeshUtils.h"

#include "ui/meshfx/Matrix2x2.h"

#include <cmath>

using namespace Engine;

namespace UIMeshUtil {

namespace {

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
Vector2 Flat(const Vector3& v) { return {v.x, v.y}; }

}  // namespace

std::shared_ptr<Material> UIMeshUtils::CreateMaterial(std::string_view shader) {
  auto material = std::make_shared<Material>(std::string(shader));
  material->shader = std::string(shader);
  return material;
}

std::shared_ptr<Material> UIMeshUtils::ChangeShader(std::shared_ptr<Material> material, std::string_view shader) {
  if (material && material->shader != shader) material->shader = std::string(shader);
  return material;
}

Vector2 UIMeshUtils::RotateVector(Vector2 vec, float angle, float ratio) {
  const float rad = DegToRad(angle);
  const float c = std::cos(rad), s = std::sin(rad);
  const Vector2 turned = vec * Matrix2x2(c, s, -s, c);
  // At 0 degrees both factors are 1. At 90 degrees in a 200 by 100 rect, y = 50 turns to x = -50
  // and is stretched by 2 to -100, the rect's full half-width.
  return {(std::abs(c) + s * ratio) * turned.x, (std::abs(c) + s / ratio) * turned.y};
}

Vector2 UIMeshUtils::GetCenterPosition(const std::vector<Vector3>& coords, int i) {
  const Vector2 p0 = Flat(coords[4 * i]), p1 = Flat(coords[4 * i + 1]);
  const Vector2 p2 = Flat(coords[4 * i + 2]), p3 = Flat(coords[4 * i + 3]);
  const float d = Cross(p2 - p0, p3 - p1);
  if (d == 0) return (p0 + p2) * 0.5f;
  // Solves for the crossing as a fraction along the first diagonal; the zero test above guards
  // this division.
  return p0 + (p2 - p0) * (Cross(p1 - p0, p3 - p1) / d);
}

Vector4 UIMeshUtils::CalcProjectiveRatio(const std::vector<Vector3>& coords, int i) {
  const Vector2 c = GetCenterPosition(coords, i);
  Vector2 p[4];
  float d[4];
  for (int k = 0; k < 4; ++k) {
    p[k] = Flat(coords[4 * i + k]);
    d[k] = glm::length(p[k] - c);
    // Written as a negated comparison so that NaN is caught along with zero.
    if (!(d[k] > 0) || !std::isfinite(d[k])) return {1, 1, 1, 1};
  }
  const float d02 = glm::length(p[0] - p[2]), d13 = glm::length(p[1] - p[3]);
  // In a square the centre halves both diagonals, so every corner gets 2.
  return {d02 / d[2], d13 / d[3], d02 / d[0], d13 / d[1]};
}

void UIMeshUtils::TransformUV(VertexHelper& vh, const std::vector<Vector3>& coords, UVCorrectionMode uvCorrection) {
  switch (uvCorrection) {
    case UVCorrectionMode::Default:
      return;
    case UVCorrectionMode::Planar:
      for (UIVertex& v : vh.vertices) v.uv1 = {0, 0, 1, 1};
      return;
    case UVCorrectionMode::Projective: {
      // The shorter list sets the count, and vertices beyond the last whole quad keep their uv1.
      const int quads = static_cast<int>(std::min(vh.vertices.size(), coords.size()) / 4);
      for (int q = 0; q < quads; ++q) {
        const Vector4 ratio = CalcProjectiveRatio(coords, q);
        for (int k = 0; k < 4; ++k) {
          UIVertex& v = vh.vertices[4 * q + k];
          const float r = ratio[k];
          v.uv1 = {v.uv0.x * r, v.uv0.y * r, r, r};
        }
      }
      return;
    }
  }
}

}  // namespace UIMeshUtil
