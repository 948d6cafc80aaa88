#include "platform/render/BuiltinAssets.h"

#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

#include <array>
#include <vector>

namespace Engine {

Mesh BuiltinAssets::MakeCube() {
  // Each face spans its two axes u, v with u x v along the face normal, so the triangles
  // (0,1,2) and (0,2,3) of the corners (-,-) (+,-) (+,+) (-,+) face outward.
  struct Face {
    Vector3 n, u, v;
  };
  const std::array<Face, 6> faces{{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                                   {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                                   {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
                                   {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                                   {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
                                   {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}}};
  const std::array<Vector2, 4> corners{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
  std::vector<Vector3> vertices, normals;
  std::vector<Vector2> uv;
  std::vector<std::uint32_t> triangles;
  for (const Face& f : faces) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (const Vector2& c : corners) {
      vertices.push_back(0.5f * (f.n + c.x * f.u + c.y * f.v));
      normals.push_back(f.n);
      uv.push_back((c + Vector2{1, 1}) * 0.5f);
    }
    for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) triangles.push_back(base + k);
  }
  Mesh cube("Cube");
  cube.SetVertices(std::move(vertices));
  cube.SetNormals(std::move(normals));
  cube.SetUV(std::move(uv));
  cube.SetTriangles(std::move(triangles));
  return cube;
}

const std::shared_ptr<Mesh>& BuiltinAssets::cube() {
  if (!cube_) cube_ = std::make_shared<Mesh>(MakeCube());
  return cube_;
}

const std::shared_ptr<Material>& BuiltinAssets::defaultMaterial() {
  if (!defaultMaterial_) defaultMaterial_ = std::make_shared<Material>("Default-Material");
  return defaultMaterial_;
}

std::shared_ptr<Mesh> BuiltinAssets::MeshNamed(std::string_view name) { return name == "Cube" ? cube() : nullptr; }

GameObject& CreatePrimitive(World& world, PrimitiveType type, Transform* parent) {
  BuiltinAssets& assets = world.Service<BuiltinAssets>();
  GameObject& go = world.CreateGameObject("Cube", parent);
  switch (type) {
    case PrimitiveType::Cube:
      go.AddComponent<MeshFilter>().sharedMesh = assets.cube();
      break;
  }
  go.AddComponent<MeshRenderer>().SetSharedMaterial(assets.defaultMaterial());
  return go;
}

}  // namespace Engine
