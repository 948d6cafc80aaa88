/*
 * Resolves a built-in mesh name into a mesh when the component awakes; an unknown name is logged
 * and leaves the filter empty.
 */
#include "platform/render/MeshFilter.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/BuiltinAssets.h"

namespace Engine {

BALTRIX_REGISTER_COMPONENT(MeshFilter)

void MeshFilter::Fields(FieldVisitor& v) {
  BALTRIX_FIELD(v, primitive);
  BALTRIX_FIELD(v, sharedMesh);
}

void MeshFilter::Awake() {
  // With neither a mesh nor a name the filter stays empty without an error.
  if (sharedMesh || primitive.empty()) return;
  sharedMesh = world().Service<BuiltinAssets>().MeshNamed(primitive);
  if (!sharedMesh) Debug::LogError("MeshFilter on '" + gameObject().name + "': no built-in mesh '" + primitive + "'");
}

}  // namespace Engine
