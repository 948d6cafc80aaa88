#include "platform/render/ScenePalette.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/render/FirstEnabled.h"

namespace Engine {

BALTRIX_REGISTER_COMPONENT(ScenePalette)

const ScenePalette& ScenePalette::Of(const World& world) {
  static const ScenePalette plain;
  return FirstEnabled(world, plain);
}

void ScenePalette::Fields(FieldVisitor& v) {
  Field(v, "skyTop", skyTop);
  Field(v, "skyBottom", skyBottom);
  Field(v, "tint", tint);
  Field(v, "tintAmount", tintAmount);
  Field(v, "light", light);
  Field(v, "ambient", ambient);
}

}  // namespace Engine
