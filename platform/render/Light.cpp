#include "platform/render/Light.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Transform.h"

namespace Engine {

BALTRIX_REGISTER_COMPONENT(Light)

Vector3 Light::direction() const { return transform().forward(); }

void Light::Fields(FieldVisitor& v) {
  // "lightType": a component's "type" key in scene files names its class.
  BALTRIX_FIELD_AS(v, "lightType", type);
  BALTRIX_FIELD(v, color);
  BALTRIX_FIELD(v, intensity);
  BALTRIX_FIELD(v, range);
}

}  // namespace Engine
