#include "platform/physics/Collider.h"

#include "platform/core/Fields.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsScene.h"

namespace Engine {

void Collider::Fields(FieldVisitor& v) {
  BALTRIX_FIELD(v, isTrigger);
  BALTRIX_FIELD(v, center);
}

void Collider::OnEnable() { world().Service<PhysicsScene>().Add(*this); }

// Also the way out when the collider or its object is destroyed: the destroy step always follows
// the disable step.
void Collider::OnDisable() {
  if (auto* scene = world().FindService<PhysicsScene>()) scene->Remove(*this);
}

}  // namespace Engine
