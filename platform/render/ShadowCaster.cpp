/*
 * Projects an object's position along the light onto level ground and sizes the shadow disc by its
 * height.
 */
#include "platform/render/ShadowCaster.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

BALTRIX_REGISTER_COMPONENT(ShadowCaster)

ShadowCaster::Blob ShadowCaster::BlobFor(Vector3 lightDirection) const {
  const Vector3 at = transform().position();
  const float height = std::max(at.y - groundHeight, 0.0f);
  Vector3 centre{at.x, groundHeight + 0.02f, at.z};  // just above the surface, so it wins the depth test
  // The slope gives the sideways shift per unit of height: light {0.5, -1, 0} at height 2 moves
  // the centre 1 along x. Shallower light skips this, as the quotient grows without bound near
  // level.
  if (lightDirection.y < -0.2f) {
    centre.x += lightDirection.x / -lightDirection.y * height;
    centre.z += lightDirection.z / -lightDirection.y * height;
  }
  // Higher objects cast wider, fainter shadows.
  const float spread = 1 + 0.15f * height;
  // Dividing by the square keeps opacity times area constant: at height 2 the spread is 1.3, so
  // 0.45 fades to about 0.27.
  return {centre, radius * spread, opacity / (spread * spread)};
}

void ShadowCaster::Fields(FieldVisitor& v) {
  BALTRIX_FIELD(v, radius);
  BALTRIX_FIELD(v, opacity);
  BALTRIX_FIELD(v, groundHeight);
}

}  // namespace Engine
