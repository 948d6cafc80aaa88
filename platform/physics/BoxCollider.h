#pragma once
// A box of `size` around `center`, both in the object's own space, turned and scaled with it.
#include "platform/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
  BALTRIX_COMPONENT(BoxCollider)

 public:
  Vector3 size{1, 1, 1};

  WorldShape worldShape() const override;
  Vector3 dimensions() const override { return size; }
  void Fields(FieldVisitor& v) override;
};

}  // namespace Engine
