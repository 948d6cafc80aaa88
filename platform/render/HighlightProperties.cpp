/*
 * Looks up the scene's highlight settings and lists them for the field visitor.
 */
#include "platform/render/HighlightProperties.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/render/FirstEnabled.h"

namespace Engine {

BALTRIX_REGISTER_COMPONENT(HighlightProperties)

const HighlightProperties& HighlightProperties::Of(const World& world) {
  // One default instance shared by all worlds; being static, it outlives the call, so returning a
  // reference to it is valid.
  static const HighlightProperties none;
  return FirstEnabled(world, none);
}

void HighlightProperties::Fields(FieldVisitor& v) {
  BALTRIX_FIELD(v, flashTime);
  BALTRIX_FIELD(v, flashDuration);
  BALTRIX_FIELD(v, flashPosition);
  BALTRIX_FIELD(v, flashRadius);
  BALTRIX_FIELD(v, fillBar);
  BALTRIX_FIELD(v, untinted);
}

}  // namespace Engine
