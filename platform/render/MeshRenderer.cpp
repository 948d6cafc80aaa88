/*
 * Finds the mesh filter afresh on each call, so no pointer is kept that could go stale.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshFilter.h"

namespace Engine {

BALTRIX_REGISTER_COMPONENT(MeshRenderer)

MeshFilter* MeshRenderer::filter() const { return gameObject().GetComponent<MeshFilter>(); }

}  // namespace Engine
