#pragma once
// Merges meshes, each placed by its local-to-world matrix, into one mesh with 32-bit indices:
// the triangles of every part with material index k land in sub-mesh k of the result, so one
// renderer with one material per index draws the lot. Normals follow the matrices; a mirroring
// matrix flips the part's triangles so that they keep facing outward. A part without a mesh or
// with an index that does not exist is logged and left out.
#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

#include <memory>
#include <span>
#include <string>

namespace Engine {

struct CombineInstance {
  std::shared_ptr<const Mesh> mesh;
  Matrix4x4 transform{1.0f};
  int materialIndex = 0;
  int subMeshIndex = -1;  // one sub-mesh of `mesh`, or -1 for all of them
};

class MeshCombiner {
 public:
  static Mesh Combine(std::span<const CombineInstance> parts, std::string name = "Combined Mesh");
};

}  // namespace Engine
