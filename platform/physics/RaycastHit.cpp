#include "platform/physics/RaycastHit.h"

#include "platform/core/Fields.h"

namespace Engine {

void RaycastHit::Fields(FieldVisitor& v) {
  Field(v, "point", point);
  Field(v, "normal", normal);
  Field(v, "distance", distance);
  Field(v, "collider", collider);
}

}  // namespace Engine
