/*
 * Compares ray casts, sphere casts and closest points with answers worked out by hand. Most casts
 * are table rows that a shared runner fires at one unit box in a new world; the later tests build
 * scenes of several shapes or change them between queries. Apart from the exact closest-point
 * checks, results are compared within a small tolerance. No test here steps the world, so queries
 * must work from the current transforms and sizes.
 */
#include "PhysicsFixture.h"
#include "platform/physics/Physics.h"

#include <gtest/gtest.h>
#include <cmath>
#include <optional>

using namespace Engine;

namespace {

constexpr float kTol = 1e-4f;
const float kS2 = std::sqrt(2.0f), kS3 = std::sqrt(3.0f);

// The direction need not have unit length, but the distance is in world units. For a miss, normal
// and point are not looked at.
struct CastCase {
  const char* name;
  Vector3 boxEuler;
  Vector3 origin;
  Vector3 direction;
  float radius;  // 0: a ray
  float maxDistance;
  int mask;
  std::optional<float> distance;  // none: no hit
  Vector3 normal;
  Vector3 point;
};

void ExpectNear(const Vector3& got, const Vector3& want, const char* what, const char* name) {
  EXPECT_NEAR(got.x, want.x, kTol) << name << " " << what;
  EXPECT_NEAR(got.y, want.y, kTol) << name << " " << what;
  EXPECT_NEAR(got.z, want.z, kTol) << name << " " << what;
}

// One unit box at the origin on layer 6, cast at from everywhere.
void RunCasts(const std::vector<CastCase>& cases) {
  for (const CastCase& c : cases) {
    World w;
    auto& box = AddBox(w, "box", {0, 0, 0}, c.boxEuler);
    box.gameObject().layer = 6;
    RaycastHit hit;
    const bool got = c.radius > 0 ? Physics::SphereCast(c.origin, c.radius, c.direction, hit, c.maxDistance, c.mask)
                                  : Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask);
    // Has to stop the test on a mismatch, because the expected distance is dereferenced below once
    // a hit is reported.
    ASSERT_EQ(got, c.distance.has_value()) << c.name;
    if (!got) {
      // The hit was new for this case, so a miss must leave its collider empty.
      EXPECT_FALSE(hit.collider) << c.name;
      continue;
    }
    EXPECT_NEAR(hit.distance, *c.distance, kTol) << c.name;
    ExpectNear(hit.normal, c.normal, "normal", c.name);
    ExpectNear(hit.point, c.point, "point", c.name);
    EXPECT_EQ(hit.collider.get(), &box) << c.name;
  }
}

constexpr float kInf = Physics::Infinity;
constexpr int kAll = Physics::AllLayers;
const Vector3 kNone{0, 0, 0};

}  // namespace

TEST(SphereCast, AgreesWithTheAnalyticAnswerAgainstBoxes) {
  // About 0.577: how far the ball's centre is still short of the edge, along the path, when the
  // surface touches it. The cast therefore ends at 2.5 - 0.577 = 1.923.
  const float graze = std::sqrt(0.65f * 0.65f - 0.3f * 0.3f);  // edge passed 0.3 to the side
  // Distance is the travel of the centre, while the point lies on the box. Head-on that is 5 - 0.5
  // - 0.65 = 3.85, which is why a limit of 3.8 misses and 3.86 hits. At 45 degrees the centre must
  // reach x = -1.15, so it travels 1.85 along x, times the root of 2, and z ends at -2 + 1.85 =
  // -0.15. A ball that already touches hits at distance 0 when moving in and misses when moving
  // away.
  RunCasts({
      {"head-on", {}, {-5, 0, 0}, {1, 0, 0}, 0.65f, kInf, kAll, 3.85f, {-1, 0, 0}, {-0.5f, 0, 0}},
      {"45 degrees onto a face",
       {},
       {-3, 0, -2},
       {1, 0, 1},
       0.65f,
       kInf,
       kAll,
       1.85f * kS2,
       {-1, 0, 0},
       {-0.5f, 0, -0.15f}},
      {"onto a vertical edge",
       {},
       {-3, 0, -3},
       {1, 0, 1},
       0.65f,
       kInf,
       kAll,
       2.5f * kS2 - 0.65f,
       {-1 / kS2, 0, -1 / kS2},
       {-0.5f, 0, -0.5f}},
      {"onto a corner",
       {},
       {-3, -3, -3},
       {1, 1, 1},
       0.65f,
       kInf,
       kAll,
       2.5f * kS3 - 0.65f,
       {-1 / kS3, -1 / kS3, -1 / kS3},
       {-0.5f, -0.5f, -0.5f}},
      {"grazing an edge",
       {},
       {-3, 0, -0.8f},
       {1, 0, 0},
       0.65f,
       kInf,
       kAll,
       2.5f - graze,
       {-graze / 0.65f, 0, -0.3f / 0.65f},
       {-0.5f, 0, -0.5f}},
      {"box turned 45 degrees",
       {0, 45, 0},
       {-5, 0, 0},
       {1, 0, 0},
       0.65f,
       kInf,
       kAll,
       5 - 1 / kS2 - 0.65f,
       {-1, 0, 0},
       {-1 / kS2, 0, 0}},
      {"start inside", {}, {0.9f, 0, 0}, {-1, 0, 0}, 0.65f, kInf, kAll, std::nullopt, kNone, kNone},
      {"touching, moving away", {}, {-1.15f, 0, 0}, {-1, 0, 0}, 0.65f, kInf, kAll, std::nullopt, kNone, kNone},
      {"touching, moving in", {}, {-1.15f, 0, 0}, {1, 0, 0}, 0.65f, kInf, kAll, 0.0f, {-1, 0, 0}, {-0.5f, 0, 0}},
      {"behind the origin", {}, {3, 0, 0}, {1, 0, 0}, 0.65f, kInf, kAll, std::nullopt, kNone, kNone},
      {"short of the box", {}, {-5, 0, 0}, {1, 0, 0}, 0.65f, 3.8f, kAll, std::nullopt, kNone, kNone},
      {"just reaching it", {}, {-5, 0, 0}, {1, 0, 0}, 0.65f, 3.86f, kAll, 3.85f, {-1, 0, 0}, {-0.5f, 0, 0}},
      {"masked-out layer", {}, {-5, 0, 0}, {1, 0, 0}, 0.65f, kInf, 1 << 0, std::nullopt, kNone, kNone},
      {"its layer in the mask", {}, {-5, 0, 0}, {1, 0, 0}, 0.65f, kInf, 1 << 6, 3.85f, {-1, 0, 0}, {-0.5f, 0, 0}},
      {"zero direction", {}, {-5, 0, 0}, {0, 0, 0}, 0.65f, kInf, kAll, std::nullopt, kNone, kNone},
  });
}

TEST(Raycast, AgreesWithTheAnalyticAnswerAgainstBoxes) {
  // A direction of length 2 still gives 4.5, so it is normalised first. On the turned box the ray
  // at z = 0.2 meets the slanted face at x = 0.2 - 0.707 = -0.507, after 4.493 units.
  RunCasts({
      {"head-on", {}, {-5, 0, 0}, {2, 0, 0}, 0, kInf, kAll, 4.5f, {-1, 0, 0}, {-0.5f, 0, 0}},
      {"45 degrees", {}, {-3, 0, -2.7f}, {1, 0, 1}, 0, kInf, kAll, 2.5f * kS2, {-1, 0, 0}, {-0.5f, 0, -0.2f}},
      {"box turned 45 degrees",
       {0, 45, 0},
       {-5, 0, 0.2f},
       {1, 0, 0},
       0,
       kInf,
       kAll,
       5 + 0.2f - 1 / kS2,
       {-1 / kS2, 0, 1 / kS2},
       {0.2f - 1 / kS2, 0, 0.2f}},
      {"from above", {}, {0.2f, 9, 0.1f}, {0, -1, 0}, 0, kInf, kAll, 8.5f, {0, 1, 0}, {0.2f, 0.5f, 0.1f}},
      {"start inside", {}, {0.2f, 0, 0}, {1, 0, 0}, 0, kInf, kAll, std::nullopt, kNone, kNone},
      {"passing beside", {}, {-5, 0, 0.6f}, {1, 0, 0}, 0, kInf, kAll, std::nullopt, kNone, kNone},
      {"behind the origin", {}, {3, 0, 0}, {1, 0, 0}, 0, kInf, kAll, std::nullopt, kNone, kNone},
      {"short of the box", {}, {-5, 0, 0}, {1, 0, 0}, 0, 4.4f, kAll, std::nullopt, kNone, kNone},
      {"masked-out layer", {}, {-5, 0, 0}, {1, 0, 0}, 0, kInf, ~(1 << 6), std::nullopt, kNone, kNone},
      {"zero direction", {}, {-5, 0, 0}, {0, 0, 0}, 0, kInf, kAll, std::nullopt, kNone, kNone},
  });
}

TEST(Casts, TakeTheNearestShapeSkipTheOneAroundTheStartAndHitTriggersAndSpheres) {
  World w;
  // Both casts start inside this solid box, which must not be reported or block what lies behind
  // it.
  AddBox(w, "around", {0, 0, 0}, {}, false);
  AddBox(w, "far", {6, 0, 0});
  auto& near = AddSphere(w, "near", {3, 0, 0}, 0.5f, true);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider.get(), &near);
  EXPECT_NEAR(hit.distance, 2.5f, kTol);
  ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.65f, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider.get(), &near);
  // The centre stops where the two radii meet: 3 - 0.5 - 0.65 = 1.85.
  EXPECT_NEAR(hit.distance, 3 - 0.5f - 0.65f, kTol);
  EXPECT_NEAR(hit.normal.x, -1, kTol);
  EXPECT_NEAR(hit.point.x, 2.5f, kTol);
}

TEST(Casts, SeeTransformsAsTheyAreAtTheQueryAndScaledSizes) {
  World w;
  auto& box = AddBox(w, "box", {0, 0, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit));
  box.transform().SetPosition({1, 0, 0});  // moved this frame, before any physics step
  // The near face is now at 1 - 1.5 = -0.5. Seeing the move without the scale would give 5.5, and
  // the scale without the move 3.5.
  box.transform().SetLocalScale({3, 1, 1});
  ASSERT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit));
  EXPECT_NEAR(hit.distance, 4.5f, kTol);
  box.size = {1, 1, 2};  // a size changed without a move counts too
  // At x = 1 this ray would pass the box's old place. The new depth of 2 puts the face at z = -1,
  // 4 units from the start.
  ASSERT_TRUE(Physics::Raycast({1, 0, -5}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 4, kTol);
}

TEST(Casts, DisabledCollidersAndInactiveOrDestroyedObjectsAreGoneAtOnce) {
  for (int way = 0; way < 3; ++way) {
    World w;
    auto& box = AddBox(w, "box", {0, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit));
    if (way == 0) box.SetEnabled(false);
    if (way == 1) box.gameObject().SetActive(false);
    // Destroy removes the object later, but queries must stop seeing it right away.
    if (way == 2) w.Destroy(&box.gameObject());
    EXPECT_FALSE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit)) << way;
  }
}

TEST(ClosestPoint, LiesOnRotatedAndScaledBoxesAndIsThePointItselfInside) {
  World w;
  auto& box = AddBox(w, "box", {0, 0, 0}, {0, 45, 0});
  auto& parent = w.CreateGameObject("parent");
  parent.transform().SetLocalScale({2, 2, 2});
  auto& big = AddBox(w, "big", {10, 0, 0}, {0, 45, 0});
  big.transform().SetParent(&parent.transform());
  // Set after parenting, so the local scale is 1 whatever SetParent made of it and the world scale
  // is the parent's 2.
  big.transform().SetLocalScale({1, 1, 1});
  // Half the diagonal of a unit square, about 0.707: how far the vertical edges of a box turned by
  // 45 degrees reach along x and z.
  const float h = 1 / kS2;
  struct Case {
    const BoxCollider* box;
    Vector3 p, want;
  } cases[] = {
      {&box, {2, 0, 0}, {h, 0, 0}},                      // a vertical edge
      {&box, {1, 0, 1}, {0.5f * h, 0, 0.5f * h}},        // a face
      {&box, {2, 3, 0}, {h, 0.5f, 0}},                   // a top edge
      {&box, {0.1f, 0.2f, 0.05f}, {0.1f, 0.2f, 0.05f}},  // inside
      {&big, {20, 0, 0}, {10 + 2 * h, 0, 0}},            // the parent's scale doubles it
  };
  for (const Case& c : cases) {
    const Vector3 got = c.box->ClosestPoint(c.p);
    ExpectNear(got, c.want, "closest", c.box->gameObject().name.c_str());
  }
  const Vector3 inside{0.1f, 0.2f, 0.05f};
  EXPECT_EQ(box.ClosestPoint(inside), inside);  // exactly, so "is it inside" can compare
  // The bounds are aligned to the axes, so the turn widens them from 0.5 to h in x and z.
  const Bounds b = box.bounds();
  ExpectNear(b.extents, {h, 0.5f, h}, "extents", "turned box");
  // A point on the border counts as inside; one 0.001 beyond does not.
  EXPECT_TRUE(b.Contains({h, 0.5f, 0}));
  EXPECT_FALSE(b.Contains({h + 1e-3f, 0, 0}));
  // Each axis is clamped by itself: 5 becomes h, -5 becomes -0.5, and 0.1 stays.
  ExpectNear(b.ClosestPoint({5, -5, 0.1f}), {h, -0.5f, 0.1f}, "bounds closest", "turned box");

  auto& ball = AddSphere(w, "ball", {0, 5, 0}, 0.5f);
  ExpectNear(ball.ClosestPoint({0, 9, 0}), {0, 5.5f, 0}, "closest", "sphere");
  // A point inside the sphere comes back unchanged, compared exactly as for the box.
  EXPECT_EQ(ball.ClosestPoint({0.1f, 5, 0}), Vector3(0.1f, 5, 0));
}
