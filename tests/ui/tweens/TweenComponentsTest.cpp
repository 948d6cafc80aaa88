/*
 * Runs the rotation, scale and roulette components in a small world whose time moves only when a
 * test steps it. Enabling a component set to play always starts its tween, and the first step
 * starts it again, so tests that rely on timing take that step before they count seconds. Tweens
 * are held by a service under a key of their component, which is how a restart or a kill finds the
 * right one. The roulette reads its needle's angle to find the sector, and is tested both with a
 * needle set by hand and with one swung by a rotation component.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/RectTransform.h"
#include "ui/tweens/NorrikTweenRotation.h"
#include "ui/tweens/NorrikTweenRoulette.h"
#include "ui/tweens/NorrikTweenScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Engine;

namespace {

constexpr float kFrame = 1.0f / 32.0f;  // exact in binary: game seconds add up without rounding

class TweenComponents : public ::testing::Test {
 protected:
  // Seconds become a whole number of frames: 0.25 is 8 frames and 1.5 is 48.
  void Run(float seconds) {
    for (long n = std::lround(seconds / kFrame); n > 0; --n) world.Step(kFrame);
  }
  // A rotation added to a fresh inactive object, set up, then activated.
  NorrikTweenRotation& Spinner(const char* name, Vector3 end) {
    GameObject& go = world.CreateGameObject(name);
    // Activation starts the tween, so the object stays inactive until the end angle is set;
    // otherwise the tween would begin with the default values.
    go.SetActive(false);
    auto& r = go.AddComponent<NorrikTweenRotation>();
    r.EndAngle = end;
    r.IsAlwaysPlay = true;
    go.SetActive(true);
    return r;
  }
  World world;
};

float Z(const NorrikTweenRotation& r) { return r.transform().localEulerAngles().z; }

}  // namespace

TEST_F(TweenComponents, EndlessIncrementalRotationKeepsTurningTheSameWay) {
  NorrikTweenRotation& r = Spinner("Coin", {0, 0, 90});
  world.Step(kFrame);  // start step and first frame: the tween counts from the next one
  std::vector<float> seen;
  for (int second = 0; second < 5; ++second) {
    Run(1);
    seen.push_back(Z(r));
  }
  // 90 degrees a second: 90, 180, 270, 0, 90 — never back the other way.
  const float expected[] = {90, 180, 270, 0, 90};
  // A frame turns the coin by 90 / 32, about 2.8 degrees, so the tolerance forgives a slip of one
  // frame but not of two. The remainder makes a full turn count as 0.
  for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(std::fmod(seen[i] + 360.0f, 360.0f), expected[i], 3.5f) << i;
  EXPECT_TRUE(r.IsTweening());
  EXPECT_EQ(world.Service<TweenService>().Count(), 1) << "the start step's restart replaced the enable's tween";
}

TEST_F(TweenComponents, DisablingStopsAndEnablingRestartsFromTheStart) {
  GameObject& go = world.CreateGameObject("Button");
  go.SetActive(false);
  auto& s = go.AddComponent<NorrikTweenScale>();
  s.StartScale = {1, 1, 1};
  s.EndScale = {2, 2, 2};
  s.IsAlwaysPlay = true;
  s.Loop = -1;
  s.LoopType = 1;
  go.SetActive(true);
  world.Step(kFrame);
  Run(0.5f);
  const float midway = go.transform().localScale().x;
  // A linear tween would be near 1.5 here; the lower bound leaves room for easing and the first
  // frame.
  EXPECT_GT(midway, 1.3f);

  go.SetActive(false);
  EXPECT_FALSE(world.Service<TweenService>().IsTweening(s.TweenKey()));
  // The world keeps stepping while the object is inactive, so a tween still running would move the
  // scale.
  Run(0.5f);
  EXPECT_FLOAT_EQ(go.transform().localScale().x, midway) << "stopped where it was";

  go.SetActive(true);
  // Read before another step: enabling itself writes the start value, not the next frame.
  EXPECT_FLOAT_EQ(go.transform().localScale().x, 1) << "restarted from the start value";
  EXPECT_TRUE(world.Service<TweenService>().IsTweening(s.TweenKey()));
}

TEST_F(TweenComponents, KeysOfTwoComponentsDifferSoNeitherStopsTheOther) {
  NorrikTweenRotation& a = Spinner("A", {0, 0, 90});
  NorrikTweenRotation& b = Spinner("B", {0, 0, 90});
  EXPECT_NE(a.TweenKey(), b.TweenKey());
  // The instance number separates two components of one type, and the type name separates
  // components of different types.
  EXPECT_EQ(a.TweenKey(), std::to_string(a.GetInstanceID()) + "_NorrikTweenRotation");
  // The start step restarts both tweens. It has to be over before the kill, or it would set the
  // first one turning again.
  world.Step(kFrame);
  a.KillTween();
  b.RunTween();  // restarting one kills only its own
  EXPECT_FALSE(a.IsTweening());
  EXPECT_TRUE(b.IsTweening());
}

TEST_F(TweenComponents, FiniteRotationRunsItsCallbackOnceAndKillSkipsIt) {
  GameObject& go = world.CreateGameObject("Needle");
  auto& r = go.AddComponent<NorrikTweenRotation>();
  r.EndAngle = {0, 0, 45};
  r.Loop = 1;
  int done = 0;
  r.RunTween([&] { ++done; });
  // Half a second longer than the turn takes, so a callback repeated after the end would be
  // counted.
  Run(1.5f);
  EXPECT_EQ(done, 1);
  EXPECT_NEAR(Z(r), 45, 1e-3);

  r.RunTween([&] { ++done; });
  Run(0.25f);
  r.KillTween();
  // Long enough to pass the moment when the killed turn would have ended.
  Run(1);
  EXPECT_EQ(done, 1) << "a killed tween does not complete";
}

namespace {

// The needle's local z angle in degrees, and the SplitIndex it must give.
struct NeedleCase {
  float needle;
  int expectedSplit;
};

class Roulette : public TweenComponents, public ::testing::WithParamInterface<NeedleCase> {
 protected:
  // The needle is a child of the wheel, and the wheel only points at its RectTransform; the world
  // owns both objects.
  NorrikTweenRoulette& Wheel(std::vector<RouletteSplitInfo> splits) {
    GameObject& go = world.CreateGameObject("Roulette");
    auto& roulette = go.AddComponent<NorrikTweenRoulette>();
    GameObject& needle = world.CreateGameObject("Needle", &go.transform());
    roulette.RectTransIndicator = &needle.AddComponent<RectTransform>();
    roulette.SplitInfoList = std::move(splits);
    return roulette;
  }
  // A sector lists its index, lower and upper angle, multiplier and colour: the first pays 2 from
  // -45 to 0 in red, the second pays 3 from 0 to 45 in blue.
  static std::vector<RouletteSplitInfo> TwoHalves() {
    return {{1, -45, 0, 2, {1, 0, 0, 1}}, {2, 0, 45, 3, {0, 0, 1, 1}}};
  }
};

}  // namespace

TEST_P(Roulette, SectorUnderTheNeedleListOrderDecidingASharedBound) {
  NorrikTweenRoulette& wheel = Wheel(TwoHalves());
  wheel.RectTransIndicator->transform().SetLocalEulerAngles({0, 0, GetParam().needle});
  // False reads the sector without stopping the wheel, and works before the wheel has ever run.
  EXPECT_EQ(wheel.GetCurrRouletteSplit(false).SplitIndex, GetParam().expectedSplit);
}

// At 0 the needle touches the end of sector 1 and the start of sector 2, and the one listed first
// wins.
INSTANTIATE_TEST_SUITE_P(Needles, Roulette,
                         ::testing::Values(NeedleCase{10, 2}, NeedleCase{0, 1}, NeedleCase{-30, 1},
                                           NeedleCase{330, 1},  // read back as 330, converted to -30
                                           NeedleCase{90, 1}));  // outside every sector: the first

TEST_F(TweenComponents, RouletteWithoutSectorsPaysOne) {
  GameObject& go = world.CreateGameObject("Roulette");
  auto& roulette = go.AddComponent<NorrikTweenRoulette>();
  // No needle or rotator is set either, so both calls must cope without them. The default sector
  // has a multiplier of 1.
  EXPECT_EQ(roulette.GetCurrRouletteSplit(false), RouletteSplitInfo{});
  EXPECT_EQ(roulette.GetCurrRouletteSplit(true).MultipleValue, 1);
}

TEST(RouletteAngles, ConvertedKeepsTheSignAndFoldsAbove180) {
  // Up to 180 an angle stays as it is, even -270, which is not turned into 90. Above that whole
  // turns are dropped and the rest is brought to at most 180: 405 gives 45, and 300 gives 300 -
  // 360 = -60.
  const std::pair<float, float> cases[] = {{-45, -45}, {405, 45}, {300, -60}, {180, 180}, {-270, -270}, {720, 0}};
  for (auto [in, out] : cases) EXPECT_FLOAT_EQ(NorrikTweenRoulette::GetConvertedAngle(in), out) << in;
}

TEST_F(TweenComponents, SwingingNeedleReportsEachSectorChangeAndStopFreezesIt) {
  GameObject& go = world.CreateGameObject("Roulette");
  auto& roulette = go.AddComponent<NorrikTweenRoulette>();
  GameObject& needle = world.CreateGameObject("Needle", &go.transform());
  roulette.RectTransIndicator = &needle.AddComponent<RectTransform>();
  auto& rotator = needle.AddComponent<NorrikTweenRotation>();
  rotator.LoopType = 1;  // back and forth
  roulette.DctRotator = &rotator;
  roulette.EaseType = 1;
  roulette.SplitInfoList = {{1, -45, 0, 2, {1, 0, 0, 1}}, {2, 0, 45, 3, {0, 0, 1, 1}}};
  std::vector<std::pair<int, Color>> reports;
  roulette.RunRoulette([&](int m, Color c) { reports.emplace_back(m, c); });
  Run(2);  // one swing out and back the short way: -45 → 45 → -45
  ASSERT_GE(reports.size(), 2u);
  // The swing begins in sector 1, which is not reported as a change. Crossing 0 on the way out
  // reports sector 2 with its 3, and crossing it on the way back reports sector 1 with its 2.
  EXPECT_EQ(reports[0].first, 3);
  EXPECT_EQ(reports[0].second, (Color{0, 0, 1, 1}));
  EXPECT_EQ(reports[1].first, 2);

  // True stops the needle as well as reading the sector, so the angle and the report count below
  // are taken after it.
  const RouletteSplitInfo last = roulette.GetCurrRouletteSplit(true);
  const float frozen = needle.transform().localEulerAngles().z;
  const std::size_t count = reports.size();
  Run(0.5f);
  EXPECT_FLOAT_EQ(needle.transform().localEulerAngles().z, frozen);
  EXPECT_EQ(reports.size(), count) << "no reports once stopped";
  EXPECT_EQ(roulette.GetCurrRouletteSplit(false), last);
}

TEST_F(TweenComponents, ScaleFollowsItsOwnCurveWhenAsked) {
  GameObject& go = world.CreateGameObject("Ball");
  auto& s = go.AddComponent<NorrikTweenScale>();
  s.EndScale = {2, 2, 2};
  s.UseAnimationCurve = true;
  s.Curve = {{0, 0}, {0.5f, 1}, {1, 1}};  // all the way in the first half, then held
  // Times outside the keys take the nearest end's value: -1 gives 0 and 2 gives 1. Between keys
  // the value is linear, so 0.25 gives 0.5.
  const std::pair<float, float> points[] = {{-1, 0}, {0.25f, 0.5f}, {0.5f, 1}, {0.75f, 1}, {2, 1}};
  for (auto [t, v] : points) EXPECT_FLOAT_EQ(s.EvaluateCurve(t), v) << t;

  s.RunTween();
  Run(0.25f);
  // The curve stands at 0.5, so the scale is 1 + 0.5 * (2 - 1). One frame more or less would shift
  // it by 0.0625, well outside the tolerance.
  EXPECT_NEAR(go.transform().localScale().x, 1.5f, 0.02f);
  Run(0.25f);
  // Without the curve a linear tween would only be at 1.5 by now.
  EXPECT_NEAR(go.transform().localScale().x, 2, 0.02f);

  s.Curve.clear();  // no keys: linear
  EXPECT_FLOAT_EQ(s.EvaluateCurve(0.3f), 0.3f);
}
