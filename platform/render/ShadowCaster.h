#pragma once
// A soft round shadow under its object, cast by the scene's directional light onto the level
// surface at `groundHeight`: a disc dark in the middle and clear at its edge, moved away from the
// light by the object's height above the ground, and fainter the higher the object is.
#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Math.h"

namespace Engine {

class ShadowCaster : public Component {
  BALTRIX_COMPONENT(ShadowCaster)

 public:
  float radius = 0.5f;  // world units
  float opacity = 0.45f;
  float groundHeight = 0;  // world y of the surface the shadow falls on

  // Where the shadow's centre lies for light travelling along `lightDirection`, its radius and
  // opacity; a light parallel to the ground casts it straight down.
  struct Blob {
    Vector3 centre;
    float radius;
    float opacity;
  };
  Blob BlobFor(Vector3 lightDirection) const;

  void Fields(FieldVisitor& v) override;
};

}  // namespace Engine
