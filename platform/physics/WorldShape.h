#pragma once
// A collider's shape placed in the world: an oriented box (centre, unit axes, half sizes) or a
// sphere (centre, radius), and the exact queries on it. Sizes are true sizes: no margins, so a
// unit box is met 0.5 from its centre. Touching is not overlapping.
#include "platform/core/Math.h"
#include "platform/physics/Bounds.h"

#include <optional>
#include <vector>

namespace Engine {

struct WorldShape {
  enum class Kind { Box, Sphere };
  Kind kind = Kind::Sphere;
  Vector3 center{0, 0, 0};
  glm::mat3 axes{1.0f};   // columns: the box's local x, y, z in world space
  Vector3 half{0, 0, 0};  // box half sizes
  float radius = 0;       // sphere radius

  static WorldShape Box(const Vector3& center, const Quaternion& rotation, const Vector3& half);
  static WorldShape Sphere(const Vector3& center, float radius);

  Bounds bounds() const;
  // The point of the solid shape nearest to p; p itself when it lies inside.
  Vector3 ClosestPoint(const Vector3& p) const;
};

struct SweepHit {
  float distance = 0;  // how far the swept sphere (or ray) travelled
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 0, 0};
};

// A sphere of `radius` (0: a ray) from `origin` along the unit vector `direction`, at most
// `maxDistance`. A shape that already overlaps the start is not hit; one merely touched at the
// start is hit at 0 only when the motion goes into it.
std::optional<SweepHit> Sweep(const WorldShape& target, const Vector3& origin, float radius, const Vector3& direction,
                              float maxDistance);

bool Overlaps(const WorldShape& a, const WorldShape& b);

// Points where two overlapping shapes meet, for collision reports.
std::vector<Vector3> ContactPoints(const WorldShape& a, const WorldShape& b);

}  // namespace Engine
