/*
 * Answers containment, overlap and ray queries on axis-aligned boxes by testing each axis
 * separately.
 */
#include "platform/physics/Bounds.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

bool Bounds::Contains(const Vector3& p) const {
  const Vector3 lo = min(), hi = max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& p) const { return glm::clamp(p, min(), max()); }

bool Bounds::Intersects(const Bounds& other) const {
  const Vector3 d = glm::abs(center - other.center), reach = extents + other.extents;
  return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
}

// Intersects the ray's spans between each pair of faces. For a box from 2 to 4 ahead on one axis,
// enter is 2 and leave 4; for one behind, leave is negative, below the starting enter of 0, so it
// misses.
bool Bounds::IntersectRay(const Vector3& origin, const Vector3& direction, float& distance) const {
  float enter = 0, leave = INFINITY;
  const Vector3 lo = min(), hi = max();
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to these faces never crosses them, and dividing by 0 could give NaN.
    if (direction[i] == 0) {
      if (origin[i] < lo[i] || origin[i] > hi[i]) return false;
      continue;
    }
    float t1 = (lo[i] - origin[i]) / direction[i], t2 = (hi[i] - origin[i]) / direction[i];
    if (t1 > t2) std::swap(t1, t2);
    enter = std::max(enter, t1);
    leave = std::min(leave, t2);
    if (enter > leave) return false;
  }
  distance = enter;
  return true;
}

void Bounds::Encapsulate(const Bounds& other) {
  *this = FromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

}  // namespace Engine
