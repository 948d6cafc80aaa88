#include "platform/render/Light.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Transform.h"

namespace Engine {

BALTRIX_REGISTER_COMPONENT(Light)

Vector3 Light::direction() const { return transform().forward(); }

void Light::Fields(FieldVisitor& v) {
  Field(v, "type", type);
  Field(v, "color", color);
  Field(v, "intensity", intensity);
  Field(v, "range", range);
}

}  // namespace Engine
