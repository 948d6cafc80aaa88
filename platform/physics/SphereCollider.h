#pragma once
// A sphere of `radius` around `center` in the object's own space; under a non-uniform scale the
// largest axis scales the radius, as the editor does.
#include "platform/physics/Collider.h"

namespace Engine {

class SphereCollider : public Collider {
  BALTRIX_COMPONENT(SphereCollider)

 public:
  float radius = 0.5f;

  WorldShape worldShape() const override;
  Vector3 dimensions() const override { return {radius, 0, 0}; }
  void Fields(FieldVisitor& v) override;
};

}  // namespace Engine
