#include "ui/meshfx/UIMeshUtils.h"

#include <gtest/gtest.h>

using namespace Engine;
using UIMeshUtil::UIMeshUtils;

TEST(UIMeshUtils, CentreAndRatiosOfAKiteAndOfADegenerateQuad) {
  // A kite whose diagonals cross at (0, 1): p0 (0,0), p1 (-1,1), p2 (0,4), p3 (1,1).
  const std::vector<Vector3> kite{{0, 0, 0}, {-1, 1, 0}, {0, 4, 0}, {1, 1, 0}};
  EXPECT_EQ(UIMeshUtils::GetCenterPosition(kite, 0), Vector2(0, 1));
  const Vector4 r = UIMeshUtils::CalcProjectiveRatio(kite, 0);
  EXPECT_FLOAT_EQ(r.x, 4.0f / 3);  // D02 4 over d2 3
  EXPECT_FLOAT_EQ(r.y, 2.0f);
  EXPECT_FLOAT_EQ(r.z, 4.0f);  // D02 over d0 1
  EXPECT_FLOAT_EQ(r.w, 2.0f);

  // Every corner on one point: the plain mapping instead of a division by zero.
  const std::vector<Vector3> point(4, Vector3(5, 5, 0));
  EXPECT_EQ(UIMeshUtils::CalcProjectiveRatio(point, 0), Vector4(1, 1, 1, 1));
}

TEST(UIMeshUtils, RotateVectorTurnsAndStretches) {
  const struct {
    Vector2 in;
    float angle, ratio;
    Vector2 out;
  } cases[] = {
      {{3, 4}, 0, 2, {3, 4}},          // no turn, no stretch
      {{1, 0}, 90, 2, {0, 0.5f}},     // stretched by |c| + s / ratio = 0.5 on y
      {{0, 1}, 90, 2, {-2, 0}},       // stretched by |c| + s ratio = 2 on x
      {{1, 0}, 180, 1, {-1, 0}},
  };
  for (const auto& c : cases) {
    const Vector2 got = UIMeshUtils::RotateVector(c.in, c.angle, c.ratio);
    EXPECT_NEAR(got.x, c.out.x, 1e-5) << c.angle;
    EXPECT_NEAR(got.y, c.out.y, 1e-5) << c.angle;
  }
}

TEST(UIMeshUtils, PlanarAndDefaultCorrection) {
  VertexHelper vh;
  vh.AddRect({0, 0}, {1, 1}, {0, 0}, {1, 1}, {});
  UIMeshUtils::TransformUV(vh, {}, UIMeshUtil::UVCorrectionMode::Default);
  EXPECT_EQ(vh.vertices[2].uv1, Vector4(0, 0, 0, 0));
  UIMeshUtils::TransformUV(vh, {}, UIMeshUtil::UVCorrectionMode::Planar);
  for (const UIVertex& v : vh.vertices) EXPECT_EQ(v.uv1, Vector4(0, 0, 1, 1));
}
