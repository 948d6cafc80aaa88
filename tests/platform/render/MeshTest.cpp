/*
 * Checks mesh data: the built-in cube, sphere and cylinder, the errors a Mesh throws on bad data,
 * and the merging of several meshes into one. The merge tests work out their expected values from
 * the source cube, whose 24 vertices and 36 indices set the offsets. They compare vertices and
 * indices by position, so they also pin the order in which parts are laid out. ExpectFacesOutward
 * is the common winding check and suits shapes that are convex around the point it is given.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/BuiltinAssets.h"
#include "platform/render/MeshCombiner.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Engine;

namespace {

std::shared_ptr<const Mesh> Cube() { return std::make_shared<Mesh>(BuiltinAssets::MakeCube()); }

// Every triangle of every sub-mesh faces away from `inside`, with the front clockwise.
void ExpectFacesOutward(const Mesh& m, Vector3 inside) {
  // ASSERT returns from this helper only; the calling test goes on after it.
  for (int s = 0; s < m.subMeshCount(); ++s) {
    const auto& t = m.GetTriangles(s);
    for (std::size_t i = 0; i < t.size(); i += 3) {
      const Vector3 a = m.vertices()[t[i]], b = m.vertices()[t[i + 1]], c = m.vertices()[t[i + 2]];
      // For this winding the cross product points out of the face: a = (0,0,0), b = (0,1,0), c =
      // (1,0,0) gives (0,0,-1), toward a viewer who looks along +z and sees the corners run
      // clockwise.
      const Vector3 face = Cross(b - a, c - a);
      // The centroid minus `inside` leads from the inner point to the face. A triangle with no
      // area has a zero cross product and fails as well.
      ASSERT_GT(Dot(face, (a + b + c) / 3.0f - inside), 0) << "sub-mesh " << s << " triangle " << i / 3;
      if (!m.normals().empty()) {
        ASSERT_GT(Dot(face, m.normals()[t[i]]), 0) << "normal of triangle " << i / 3;
      }
    }
  }
}

}  // namespace

TEST(Mesh, CubeIsAUnitBoxWithOutwardFaces) {
  const Mesh cube = BuiltinAssets::MakeCube();
  // Six faces with 4 corners of their own make 24 vertices, so that each face can have its own
  // normal; 6 faces * 2 triangles * 3 make 36 indices.
  EXPECT_EQ(cube.vertexCount(), 24u);
  EXPECT_EQ(cube.indexCount(), 36u);
  EXPECT_EQ(cube.bounds().min, Vector3(-0.5f, -0.5f, -0.5f));
  EXPECT_EQ(cube.bounds().max, Vector3(0.5f, 0.5f, 0.5f));
  ExpectFacesOutward(cube, Vec3::zero);
}

// The cases run on the same mesh one after another, so each also depends on the earlier ones
// having changed nothing.
TEST(Mesh, BadChangesThrowAndLeaveTheMeshAsItWas) {
  Mesh m("m");
  m.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  m.SetTriangles({0, 1, 2});
  struct Case {
    const char* what;
    void (*change)(Mesh&);
  };
  // Index 3 is one past the last of three vertices. The 65536 vertices leave indices 0 to 2 valid,
  // so only their number can cause the throw.
  const Case cases[] = {
      {"not whole triangles", [](Mesh& x) { x.SetTriangles({0, 1}); }},
      {"index beyond the vertices", [](Mesh& x) { x.SetTriangles({0, 1, 3}); }},
      {"negative sub-mesh", [](Mesh& x) { x.SetTriangles({0, 1, 2}, -1); }},
      {"vertices dropped under a triangle", [](Mesh& x) { x.SetVertices({{0, 0, 0}}); }},
      {"normals of the wrong length", [](Mesh& x) { x.SetNormals({{0, 0, 1}}); }},
      {"too many vertices for 16-bit indices", [](Mesh& x) { x.SetVertices(std::vector<Vector3>(65536)); }},
  };
  for (const Case& c : cases) {
    EXPECT_THROW(c.change(m), MeshError) << c.what;
    EXPECT_EQ(m.vertexCount(), 3u) << c.what;
    EXPECT_EQ(m.GetTriangles(0), (std::vector<std::uint32_t>{0, 1, 2})) << c.what;
  }
  EXPECT_THROW(m.GetTriangles(1), MeshError);
}

TEST(MeshCombiner, OffsetsIndicesAppliesMatricesAndGroupsByMaterial) {
  const auto cube = Cube();
  // Scale comes before the move: x = 0.5 lands at 10 + 2 * 0.5 = 11.
  const Matrix4x4 moved = TRS({10, 0, 0}, QuaternionIdentity(), {2, 1, 1});
  const Matrix4x4 turned = TRS({0, 0, 5}, Euler({0, 90, 0}), Vec3::one);
  // Materials 0, 1, 0 make the two orders differ: vertices follow the parts, while triangles are
  // gathered by material.
  const std::vector<CombineInstance> parts{{cube, moved, 0}, {cube, turned, 1}, {cube, Matrix4x4(1.0f), 0}};

  const Mesh merged = MeshCombiner::Combine(parts, "Tiles");

  EXPECT_EQ(merged.indexFormat(), IndexFormat::UInt32);
  ASSERT_EQ(merged.vertexCount(), 72u);
  ASSERT_EQ(merged.subMeshCount(), 2);
  // Material 0 holds the first and third cubes, in order; material 1 the second.
  const auto& first = merged.GetTriangles(0);
  const auto& second = merged.GetTriangles(1);
  ASSERT_EQ(first.size(), 72u);
  ASSERT_EQ(second.size(), 36u);
  // The cubes start at vertices 0, 24 and 48, and each cube's indices must be raised by its start.
  for (std::size_t i = 0; i < 36; ++i) {
    EXPECT_EQ(first[i], cube->GetTriangles(0)[i]);
    EXPECT_EQ(first[36 + i], cube->GetTriangles(0)[i] + 48);
    EXPECT_EQ(second[i], cube->GetTriangles(0)[i] + 24);
  }
  for (std::size_t v = 0; v < 24; ++v) {
    const Vector3 p = cube->vertices()[v];
    // x comes out as 9 or 11, exact in float, so equality works; the turned cube needs a
    // tolerance.
    EXPECT_EQ(merged.vertices()[v], Vector3(10 + 2 * p.x, p.y, p.z));
    const Vector3 q = merged.vertices()[24 + v], expected{p.z, p.y, 5 - p.x};  // yaw 90: +z turns to +x
    EXPECT_NEAR(Distance(q, expected), 0, 1e-5f) << v;
    // The cube's normals lie along the axes, so a stretch must leave them unchanged. The bare
    // matrix would turn (1,0,0) into (2,0,0).
    const Vector3 n = cube->normals()[v];
    EXPECT_NEAR(Distance(merged.normals()[v], n), 0, 1e-6f) << v << " a stretched part keeps unit normals";
    EXPECT_NEAR(Distance(merged.normals()[24 + v], Vector3(n.z, n.y, -n.x)), 0, 1e-5f) << v;
  }
  // The unmoved cube gives the low corner, the stretched one x = 11 and the turned one z = 5 +
  // 0.5.
  EXPECT_NEAR(Distance(merged.bounds().min, {-0.5f, -0.5f, -0.5f}), 0, 1e-5f);
  EXPECT_NEAR(Distance(merged.bounds().max, {11, 0.5f, 5.5f}), 0, 1e-5f);
}

TEST(MeshCombiner, MirroringMatrixKeepsFacesOutward) {
  // The scale has a negative determinant, -1 * 1 * 2 = -2, which reverses the winding. Without a
  // swap of two corners in each triangle the faces would point inward.
  const Matrix4x4 mirrored = TRS({3, 0, 0}, QuaternionIdentity(), {-1, 1, 2});
  const std::vector<CombineInstance> parts{{Cube(), mirrored, 0}};
  ExpectFacesOutward(MeshCombiner::Combine(parts), {3, 0, 0});
}

TEST(MeshCombiner, MergesPastTheSixteenBitLimit) {
  const auto cube = Cube();
  std::vector<CombineInstance> parts;
  // 3000 * 24 = 72000 vertices, more than 16-bit indices can reach.
  for (int i = 0; i < 3000; ++i) parts.push_back({cube, TRS({i * 1.0f, 0, 0}, QuaternionIdentity(), Vec3::one), 0});

  const Mesh merged = MeshCombiner::Combine(parts);

  ASSERT_EQ(merged.vertexCount(), 72000u);
  const auto& t = merged.GetTriangles(0);
  ASSERT_EQ(t.size(), 3000u * 36u);
  // The last cube starts at vertex 2999 * 24 = 71976; cut to 16 bits, that would be 6440.
  EXPECT_EQ(t.back(), cube->GetTriangles(0).back() + 2999u * 24u);
  EXPECT_EQ(merged.vertices()[71999], cube->vertices()[23] + Vector3(2999, 0, 0));
}

TEST(MeshCombiner, UnusablePartsAreLoggedAndLeftOut) {
  Debug::SetEcho(false);
  // The capture has to exist before Combine runs, as the checks below read what was logged since.
  LogCapture log;
  const auto cube = Cube();
  // In order: no mesh, a negative material, a sub-mesh the cube does not have, and one good part
  // that must survive the others.
  const std::vector<CombineInstance> parts{{nullptr, Matrix4x4(1.0f), 0},
                                           {cube, Matrix4x4(1.0f), -1},
                                           {cube, Matrix4x4(1.0f), 0, 3},
                                           {cube, Matrix4x4(1.0f), 0}};
  const Mesh merged = MeshCombiner::Combine(parts);
  EXPECT_EQ(merged.vertexCount(), 24u);
  EXPECT_EQ(merged.subMeshCount(), 1);
  EXPECT_TRUE(log.Contains("part 0 has no mesh", LogLevel::Warning));
  EXPECT_TRUE(log.Contains("part 1 names a material or sub-mesh that does not exist", LogLevel::Warning));
  EXPECT_TRUE(log.Contains("part 2", LogLevel::Warning));

  // With no parts there is still one sub-mesh, so GetTriangles(0) gives an empty list and does not
  // throw.
  const Mesh empty = MeshCombiner::Combine({});
  EXPECT_EQ(empty.vertexCount(), 0u);
  EXPECT_EQ(empty.subMeshCount(), 1);
  EXPECT_TRUE(empty.GetTriangles(0).empty());
}

// Round enough for the ball, with every face on its own vertices so flat shading shows facets.
TEST(Mesh, SphereIsARoundFacetedBallWithOutwardFaces) {
  const Mesh sphere = BuiltinAssets::MakeSphere();
  ASSERT_EQ(sphere.vertexCount(), sphere.indexCount());
  EXPECT_EQ(sphere.indexCount(), 80u * 3);
  for (const Vector3& p : sphere.vertices()) ASSERT_NEAR(glm::length(p), 0.5f, 1e-5f);
  const auto& t = sphere.GetTriangles(0);
  for (std::size_t i = 0; i < t.size(); i += 3) {
    const Vector3 n = sphere.normals()[t[i]];
    ASSERT_NEAR(glm::length(n), 1, 1e-5f);
    // Exact equality: a facet whose corners differed in normal would be shaded as if it were
    // curved.
    ASSERT_EQ(sphere.normals()[t[i + 1]], n);
    ASSERT_EQ(sphere.normals()[t[i + 2]], n);
  }
  EXPECT_NEAR(sphere.bounds().max.y, 0.5f, 1e-5f);
  // The ball reaches its full radius only at a vertex. One lies at the top, but along x a gap of
  // up to 0.05 is allowed.
  EXPECT_NEAR(sphere.bounds().min.x, -0.5f, 0.05f);
  ExpectFacesOutward(sphere, Vec3::zero);
}

TEST(Mesh, CylinderIsAFlatSidedDiscOfUnitSize) {
  const Mesh cylinder = BuiltinAssets::MakeCylinder();
  EXPECT_NEAR(cylinder.bounds().max.y, 0.5f, 1e-5f);
  EXPECT_NEAR(cylinder.bounds().min.y, -0.5f, 1e-5f);
  EXPECT_NEAR(cylinder.bounds().max.x, 0.5f, 1e-5f);
  for (const Vector3& p : cylinder.vertices()) ASSERT_LE(glm::length(Vector2{p.x, p.z}), 0.5f + 1e-5f);
  // Each of the 12 sides has a quad of 6 indices and one triangle in each cap: 12 * 12 = 144.
  EXPECT_EQ(cylinder.indexCount(), 12u * (6 + 3 + 3));
  ExpectFacesOutward(cylinder, Vec3::zero);
}

TEST(Mesh, PrimitivesAreSharedAndNamedAfterTheirShape) {
  World w;
  BuiltinAssets& assets = w.Service<BuiltinAssets>();
  // Pointers are compared, not contents: both calls must return the same mesh. An unknown name
  // gives null.
  EXPECT_EQ(assets.MeshNamed("Sphere"), assets.sphere());
  EXPECT_EQ(assets.MeshNamed("Cube"), assets.cube());
  EXPECT_EQ(assets.MeshNamed("Cylinder"), assets.cylinder());
  EXPECT_EQ(assets.MeshNamed("Capsule"), nullptr);
  EXPECT_EQ(CreatePrimitive(w, PrimitiveType::Sphere).name, "Sphere");
  EXPECT_EQ(CreatePrimitive(w, PrimitiveType::Cube).name, "Cube");
}
