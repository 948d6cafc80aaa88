/*
 * Builds three meshes from arithmetic alone and hands them out with a shared default material. The
 * Make functions each fill vertex, normal, uv and index lists and pass them to Assemble, returning
 * a fresh Mesh by value. The lower-case accessors call them on first use and keep the result, so
 * later calls return the same object. MeshNamed and CreatePrimitive both go through those
 * accessors. Corners are never shared between faces, which keeps every face flat shaded, and all
 * triangles are wound so that (b - a) x (c - a) points outward.
 */
#include "platform/render/BuiltinAssets.h"

#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Engine {

namespace {
Mesh Assemble(const char* name, std::vector<Vector3> vertices, std::vector<Vector3> normals, std::vector<Vector2> uv,
              std::vector<std::uint32_t> triangles) {
  Mesh mesh(name);
  // Vertices go in first: the normal and uv setters compare their counts with the vertices already
  // stored, and SetTriangles rejects an index beyond them, so any other order would throw
  // MeshError.
  mesh.SetVertices(std::move(vertices));
  mesh.SetNormals(std::move(normals));
  mesh.SetUV(std::move(uv));
  mesh.SetTriangles(std::move(triangles));
  return mesh;
}
}  // namespace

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
    // Index of this face's first corner. The third face starts at 8, so its triangles are 8, 9, 10
    // and 8, 10, 11.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (const Vector2& c : corners) {
      // The face centre plus or minus both axes, halved for an edge length of 1: on the +x face,
      // corner (1, -1) gives (0.5, 0.5, -0.5) and uv (1, 0).
      vertices.push_back(0.5f * (f.n + c.x * f.u + c.y * f.v));
      normals.push_back(f.n);
      uv.push_back((c + Vector2{1, 1}) * 0.5f);
    }
    for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) triangles.push_back(base + k);
  }
  return Assemble("Cube", std::move(vertices), std::move(normals), std::move(uv), std::move(triangles));
}

Mesh BuiltinAssets::MakeSphere() {
  // An icosahedron with each face split in four, pushed out to the sphere: 80 faces of nearly
  // equal size, few enough for software GL, round enough for a ball.
  const float g = (1 + std::sqrt(5.0f)) / 2;
  // Corners of three golden rectangles. Their distance from the origin is about 1.9, which does
  // not matter because onSphere rescales each before use.
  const std::array<Vector3, 12> ico{{{-1, g, 0}, {1, g, 0}, {-1, -g, 0}, {1, -g, 0},
                                     {0, -1, g}, {0, 1, g}, {0, -1, -g}, {0, 1, -g},
                                     {g, 0, -1}, {g, 0, 1}, {-g, 0, -1}, {-g, 0, 1}}};
  const std::array<std::array<int, 3>, 20> faces{{{0, 11, 5}, {0, 5, 1}, {0, 1, 7}, {0, 7, 10}, {0, 10, 11},
                                                  {1, 5, 9}, {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                                  {3, 9, 4}, {3, 4, 2}, {3, 2, 6}, {3, 6, 8}, {3, 8, 9},
                                                  {4, 9, 5}, {2, 4, 11}, {6, 2, 10}, {8, 6, 7}, {9, 8, 1}}};
  // Keeps only the direction of p and sets its length to the radius 0.5. That is why edge
  // midpoints can be passed as plain sums such as a + b, without halving.
  const auto onSphere = [](Vector3 p) { return glm::normalize(p) * 0.5f; };
  std::vector<Vector3> vertices, normals;
  std::vector<Vector2> uv;
  std::vector<std::uint32_t> triangles;
  const auto addFace = [&](Vector3 a, Vector3 b, Vector3 c) {
    // Wound like the cube's faces: (b - a) x (c - a) points outward.
    Vector3 n = glm::normalize(glm::cross(b - a, c - a));
    // For a shape around the origin, a + b + c points from the centre out through the triangle. A
    // normal against it means the corners run the wrong way, so two are swapped and the normal is
    // negated to stay in step with the new winding.
    if (glm::dot(n, a + b + c) < 0) {
      std::swap(b, c);
      n = -n;
    }
    for (const Vector3& p : {a, b, c}) {
      // The index is taken before the push, so it names the vertex about to be added. Three new
      // ones per triangle give 80 x 3 = 240.
      triangles.push_back(static_cast<std::uint32_t>(vertices.size()));
      vertices.push_back(p);
      normals.push_back(n);
      // Longitude and latitude mapped to 0..1: (0.5, 0, 0) gives (0.5, 0.5) and the top of the
      // sphere has v = 1. Doubling p.y undoes the radius, and the clamp stops a rounding error
      // just past 1 from making asin return NaN.
      uv.push_back({0.5f + std::atan2(p.z, p.x) / (360 * Deg2Rad), 0.5f + std::asin(std::clamp(p.y * 2, -1.0f, 1.0f)) / (180 * Deg2Rad)});
    }
  };
  for (const auto& f : faces) {
    const Vector3 a = onSphere(ico[f[0]]), b = onSphere(ico[f[1]]), c = onSphere(ico[f[2]]);
    const Vector3 ab = onSphere(a + b), bc = onSphere(b + c), ca = onSphere(c + a);
    // Three corner triangles, then the middle one joining the edge midpoints. Their order of
    // corners is free, since addFace corrects the winding.
    addFace(a, ab, ca);
    addFace(ab, b, bc);
    addFace(ca, bc, c);
    addFace(ab, bc, ca);
  }
  return Assemble("Sphere", std::move(vertices), std::move(normals), std::move(uv), std::move(triangles));
}

Mesh BuiltinAssets::MakeCylinder() {
  constexpr int kSides = 12;
  std::vector<Vector3> vertices, normals;
  std::vector<Vector2> uv;
  std::vector<std::uint32_t> triangles;
  // Each face has its own vertices; (b - a) x (c - a) points outward, as on the cube.
  const auto add = [&](std::initializer_list<Vector3> corners, Vector3 n) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (const Vector3& p : corners) {
      vertices.push_back(p);
      normals.push_back(n);
      // The uv is the position seen along y, for caps and walls alike: the rim point at x = 0.5, z
      // = 0 gets (1, 0.5), and a wall's upper and lower corners get the same uv.
      uv.push_back({p.x + 0.5f, p.z + 0.5f});
    }
    // Fans out from the first corner, so the corners must form a convex polygon in order: four
    // give (0, 1, 2) and (0, 2, 3), three give one triangle.
    for (std::uint32_t k = 1; k + 1 < corners.size(); ++k) {
      const Vector3 a = vertices[base], b = vertices[base + k], c = vertices[base + k + 1];
      // The given normal decides the winding, so callers may list corners in either direction. The
      // top cap's corners come out facing down and are swapped, while the same order on the bottom
      // cap is kept.
      if (glm::dot(glm::cross(b - a, c - a), n) >= 0)
        triangles.insert(triangles.end(), {base, base + k, base + k + 1});
      else
        triangles.insert(triangles.end(), {base, base + k + 1, base + k});
    }
  };
  const auto rim = [](int i, float y) {
    const float a = 6.2831853f * static_cast<float>(i) / kSides;
    return Vector3{0.5f * std::cos(a), y, 0.5f * std::sin(a)};
  };
  for (int i = 0; i < kSides; ++i) {
    // A flat side faces the angle halfway between its two edges: side 0 runs from 0 to 30 degrees,
    // so its normal points at 15.
    const float mid = 6.2831853f * (static_cast<float>(i) + 0.5f) / kSides;
    add({rim(i, -0.5f), rim(i + 1, -0.5f), rim(i + 1, 0.5f), rim(i, 0.5f)}, {std::cos(mid), 0, std::sin(mid)});
    add({Vector3{0, 0.5f, 0}, rim(i, 0.5f), rim(i + 1, 0.5f)}, {0, 1, 0});
    add({Vector3{0, -0.5f, 0}, rim(i, -0.5f), rim(i + 1, -0.5f)}, {0, -1, 0});
  }
  return Assemble("Cylinder", std::move(vertices), std::move(normals), std::move(uv), std::move(triangles));
}

const std::shared_ptr<Mesh>& BuiltinAssets::cube() {
  // Built on the first call only. The reference returned is to the member itself, so copy the
  // pointer to keep the mesh beyond this service's life.
  if (!cube_) cube_ = std::make_shared<Mesh>(MakeCube());
  return cube_;
}

const std::shared_ptr<Mesh>& BuiltinAssets::sphere() {
  if (!sphere_) sphere_ = std::make_shared<Mesh>(MakeSphere());
  return sphere_;
}

const std::shared_ptr<Mesh>& BuiltinAssets::cylinder() {
  if (!cylinder_) cylinder_ = std::make_shared<Mesh>(MakeCylinder());
  return cylinder_;
}

const std::shared_ptr<Material>& BuiltinAssets::defaultMaterial() {
  if (!defaultMaterial_) defaultMaterial_ = std::make_shared<Material>("Default-Material");
  return defaultMaterial_;
}

std::shared_ptr<Mesh> BuiltinAssets::MeshNamed(std::string_view name) {
  // The match is exact and case-sensitive, and only the mesh asked for gets built.
  if (name == "Cube") return cube();
  if (name == "Sphere") return sphere();
  if (name == "Cylinder") return cylinder();
  return nullptr;
}

GameObject& CreatePrimitive(World& world, PrimitiveType type, Transform* parent) {
  BuiltinAssets& assets = world.Service<BuiltinAssets>();
  // Everything but Cube is treated as a sphere, in the name and in the mesh, so a new
  // PrimitiveType value needs its own case here.
  const bool cube = type == PrimitiveType::Cube;
  GameObject& go = world.CreateGameObject(cube ? "Cube" : "Sphere", parent);
  go.AddComponent<MeshFilter>().sharedMesh = cube ? assets.cube() : assets.sphere();
  go.AddComponent<MeshRenderer>().SetSharedMaterial(assets.defaultMaterial());
  return go;
}

}  // namespace Engine
