#pragma once
// Geometry the mesh effects share: the rotated and stretched position a gradient is read at, the
// centres and projective ratios of quads, and the second texture coordinates that let the
// interface shader undo the seam of a bent quad. Every helper is a pure function of its arguments.
#include "platform/core/FieldVisitor.h"
#include "platform/core/Math.h"
#include "platform/render/Material.h"
#include "platform/ui/VertexHelper.h"

#include <memory>
#include <string_view>
#include <vector>

namespace UIMeshUtil {

enum class UVCorrectionMode { Default = 0, Projective = 1, Planar = 2 };
BALTRIX_ENUM(UVCorrectionMode, {0, "Default"}, {1, "Projective"}, {2, "Planar"})

class UIMeshUtils {
 public:
  static constexpr std::string_view shaderPrePath = "Custom/UI/";

  static std::shared_ptr<Engine::Material> CreateMaterial(std::string_view shader);
  static std::shared_ptr<Engine::Material> ChangeShader(std::shared_ptr<Engine::Material> material,
                                                        std::string_view shader);
  static float DegToRad(float degrees) { return degrees * 0.017453292f; }
  // `vec` turned by `angle` degrees and stretched so that, over a rect of aspect `ratio`, the
  // gradient spans the turned extent.
  static Engine::Vector2 RotateVector(Engine::Vector2 vec, float angle, float ratio);
  // Where the diagonals of quad `i` (coords[4i] to coords[4i + 3]) cross; a quad whose diagonals
  // are parallel answers the middle of its first diagonal.
  static Engine::Vector2 GetCenterPosition(const std::vector<Engine::Vector3>& coords, int i);
  // Per corner of quad `i`: its whole diagonal over the opposite corner's distance to the centre.
  // A quad fallen flat (a corner on its centre) answers 1 for every corner: the plain mapping.
  static Engine::Vector4 CalcProjectiveRatio(const std::vector<Engine::Vector3>& coords, int i);
  // Projective: uv1 = (u q, v q, q, q) with q the vertex's corner ratio; Planar: (0, 0, 1, 1);
  // Default: nothing. `coords` holds the vertex positions, four per quad.
  static void TransformUV(Engine::VertexHelper& vh, const std::vector<Engine::Vector3>& coords,
                          UVCorrectionMode uvCorrection);
};

}  // namespace UIMeshUtil
