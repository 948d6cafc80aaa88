/*
 * Pins down the rotation conventions and the behaviour of the transform tree by comparing results
 * with values worked out by hand. Rotations are judged by what they do to vectors, since different
 * angles can describe the same rotation. The tree tests set world poses, change parents and read
 * the positions back.
 */
#include "platform/core/World.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Transform, EulerConventions) {
  struct Case {
    Vector3 euler;
    Vector3 forward;
  };
  // Sine and cosine of 45 degrees, about 0.707.
  const float s = std::sqrt(0.5f);
  // A positive turn about y swings forward towards +x, and a positive turn about x tips it down. A
  // roll about z leaves it alone.
  for (const Case& k : {Case{{0, 90, 0}, {1, 0, 0}}, Case{{0, 45, 0}, {s, 0, s}}, Case{{90, 0, 0}, {0, -1, 0}},
                        Case{{0, -90, 0}, {-1, 0, 0}}, Case{{0, 0, 90}, {0, 0, 1}}}) {
    ExpectNear(Euler(k.euler) * Vec3::forward, k.forward);
  }
  // Forward is the roll axis itself, so a roll can be seen only on another vector.
  ExpectNear(Euler({0, 0, 90}) * Vec3::right, {0, 1, 0});
  // z, then x, then y
  ExpectNear(Euler({30, 60, 10}) * Vector3(0.3f, 0.5f, 0.7f),
             AngleAxis(60, Vec3::up) * (AngleAxis(30, Vec3::right) * (AngleAxis(10, Vec3::forward) * Vector3(0.3f, 0.5f, 0.7f))));
}

TEST(Transform, EulerReadBackLiesInRange) {
  for (Vector3 e : {Vector3(10, 20, 30), Vector3(-10, -20, -30), Vector3(0, 359.5f, 0), Vector3(80, 200, 300),
                    Vector3(0, -90, 0)}) {
    const Vector3 back = EulerAngles(Euler(e));
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
    const Vector3 p(0.2f, 0.4f, 0.9f);
    // The angles read back may differ from those put in, so both are applied to a vector and the
    // results compared.
    ExpectNear(Euler(back) * p, Euler(e) * p);
  }
  EXPECT_NEAR(EulerAngles(Euler({0, -90, 0})).y, 270.0f, 1e-3f);
}

TEST(Transform, HierarchyKeepsWorldPoseAndLooksAt) {
  World w;
  auto& parent = w.CreateGameObject("p");
  auto& child = w.CreateGameObject("c");
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetEulerAngles({0, 90, 0});
  parent.transform().SetLocalScale({2, 2, 2});
  child.transform().SetPosition({10, 0, 2});
  child.transform().SetParent(&parent.transform());
  ExpectNear(child.transform().position(), {10, 0, 2});
  // The child lies (0, 0, 2) from the parent. The parent's 90 degree turn sends its local x to
  // world -z, and its scale is 2, so local (-1, 0, 0) gives (0, 0, 2).
  ExpectNear(child.transform().localPosition(), {-1, 0, 0});
  const auto v = child.transform().version();
  parent.transform().SetPosition({0, 0, 0});
  EXPECT_GT(child.transform().version(), v);  // physics sees children move with the parent
  ExpectNear(child.transform().position(), {0, 0, 2});

  // With false the local values are kept instead of the world pose, so the old local position (-1,
  // 0, 0) becomes the world position.
  child.transform().SetParent(nullptr, false);
  ExpectNear(child.transform().position(), {-1, 0, 0});

  child.transform().LookAt(Vector3(-1, 0, 5));
  ExpectNear(child.transform().forward(), {0, 0, 1});
  child.transform().LookAt(Vector3(3, 0, 0));
  ExpectNear(child.transform().forward(), {1, 0, 0});
  ExpectNear(child.transform().up(), {0, 1, 0});
}

TEST(Transform, FindByPathAndSiblings) {
  World w;
  auto& root = w.CreateGameObject("root");
  auto& a = w.CreateGameObject("a", &root.transform());
  auto& b = w.CreateGameObject("b", &a.transform());
  // Lookup by path has to find inactive children as well.
  b.SetActive(false);
  EXPECT_EQ(root.transform().Find("a/b"), &b.transform());
  // A bare name matches direct children, and "b" is a grandchild.
  EXPECT_EQ(root.transform().Find("b"), nullptr);
  auto& c = w.CreateGameObject("c", &root.transform());
  c.transform().SetSiblingIndex(0);
  EXPECT_EQ(root.transform().GetChild(0), &c.transform());
}
