#pragma once
// Base of the box and sphere colliders. A collider follows its object's world transform
// (position, rotation, scale); while enabled on an active object it is in the world's
// PhysicsScene, seen by queries and overlap reports, and taken out the moment it is disabled,
// deactivated or destroyed. Its tag and layer are its object's.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/WorldShape.h"

#include <cstdint>

namespace Engine {

class PhysicsScene;

class Collider : public Component {
 public:
  Vector3 center{0, 0, 0};
  bool isTrigger = false;

  // World-space axis-aligned bounds of the shape as it is now.
  Bounds bounds() const { return worldShape().bounds(); }
  // The point of the collider's shape nearest to p; p itself when inside.
  Vector3 ClosestPoint(const Vector3& p) const { return worldShape().ClosestPoint(p); }

  virtual WorldShape worldShape() const = 0;
  // Size parameters of the shape in its own space, so that a change is noticed without a move.
  virtual Vector3 dimensions() const = 0;

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsScene;
  std::int32_t slot_ = -1;  // place in the PhysicsScene while registered
};

}  // namespace Engine
