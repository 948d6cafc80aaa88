#pragma once
// An axis-aligned box in world space, as colliders report their extent: centre and half sizes.
// Containment includes the faces; the closest point of a point inside is the point itself.
#include "platform/core/Math.h"

namespace Engine {

struct Bounds {
  Vector3 center{0, 0, 0};
  Vector3 extents{0, 0, 0};

  static Bounds FromMinMax(const Vector3& min, const Vector3& max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  Vector3 size() const { return extents * 2.0f; }

  bool Contains(const Vector3& p) const;
  Vector3 ClosestPoint(const Vector3& p) const;
  bool Intersects(const Bounds& other) const;
  // Distance along the unit direction at which the ray enters the box (0 from inside); false
  // when it misses.
  bool IntersectRay(const Vector3& origin, const Vector3& direction, float& distance) const;
  // Grows the box so that it holds the other one too.
  void Encapsulate(const Bounds& other);
};

}  // namespace Engine
