/*
 * Holds vertex attributes and per-sub-mesh index lists and keeps them consistent. Each setter
 * checks its input before storing it, so a call that throws MeshError leaves the mesh as it was.
 * Vertices come first: attribute counts are compared with them and indices must lie below their
 * number. SetVertices in turn adjusts the other attributes and the bounds.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <string>

namespace Engine {

namespace {

std::uint32_t HighestIndex(const std::vector<std::vector<std::uint32_t>>& subMeshes) {
  std::uint32_t highest = 0;
  for (const auto& s : subMeshes)
    for (std::uint32_t i : s) highest = std::max(highest, i + 1);
  return highest;  // one past the highest index used, 0 when there are no triangles
}

template <class T>
void Resize(std::vector<T>& attribute, std::size_t n, const T& fill) {
  // An empty attribute means the mesh has none, and it stays that way. Otherwise existing entries
  // are kept and new vertices get the fill value.
  if (!attribute.empty()) attribute.resize(n, fill);
}

}  // namespace

void Mesh::CheckCount(std::size_t count, const char* what) const {
  // A count of 0 is accepted, which is how a caller removes the attribute.
  if (count != 0 && count != vertices_.size())
    throw MeshError("mesh '" + name + "': " + what + " has " + std::to_string(count) + " entries for " +
                    std::to_string(vertices_.size()) + " vertices");
}

void Mesh::SetIndexFormat(IndexFormat format) {
  // Only narrowing to 16 bits can fail. A larger mesh needs the 32-bit format set before its
  // vertices.
  if (format == IndexFormat::UInt16 && vertices_.size() > MaxVertices16)
    throw MeshError("mesh '" + name + "': " + std::to_string(vertices_.size()) +
                    " vertices need 32-bit indices");
  indexFormat_ = format;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  if (indexFormat_ == IndexFormat::UInt16 && vertices.size() > MaxVertices16)
    throw MeshError("mesh '" + name + "': " + std::to_string(vertices.size()) +
                    " vertices are more than 16-bit indices reach; use 32-bit indices");
  // A quad using indices 0 to 3 gives 4, so at least four vertices must remain. To replace a mesh
  // with a smaller one, clear it or drop its sub-meshes first.
  if (HighestIndex(subMeshes_) > vertices.size())
    throw MeshError("mesh '" + name + "': triangles use vertices beyond the new " + std::to_string(vertices.size()));
  vertices_ = std::move(vertices);
  const std::size_t n = vertices_.size();
  Resize(normals_, n, Vector3{0, 0, 0});
  Resize(colors_, n, Color{1, 1, 1, 1});
  Resize(uv_, n, Vector2{0, 0});
  bounds_ = {};
  if (n == 0) return;
  // Starts from a real vertex; growing from the zeroed box would always include the origin, even
  // for a mesh far from it.
  bounds_.min = bounds_.max = vertices_[0];
  for (const Vector3& v : vertices_) {
    bounds_.min = glm::min(bounds_.min, v);
    bounds_.max = glm::max(bounds_.max, v);
  }
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
  CheckCount(normals.size(), "normals");
  normals_ = std::move(normals);
}

void Mesh::SetColors(std::vector<Color> colors) {
  CheckCount(colors.size(), "colours");
  colors_ = std::move(colors);
}

void Mesh::SetUV(std::vector<Vector2> uv) {
  CheckCount(uv.size(), "uvs");
  uv_ = std::move(uv);
}

void Mesh::SetSubMeshCount(int count) {
  if (count < 0) throw MeshError("mesh '" + name + "': negative sub-mesh count");
  // Shrinking discards the last sub-meshes with their triangles; growing adds empty ones.
  subMeshes_.resize(static_cast<std::size_t>(count));
}

const std::vector<std::uint32_t>& Mesh::GetTriangles(int subMesh) const {
  if (subMesh < 0 || subMesh >= subMeshCount())
    throw MeshError("mesh '" + name + "': no sub-mesh " + std::to_string(subMesh) + " of " +
                    std::to_string(subMeshCount()));
  return subMeshes_[static_cast<std::size_t>(subMesh)];
}

void Mesh::SetTriangles(std::vector<std::uint32_t> indices, int subMesh) {
  if (subMesh < 0) throw MeshError("mesh '" + name + "': negative sub-mesh index");
  if (indices.size() % 3 != 0)
    throw MeshError("mesh '" + name + "': " + std::to_string(indices.size()) + " indices are not whole triangles");
  for (std::uint32_t i : indices)
    if (i >= vertices_.size())
      throw MeshError("mesh '" + name + "': index " + std::to_string(i) + " is beyond the " +
                      std::to_string(vertices_.size()) + " vertices");
  // Grows the list as needed: setting sub-mesh 2 on a mesh that has only sub-mesh 0 leaves
  // sub-mesh 1 empty.
  if (subMesh >= subMeshCount()) subMeshes_.resize(static_cast<std::size_t>(subMesh) + 1);
  subMeshes_[static_cast<std::size_t>(subMesh)] = std::move(indices);
}

std::size_t Mesh::indexCount() const {
  std::size_t n = 0;
  for (const auto& s : subMeshes_) n += s.size();
  return n;
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> normals(vertices_.size(), Vector3{0, 0, 0});
  for (const auto& s : subMeshes_)
    for (std::size_t t = 0; t + 2 < s.size(); t += 3) {
      const Vector3& a = vertices_[s[t]];
      // Left unnormalised on purpose of weighting: the cross product's length is twice the
      // triangle's area, so larger faces pull a shared vertex's normal harder. Vertices merely at
      // the same position are not merged, so split corners stay sharp.
      const Vector3 face = Cross(vertices_[s[t + 1]] - a, vertices_[s[t + 2]] - a);
      for (std::size_t k = 0; k < 3; ++k) normals[s[t + k]] += face;
    }
  for (Vector3& n : normals) n = Normalized(n);
  normals_ = std::move(normals);
}

// The name and index format are kept; a mesh set to 16 bits still has that limit when refilled.
void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  colors_.clear();
  uv_.clear();
  subMeshes_.clear();
  bounds_ = {};
}

}  // namespace Engine
