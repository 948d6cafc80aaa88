/*
 * Describes a box collider to the physics code as an oriented shape in world space.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Transform.h"

namespace Engine {

BALTRIX_REGISTER_COMPONENT(BoxCollider)

WorldShape BoxCollider::worldShape() const {
  const Transform& t = transform();
  // The shape takes half sizes: size 1 under scale 2 gives 1.
  return WorldShape::Box(t.TransformPoint(center), t.rotation(), size * t.lossyScale() * 0.5f);
}

void BoxCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  BALTRIX_FIELD(v, size);
}

}  // namespace Engine
