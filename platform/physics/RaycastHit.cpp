/*
 * Hands the four parts of a cast's answer to whatever field visitor is passed.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/core/Fields.h"

namespace Engine {

void RaycastHit::Fields(FieldVisitor& v) {
  BALTRIX_FIELD(v, point);
  BALTRIX_FIELD(v, normal);
  BALTRIX_FIELD(v, distance);
  BALTRIX_FIELD(v, collider);
}

}  // namespace Engine
