#pragma once
// CPU-side geometry: vertices with optional normals, colours and uvs, and triangle lists, one per
// sub-mesh (sub-mesh i is drawn with material i of its renderer). Triangles are clockwise seen
// from the front, as in the game world's left-handed space. Every change is checked: a bad index,
// a list that is not whole triangles or too many vertices for 16-bit indices throws MeshError
// and leaves the mesh as it was.
#include "platform/core/Math.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

class MeshError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class IndexFormat { UInt16, UInt32 };

// Smallest axis-aligned box around the vertices, in the mesh's own space.
struct MeshBounds {
  Vector3 min{0, 0, 0};
  Vector3 max{0, 0, 0};
  Vector3 center() const { return (min + max) * 0.5f; }
  Vector3 size() const { return max - min; }
};

class Mesh {
 public:
  static constexpr std::size_t MaxVertices16 = 65535;

  Mesh() = default;
  explicit Mesh(std::string name, IndexFormat format = IndexFormat::UInt16)
      : name(std::move(name)), indexFormat_(format) {}

  std::string name;

  IndexFormat indexFormat() const { return indexFormat_; }
  void SetIndexFormat(IndexFormat format);

  const std::vector<Vector3>& vertices() const { return vertices_; }
  // A new vertex count keeps the attributes in step: extra entries are dropped, new ones get
  // zero normals, white colours and zero uvs. Throws when a triangle would lose its vertex.
  void SetVertices(std::vector<Vector3> vertices);
  std::size_t vertexCount() const { return vertices_.size(); }

  // Each attribute is empty (the mesh has none) or holds one entry per vertex.
  const std::vector<Vector3>& normals() const { return normals_; }
  void SetNormals(std::vector<Vector3> normals);
  const std::vector<Color>& colors() const { return colors_; }
  void SetColors(std::vector<Color> colors);
  const std::vector<Vector2>& uv() const { return uv_; }
  void SetUV(std::vector<Vector2> uv);

  int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  // Fewer sub-meshes drop the last ones' triangles; more add empty ones.
  void SetSubMeshCount(int count);
  const std::vector<std::uint32_t>& GetTriangles(int subMesh) const;
  // Sets one sub-mesh's triangles, adding sub-meshes up to it when needed.
  void SetTriangles(std::vector<std::uint32_t> indices, int subMesh = 0);
  std::size_t indexCount() const;

  MeshBounds bounds() const { return bounds_; }

  // Face normals averaged at each vertex (vertices shared by faces get a smooth normal).
  void RecalculateNormals();
  void Clear();

 private:
  void CheckCount(std::size_t count, const char* what) const;

  IndexFormat indexFormat_ = IndexFormat::UInt16;
  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Color> colors_;
  std::vector<Vector2> uv_;
  std::vector<std::vector<std::uint32_t>> subMeshes_;
  MeshBounds bounds_;
};

}  // namespace Engine
