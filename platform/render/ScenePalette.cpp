/*
 * Supplies the colours a scene is drawn with, from an enabled component or from built-in defaults.
 */
#include "platform/render/ScenePalette.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/render/FirstEnabled.h"

namespace Engine {

BALTRIX_REGISTER_COMPONENT(ScenePalette)

const ScenePalette& ScenePalette::Of(const World& world) {
  // Static, because the caller may receive a reference to it that must outlive this call.
  static const ScenePalette plain;
  return FirstEnabled(world, plain);
}

void ScenePalette::Fields(FieldVisitor& v) {
  BALTRIX_FIELD(v, skyTop);
  BALTRIX_FIELD(v, skyBottom);
  BALTRIX_FIELD(v, tint);
  BALTRIX_FIELD(v, tintAmount);
  BALTRIX_FIELD(v, light);
  BALTRIX_FIELD(v, ambient);
}

}  // namespace Engine
