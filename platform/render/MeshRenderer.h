#pragma once
// Draws the mesh of its object's MeshFilter, sub-mesh i with material i.
#include "platform/render/Renderer.h"

namespace Engine {

class MeshFilter;

class MeshRenderer : public Renderer {
  BALTRIX_COMPONENT(MeshRenderer)

 public:
  // The object's mesh filter, or nullptr.
  MeshFilter* filter() const;
};

}  // namespace Engine
