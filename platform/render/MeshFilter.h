#pragma once
// Holds the mesh its object's renderer draws. A template may name a built-in mesh instead
// (`primitive`, "Cube"); the creation step then fills `sharedMesh` if it is still empty.
#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

#include <memory>
#include <string>

namespace Engine {

class MeshFilter : public Component {
  BALTRIX_COMPONENT(MeshFilter)

 public:
  std::string primitive;
  std::shared_ptr<Mesh> sharedMesh;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
};

}  // namespace Engine
