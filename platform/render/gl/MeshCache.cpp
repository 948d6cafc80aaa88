/*
 * Turns meshes into GPU buffers on demand and keeps them in a map keyed by the mesh's address. Get
 * compares the entry with the mesh and calls Upload when they differ; Sweep drops entries whose
 * mesh has died, and the destructor frees the rest. The map holds weak pointers, so caching a mesh
 * does not keep it alive.
 */
#include "platform/render/gl/MeshCache.h"

#include <cstddef>

namespace Engine {

namespace {
// Interleaved, 12 floats a vertex; the four attribute pointers in Upload take their offsets from
// this struct, so a field added here needs one there.
struct Vertex {
  float position[3];
  float color[4];
  float uv[2];
  float normal[3];
};

bool Same(const MeshBounds& a, const MeshBounds& b) { return a.min == b.min && a.max == b.max; }
}  // namespace

MeshCache::~MeshCache() {
  for (auto& [key, gpu] : meshes_) Free(gpu);
}

// GL ignores the name 0, so an entry that was never uploaded can be freed as well.
void MeshCache::Free(GpuMesh& gpu) {
  glDeleteBuffers(1, &gpu.vbo);
  glDeleteBuffers(1, &gpu.ibo);
  glDeleteVertexArrays(1, &gpu.vao);
  gpu.vao = gpu.vbo = gpu.ibo = 0;
}

// The reference points into the map: it holds while other meshes are added, but not once Sweep
// erases the entry. A mesh seen for the first time gets an empty entry, whose expired source makes
// it stale.
const GpuMesh& MeshCache::Get(const std::shared_ptr<Mesh>& mesh) {
  GpuMesh& gpu = meshes_[mesh.get()];
  // The same address may be a new mesh after the old one died: compare the owner too.
  const bool stale = gpu.source.expired() || gpu.source.lock() != mesh || gpu.vertexCount != mesh->vertexCount() ||
                     gpu.indexCount != mesh->indexCount() || !Same(gpu.bounds, mesh->bounds());
  if (stale) {
    Upload(*mesh, gpu);
    gpu.source = mesh;
  }
  return gpu;
}

void MeshCache::Upload(const Mesh& mesh, GpuMesh& gpu) {
  if (!gpu.vao) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glGenBuffers(1, &gpu.ibo);
  }
  std::vector<Vertex> vertices(mesh.vertexCount());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vector3& p = mesh.vertices()[i];
    const Color c = mesh.colors().empty() ? Color{1, 1, 1, 1} : mesh.colors()[i];
    const Vector2 uv = mesh.uv().empty() ? Vector2{0, 0} : mesh.uv()[i];
    // A mesh without normals gets a zero normal: the shader lights it evenly.
    const Vector3 n = mesh.normals().empty() ? Vector3{0, 0, 0} : mesh.normals()[i];
    vertices[i] = {{p.x, p.y, p.z}, {c.r, c.g, c.b, c.a}, {uv.x, uv.y}, {n.x, n.y, n.z}};
  }
  std::vector<std::uint32_t> indices;
  gpu.subMeshes.clear();
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    const auto& tris = mesh.GetTriangles(s);
    // The offset is taken before this sub-mesh's indices are appended: sub-meshes of 6 and 3
    // indices start at bytes 0 and 24.
    gpu.subMeshes.push_back({static_cast<GLsizei>(tris.size()), indices.size() * sizeof(std::uint32_t)});
    indices.insert(indices.end(), tris.begin(), tris.end());
  }
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STATIC_DRAW);
  // The vertex array records this binding, so it must be bound first and still be bound here.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
  glBindVertexArray(0);
  gpu.vertexCount = mesh.vertexCount();
  gpu.indexCount = mesh.indexCount();
  gpu.bounds = mesh.bounds();
}

void MeshCache::Sweep() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.source.expired()) {
      Free(it->second);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace Engine
