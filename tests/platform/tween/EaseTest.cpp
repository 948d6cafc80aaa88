/*
 * Checks the easing curves as plain functions of progress, mostly through Evaluate, with no world
 * or frames involved. A table pins inner points of the curves, a sweep over the enum's numbers
 * pins both ends, and separate tests cover the overshoot parameter and numbers that name no curve.
 * A curve added to the enum after InOutBounce would escape the sweep unless its bound moves too.
 */
#include "platform/core/Log.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweener.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// One sample: at progress t the curve must give expected, for example InQuad at 0.5 gives 0.5 *
// 0.5 = 0.25.
struct Point {
  Ease ease;
  float t, expected;
};

// Values worked out from each curve's formula at easy points.
const Point kPoints[] = {
    {Ease::Linear, 0.25f, 0.25f},
    {Ease::InSine, 0.5f, 0.2928932f},      {Ease::OutSine, 0.5f, 0.7071068f},
    {Ease::InOutSine, 0.25f, 0.1464466f},  {Ease::InOutSine, 0.5f, 0.5f},
    {Ease::InQuad, 0.5f, 0.25f},           {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},      {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},         {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InQuart, 0.5f, 0.0625f},        {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.25f, 0.03125f},
    {Ease::InQuint, 0.5f, 0.03125f},       {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.25f, 0.015625f},
    {Ease::InExpo, 0.5f, 0.03125f},        {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InCirc, 0.5f, 0.1339746f},      {Ease::OutCirc, 0.5f, 0.8660254f},
    {Ease::InOutCirc, 0.25f, 0.0669873f},
    {Ease::InElastic, 0.5f, -0.015625f},   {Ease::OutElastic, 0.25f, 0.9116117f},
    {Ease::InOutElastic, 0.25f, 0.0119694f},
    {Ease::InBack, 0.5f, -0.0876975f},     {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.25f, -0.0996818f},
    {Ease::InBounce, 0.5f, 0.234375f},     {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 1 / 2.75f, 1.0f},    {Ease::InOutBounce, 0.25f, 0.1171875f},
};

}  // namespace

TEST(Ease, CurvesAtKnownPoints) {
  for (const Point& p : kPoints)
    EXPECT_NEAR(Evaluate(p.ease, p.t), p.expected, 1e-5f) << "ease " << static_cast<int>(p.ease) << " at " << p.t;
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (int n = 0; n <= static_cast<int>(Ease::InOutBounce); ++n) {
    ASSERT_TRUE(IsKnownEase(n));
    // The ends must be exact, so that a finished tween lands on its target without rounding error.
    EXPECT_EQ(Evaluate(static_cast<Ease>(n), 0), 0) << n;
    EXPECT_EQ(Evaluate(static_cast<Ease>(n), 1), 1) << n;
    // Points just inside the ends catch a curve that jumps there and is only right at exactly 0
    // and 1. The tolerance has to admit steep curves: a circular ease-out has already risen to
    // about 0.0014 at 1e-6.
    EXPECT_NEAR(Evaluate(static_cast<Ease>(n), 1e-6f), 0, 2e-3f) << n;
    EXPECT_NEAR(Evaluate(static_cast<Ease>(n), 1 - 1e-6f), 1, 2e-3f) << n;
  }
  EXPECT_FALSE(IsKnownEase(-1));
  EXPECT_FALSE(IsKnownEase(32));
}

TEST(Ease, OvershootShapesTheBackCurves) {
  // Back-out peaks above 1 by an amount that grows with the overshoot; none leaves a cubic.
  auto peak = [](float s) {
    // Finds the highest of 1001 evenly spaced samples, which is close enough to the true peak for
    // the 1e-3 tolerance below.
    float best = 0;
    for (int i = 0; i <= 1000; ++i) best = std::max(best, Evaluate(Ease::OutBack, i / 1000.0f, s));
    return best;
  };
  EXPECT_NEAR(peak(kDefaultOvershoot), 1.1f, 1e-3f);  // the classic ten per cent
  EXPECT_GT(peak(3), peak(kDefaultOvershoot));
  // With no overshoot the curve is 1 + (t - 1)^3, so both sides give 0.875 at half way.
  EXPECT_NEAR(Evaluate(Ease::OutBack, 0.5f, 0), Evaluate(Ease::OutCubic, 0.5f), 1e-6f);
}

TEST(Ease, UnknownNumberIsReportedAndPlaysLinear) {
  Debug::SetEcho(false);
  LogCapture log;
  Tweener none;
  // The handle holds no tween, yet the number is still checked and the warning logged.
  none.SetEase(static_cast<Ease>(40));
  EXPECT_TRUE(log.Contains("Unknown ease 40", LogLevel::Warning));
  EXPECT_EQ(Evaluate(static_cast<Ease>(40), 0.3f), 0.3f);
}
