#pragma once
// The GPU copy of each mesh drawn: one vertex buffer (position, colour, uv, normal) and one index buffer
// holding every sub-mesh in turn. A mesh whose counts or bounds changed is uploaded again; the
// copies of meshes that are gone are freed by Sweep. Needs a current GL context.
#include "platform/render/Mesh.h"

#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

struct GpuMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  struct Range {
    GLsizei count;
    std::size_t offset;  // in bytes
  };
  std::vector<Range> subMeshes;
  GLenum indexType = GL_UNSIGNED_INT;
  // What the upload was made from, to notice a changed mesh.
  std::weak_ptr<Mesh> source;
  std::size_t vertexCount = 0, indexCount = 0;
  MeshBounds bounds;
};

class MeshCache {
 public:
  MeshCache() = default;
  ~MeshCache();
  MeshCache(const MeshCache&) = delete;
  MeshCache& operator=(const MeshCache&) = delete;

  const GpuMesh& Get(const std::shared_ptr<Mesh>& mesh);
  void Sweep();

 private:
  static void Upload(const Mesh& mesh, GpuMesh& gpu);
  static void Free(GpuMesh& gpu);
  std::unordered_map<const Mesh*, GpuMesh> meshes_;
};

}  // namespace Engine
