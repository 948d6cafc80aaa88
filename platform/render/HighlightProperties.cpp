#include "platform/render/HighlightProperties.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/render/FirstEnabled.h"

namespace Engine {

BALTRIX_REGISTER_COMPONENT(HighlightProperties)

const HighlightProperties& HighlightProperties::Of(const World& world) {
  static const HighlightProperties none;
  return FirstEnabled(world, none);
}

void HighlightProperties::Fields(FieldVisitor& v) {
  Field(v, "flashTime", flashTime);
  Field(v, "flashDuration", flashDuration);
  Field(v, "flashPosition", flashPosition);
  Field(v, "flashRadius", flashRadius);
  Field(v, "fillBar", fillBar);
  Field(v, "untinted", untinted);
}

}  // namespace Engine
