/*
 * Derives a world-space sphere from the object's transform on each call, storing nothing.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Transform.h"

#include <algorithm>

namespace Engine {

BALTRIX_REGISTER_COMPONENT(SphereCollider)

WorldShape SphereCollider::worldShape() const {
  const Transform& t = transform();
  // Mirrored axes count by size: scale (-3, 1, 2) with radius 0.5 gives 1.5.
  const Vector3 s = glm::abs(t.lossyScale());
  return WorldShape::Sphere(t.TransformPoint(center), radius * std::max({s.x, s.y, s.z}));
}

void SphereCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  BALTRIX_FIELD(v, radius);
}

}  // namespace Engine
