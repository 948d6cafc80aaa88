#include "platform/physics/WorldShape.h"

#include <gtest/gtest.h>
#include <random>

using namespace Engine;

namespace {

float DistanceTo(const WorldShape& s, const Vector3& p) { return glm::length(s.ClosestPoint(p) - p); }

// The first t at which the sphere's centre comes within r of the shape, found by marching and
// halving on the distance alone; none if it never does within `reach`.
std::optional<float> MarchedContact(const WorldShape& s, const Vector3& o, const Vector3& d, float r, float reach) {
  constexpr float kStep = 0.005f;
  for (float t = kStep; t <= reach; t += kStep) {
    if (DistanceTo(s, o + d * t) > r) continue;
    float lo = t - kStep, hi = t;
    for (int i = 0; i < 40; ++i) {
      const float mid = (lo + hi) / 2;
      (DistanceTo(s, o + d * mid) > r ? lo : hi) = mid;
    }
    return hi;
  }
  return std::nullopt;
}

}  // namespace

// Random casts at random turned, stretched boxes, checked against nothing but the distance to the
// box: every region (faces, edges, corners) and every approach gets its turn.
TEST(SweepAgreement, SphereSweepsMatchAMarchOnTheDistance) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> u(-1, 1);
  int hits = 0;
  for (int i = 0; i < 400; ++i) {
    const WorldShape box = WorldShape::Box({0, 0, 0}, glm::normalize(Quaternion(u(rng), u(rng), u(rng), u(rng))),
                                           Vector3(0.3f + 0.5f * (u(rng) + 1), 0.2f + 0.3f * (u(rng) + 1), 0.5f));
    const Vector3 origin = Vector3(u(rng), u(rng), u(rng)) * 4.0f;
    const Vector3 dir = glm::normalize(-origin + Vector3(u(rng), u(rng), u(rng)) * 1.5f);
    const float r = i % 4 == 0 ? 0.0f : 0.65f * (u(rng) + 1);
    if (DistanceTo(box, origin) <= r) continue;  // overlapping starts are skipped by design
    const auto got = Sweep(box, origin, r, dir, 20);
    const auto want = MarchedContact(box, origin, dir, r, 20);
    if (want) {
      ASSERT_TRUE(got) << "case " << i;
      // Never later than the march; earlier only where the march's own rounding lags on a
      // glancing approach, and then it must really touch.
      EXPECT_LT(got->distance, *want + 1e-4f) << "case " << i;
      EXPECT_NEAR(DistanceTo(box, origin + dir * got->distance), r, 1e-4f) << "case " << i;
      const Vector3 centre = origin + dir * got->distance;
      EXPECT_NEAR(DistanceTo(box, got->point), 0, 1e-4f) << "the point lies on the box, case " << i;
      if (r > 0) {
        EXPECT_NEAR(glm::length(centre - got->normal * r - got->point), 0, 1e-3f) << "normal, case " << i;
      }
      ++hits;
    } else if (got) {
      // A graze shorter than the march's step: it must really touch.
      EXPECT_NEAR(DistanceTo(box, origin + dir * got->distance), r, 1e-4f) << "case " << i;
    }
  }
  EXPECT_GT(hits, 100);
}
