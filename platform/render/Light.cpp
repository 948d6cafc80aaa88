#include "platform/render/Light.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Transform.h"

namespace Engine {

BALTRIX_REGISTER_COMPONENT(Light)

Vector3 Light::direction() const { return transform().forward(); }

void Light::Fields(FieldVisitor& v) {
  // "lightType": a component's "type" key in scene files names its class.
  Field(v, "lightType", type);
  Field(v, "color", color);
  Field(v, "intensity", intensity);
  Field(v, "range", range);
}

}  // namespace Engine
