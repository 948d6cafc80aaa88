/*
 * Merges in two passes: the first filters the parts and learns the totals, the sub-mesh count and
 * which attributes occur; the second appends each usable part's transformed vertices and shifted
 * indices to flat arrays. The arrays then move into the result through the Mesh setters, vertices
 * first, because attributes must match the vertex count and triangles may only name existing
 * vertices.
 */
#include "platform/render/MeshCombiner.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Engine {

namespace {

// Tests the mesh before anything reads through it. A sub-mesh index of -1 is valid and means all,
// so only values below it or past the mesh's count are refused.
bool Usable(const CombineInstance& part, std::size_t at) {
  const char* problem = !part.mesh ? "has no mesh"
                        : part.materialIndex < 0 || part.subMeshIndex < -1 || part.subMeshIndex >= part.mesh->subMeshCount()
                            ? "names a material or sub-mesh that does not exist"
                            : nullptr;
  if (problem) Debug::LogWarning("mesh merge: part " + std::to_string(at) + " " + problem + "; left out");
  return !problem;
}

}  // namespace

Mesh MeshCombiner::Combine(std::span<const CombineInstance> parts, std::string name) {
  std::vector<const CombineInstance*> used;
  std::size_t vertexTotal = 0;
  int subMeshes = 1;  // even an empty merge has a sub-mesh for its material
  bool anyNormals = false, anyColors = false, anyUV = false;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (!Usable(parts[i], i)) continue;
    const Mesh& m = *parts[i].mesh;
    used.push_back(&parts[i]);
    vertexTotal += m.vertexCount();
    // Material index 3 needs sub-meshes 0 to 3; indices no part uses stay as empty sub-meshes.
    subMeshes = std::max(subMeshes, parts[i].materialIndex + 1);
    anyNormals |= !m.normals().empty();
    anyColors |= !m.colors().empty();
    anyUV |= !m.uv().empty();
  }

  std::vector<Vector3> vertices, normals;
  std::vector<Color> colors;
  std::vector<Vector2> uv;
  std::vector<std::vector<std::uint32_t>> triangles(static_cast<std::size_t>(subMeshes));
  vertices.reserve(vertexTotal);
  if (anyNormals) normals.reserve(vertexTotal);
  if (anyColors) colors.reserve(vertexTotal);
  if (anyUV) uv.reserve(vertexTotal);

  for (const CombineInstance* part : used) {
    const Mesh& m = *part->mesh;
    // Vertices already merged: after a part of 24, this part's index 5 becomes 29.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    const glm::mat3 linear(part->transform);
    // The inverse transpose keeps normals perpendicular to their surface under uneven scale, where
    // the plain matrix would tilt them.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    // Scale (-1, 1, 1) has determinant -1 and reverses the winding; two negative axes give 1, a
    // plain turn.
    const bool mirrored = glm::determinant(linear) < 0;
    // A turn without scale keeps every normal's length: only scaled parts need normalising.
    const glm::mat3 gram = glm::transpose(linear) * linear;
    bool rigid = true;
    for (int c = 0; c < 3; ++c)
      for (int r = 0; r < 3; ++r) rigid &= std::abs(gram[c][r] - (c == r ? 1.0f : 0.0f)) < 1e-5f;
    for (const Vector3& v : m.vertices()) vertices.push_back(Vector3(part->transform * Vector4(v, 1)));
    // This part's vertices are already in, so resizing to their count pads just this part's
    // entries; without the padding, later parts' values would land on the wrong vertices.
    if (anyNormals) {
      if (m.normals().empty())
        normals.resize(vertices.size(), Vector3{0, 0, 0});
      else
        for (const Vector3& n : m.normals()) normals.push_back(rigid ? normalMatrix * n : Normalized(normalMatrix * n));
    }
    if (anyColors) {
      if (m.colors().empty())
        colors.resize(vertices.size(), Color{1, 1, 1, 1});
      else
        colors.insert(colors.end(), m.colors().begin(), m.colors().end());
    }
    if (anyUV) {
      if (m.uv().empty())
        uv.resize(vertices.size(), Vector2{0, 0});
      else
        uv.insert(uv.end(), m.uv().begin(), m.uv().end());
    }
    auto& out = triangles[static_cast<std::size_t>(part->materialIndex)];
    for (int s = 0; s < m.subMeshCount(); ++s) {
      if (part->subMeshIndex >= 0 && s != part->subMeshIndex) continue;
      const auto& in = m.GetTriangles(s);
      for (std::size_t t = 0; t + 2 < in.size(); t += 3) {
        out.push_back(base + in[t]);
        // Swapping the last two corners reverses the winding: 0, 1, 2 becomes 0, 2, 1.
        out.push_back(base + in[mirrored ? t + 2 : t + 1]);
        out.push_back(base + in[mirrored ? t + 1 : t + 2]);
      }
    }
  }

  Mesh result(std::move(name), IndexFormat::UInt32);
  result.SetVertices(std::move(vertices));
  result.SetNormals(std::move(normals));
  result.SetColors(std::move(colors));
  result.SetUV(std::move(uv));
  for (int s = 0; s < subMeshes; ++s) result.SetTriangles(std::move(triangles[static_cast<std::size_t>(s)]), s);
  return result;
}

}  // namespace Engine
