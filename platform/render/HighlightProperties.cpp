#include "platform/render/HighlightProperties.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/World.h"

namespace Engine {

BALTRIX_REGISTER_COMPONENT(HighlightProperties)

const HighlightProperties& HighlightProperties::Of(const World& world) {
  for (const HighlightProperties* h : world.FindObjectsOfType<HighlightProperties>())
    if (h->isActiveAndEnabled()) return *h;
  static const HighlightProperties none;
  return none;
}

void HighlightProperties::Fields(FieldVisitor& v) {
  Field(v, "flashTime", flashTime);
  Field(v, "flashDuration", flashDuration);
  Field(v, "flashPosition", flashPosition);
  Field(v, "flashRadius", flashRadius);
  Field(v, "fillBar", fillBar);
}

}  // namespace Engine
