#pragma once
// The answer of a ray or sphere cast: where the shape was met, its surface normal there, how far
// the cast travelled, and the collider (empty once that collider is destroyed).
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"

namespace Engine {

struct RaycastHit {
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 0, 0};
  float distance = 0;
  Ref<Collider> collider;

  // Readable by the console and the scene files like any record.
  void Fields(FieldVisitor& v);
};

}  // namespace Engine
