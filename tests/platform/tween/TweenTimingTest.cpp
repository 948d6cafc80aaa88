/*
 * Checks when tweens start, move and finish, and where they stand at chosen moments: durations,
 * delays, loops, time scale and easing. Most times are whole multiples of the 1/32 s frame, so a
 * test can name the exact frame in which something must happen. Tests that change world or service
 * settings per case build a fresh world, which keeps cases apart. Positions are mostly read from
 * linear slides, where x gives the elapsed share of the duration directly.
 */
#include "TweenWorld.h"

#include <string>

using namespace Engine;

namespace {
using Timing = TweenWorld;

// The easing is set explicitly because an unset one falls back to the service's defaultEase, which
// would bend the expected values.
Tweener SlideX(Transform& tf, float to, float duration) {
  return Tweens::LocalMove(tf, {to, 0, 0}, duration).SetEase(Ease::Linear);
}

// Starts a half-second slide in its first Update, as game code does.
struct SlideOnFirstUpdate : Component {
  BALTRIX_COMPONENT(SlideOnFirstUpdate)
  void Update() override {
    // The flag keeps later frames from starting a new slide on top of the first.
    if (!started) SlideX(transform(), 1, 0.5f);
    started = true;
  }
  bool started = false;
};
}  // namespace

TEST_F(Timing, DurationEndsOnTheExactFrameWithTheEndValue) {
  int completed = 0;
  SlideX(tf, 2, 0.5f).OnComplete([&] { ++completed; });
  Run(0.25f);
  EXPECT_FLOAT_EQ(tf.localPosition().x, 1);
  // Stops at frame 15 of 16, where the tween must still be unfinished; the next single frame
  // completes it.
  Run(0.25f - kFrame);
  EXPECT_EQ(completed, 0);
  Run(kFrame);
  EXPECT_EQ(completed, 1);
  EXPECT_FLOAT_EQ(tf.localPosition().x, 2);
  // A further second shows that completion fires once and that the finished tween is dropped from
  // the service.
  Run(1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(tweens().Count(), 0);
}

TEST_F(Timing, DelayWaitsOnceThenReadsTheStartValue) {
  int completed = 0;
  SlideX(tf, 1, 0.5f).SetDelay(0.25f).SetLoops(2).OnComplete([&] { ++completed; });
  Run(0.125f);
  tf.SetLocalPosition({0.5f, 0, 0});  // moved during the delay: the tween starts from here
  Run(0.125f);
  EXPECT_FLOAT_EQ(tf.localPosition().x, 0.5f);
  // The slide now covers 0.5 to 1 in half a second, so half of that time gives 0.75. Had the start
  // been read when the tween was made, x would be 0.5.
  Run(0.25f);
  EXPECT_FLOAT_EQ(tf.localPosition().x, 0.75f);
  // Ends half way through the second loop, at 0.75 again; a repeated delay would leave x at an end
  // of the slide instead.
  Run(0.5f);  // the second loop starts without another delay
  EXPECT_FLOAT_EQ(tf.localPosition().x, 0.75f);
  EXPECT_EQ(completed, 0);
  Run(0.25f);
  EXPECT_EQ(completed, 1);
}

TEST_F(Timing, TimeLeftAfterTheDelayCountsInTheSameFrame) {
  SlideX(tf, 1, 0.5f).SetDelay(0.3f);
  Run(10 * kFrame);  // 0.3125 s: 0.0125 s past the delay
  // The spare 0.0125 s is 0.025 of the 0.5 s duration. Dropping it would leave x at 0 until the
  // next frame.
  EXPECT_NEAR(tf.localPosition().x, 0.025f, 1e-5f);
}

TEST_F(Timing, ATweenMadeDuringAFrameStartsCountingWithTheNext) {
  cube.AddComponent<SlideOnFirstUpdate>();
  Run(kFrame);
  // Had the creating frame counted, x would already be 0.03125 / 0.5 = 0.0625.
  EXPECT_EQ(tf.localPosition().x, 0);
  Run(0.25f);
  EXPECT_FLOAT_EQ(tf.localPosition().x, 0.5f);
}

TEST_F(Timing, TimeScaleZeroFreezesGameTimeTweensButNotUnscaledOnes) {
  Transform& ui = world.CreateGameObject("ui").transform();
  SlideX(tf, 1, 1);
  SlideX(ui, 1, 1).SetUnscaled();
  Run(0.25f);
  world.time.timeScale = 0;
  // Only the unscaled slide gains these 0.5 s, going from 0.25 to 0.75. The frozen one keeps its
  // progress and carries on once the scale is back at 1.
  Run(0.5f);
  EXPECT_FLOAT_EQ(tf.localPosition().x, 0.25f);
  EXPECT_FLOAT_EQ(ui.localPosition().x, 0.75f);
  world.time.timeScale = 1;
  Run(0.25f);
  EXPECT_FLOAT_EQ(tf.localPosition().x, 0.5f);
}

TEST_F(Timing, UnscaledTweensIgnoreTheFrameTimeCap) {
  SlideX(tf, 1, 1).SetUnscaled();
  Transform& game = world.CreateGameObject("game").transform();
  SlideX(game, 1, 1);
  // One long frame: the unscaled slide gets all 0.5 s, while the other gets no more than
  // maximumDeltaTime, which over a 1 s slide to 1 is also its x.
  world.Step(0.5f);
  EXPECT_FLOAT_EQ(tf.localPosition().x, 0.5f);
  EXPECT_FLOAT_EQ(game.localPosition().x, world.time.maximumDeltaTime);
}

TEST_F(Timing, LoopKinds) {
  // x from 0 to 1 in 1 s, linear, three loops, sampled at these times from the start.
  const float at[] = {0.5f, 1.25f, 2.25f, 3};
  struct Case {
    LoopType type;
    float value[4];
  };
  // At 1.25 s the second loop is a quarter done: Restart is back at 0.25, Yoyo has come down to
  // 0.75 and Incremental stands at 1.25. In the third loop Yoyo runs forwards again, so an odd
  // count ends at 1.
  const Case cases[] = {
      {LoopType::Restart, {0.5f, 0.25f, 0.25f, 1}},
      {LoopType::Yoyo, {0.5f, 0.75f, 0.25f, 1}},
      {LoopType::Incremental, {0.5f, 1.25f, 2.25f, 3}},
  };
  for (const Case& c : cases) {
    World w;
    Transform& t = w.CreateGameObject("o").transform();
    int completed = 0;
    SlideX(t, 1, 1).SetLoops(3, c.type).OnComplete([&] { ++completed; });
    float clock = 0;
    for (int i = 0; i < 4; ++i) {
      // The clock carries over between samples, so each pass only steps the frames still missing.
      for (; clock < at[i]; clock += kFrame) w.Step(kFrame);
      EXPECT_FLOAT_EQ(t.localPosition().x, c.value[i]) << static_cast<int>(c.type) << " at " << at[i];
      EXPECT_EQ(completed, i == 3 ? 1 : 0) << static_cast<int>(c.type) << " at " << at[i];
    }
  }
}

TEST_F(Timing, YoyoComesBackAlongTheSameCurve) {
  // The way back is the way there played backwards: a quarter into the return stands where
  // three quarters of the way there stood.
  Tweens::LocalMove(tf, {1, 0, 0}, 1).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
  // InQuad gives 0.75 * 0.75 = 0.5625 here. Easing the return afresh would give 1 - 0.0625 =
  // 0.9375 a quarter of the way back.
  Run(0.75f);
  const float there = tf.localPosition().x;
  Run(0.5f);
  EXPECT_FLOAT_EQ(tf.localPosition().x, there);
  Run(0.75f);
  EXPECT_FLOAT_EQ(tf.localPosition().x, 0);  // an even count of yoyo loops ends at the start
}

TEST_F(Timing, LoopCounts) {
  struct Case {
    int loops;
    float duration;
    bool completesAfterTenSeconds;
  };
  // A count of 0 plays once like 1, and any negative count is endless. Endless loops of zero
  // duration must still complete, since no amount of time could ever be used up by them.
  const Case cases[] = {
      {1, 1, true}, {0, 1, true}, {-1, 1, false}, {-5, 1, false}, {3, 0, true}, {-1, 0, true},
  };
  for (const Case& c : cases) {
    World w;
    Transform& t = w.CreateGameObject("o").transform();
    int completed = 0;
    Tweener h = SlideX(t, 1, c.duration).SetLoops(c.loops).OnComplete([&] { ++completed; });
    for (int i = 0; i < 320; ++i) w.Step(kFrame);
    EXPECT_EQ(completed, c.completesAfterTenSeconds ? 1 : 0) << c.loops << " loops of " << c.duration << " s";
    EXPECT_EQ(h.IsActive(), !c.completesAfterTenSeconds);
  }
}

TEST_F(Timing, DefaultAndCustomCurves) {
  struct Case {
    std::string what;
    Ease serviceDefault;
    // Changes the new tween before its first step; an empty one leaves the default curve in force.
    std::function<void(Tweener&)> setUp;
    float atHalf;
  };
  const Case cases[] = {
      {"unset uses the service's default", Ease::OutQuad, [](Tweener&) {}, 0.75f},
      {"a changed default", Ease::InQuad, [](Tweener&) {}, 0.25f},
      {"a set curve wins", Ease::OutQuad, [](Tweener& h) { h.SetEase(Ease::InCubic); }, 0.125f},
      {"a caller's curve", Ease::OutQuad, [](Tweener& h) { h.SetEase([](float t) { return t * 0.5f; }); }, 0.25f},
  };
  for (const Case& c : cases) {
    World w;
    Transform& t = w.CreateGameObject("o").transform();
    w.Service<TweenService>().defaultEase = c.serviceDefault;
    // No easing is set here, unlike in SlideX, so the service's default can show through.
    Tweener h = Tweens::LocalMove(t, {1, 0, 0}, 1);
    c.setUp(h);
    for (int i = 0; i < 16; ++i) w.Step(kFrame);
    EXPECT_FLOAT_EQ(t.localPosition().x, c.atHalf) << c.what;
  }
}

TEST_F(Timing, BackOutSlideOvershootsThenSettlesOnTheTarget) {
  // The title's preview maps: world x to the red theme, 0.3 s, back-out; y and z stay.
  tf.SetPosition({40, 2, 3});
  Tweens::MoveX(tf, 120, 0.3f).SetEase(Ease::OutBack);
  float highest = 0;
  // The slide needs 9.6 frames, so it ends within the tenth, and two more show that it stays put.
  // The curve peaks near 1.1, which puts x at about 40 + 80 * 1.1 = 128 on the way.
  for (int i = 0; i < 12; ++i) {
    world.Step(kFrame);
    highest = std::max(highest, tf.position().x);
    EXPECT_FLOAT_EQ(tf.position().y, 2);
    EXPECT_FLOAT_EQ(tf.position().z, 3);
  }
  EXPECT_GT(highest, 125);
  EXPECT_FLOAT_EQ(tf.position().x, 120);
}

TEST_F(Timing, GetterSetterTweensOfOtherValues) {
  float alpha = 1;
  Color tint{0, 0, 0, 1};
  // The getter supplies the start value, 1, so this tween runs downwards. Both lambdas hold
  // references, so the locals must outlive the steps.
  Tweens::To<float>([&] { return alpha; }, [&](const float& a) { alpha = a; }, 0.0f, 1).SetEase(Ease::Linear);
  Tweens::To<Color>([&] { return tint; }, [&](const Color& c) { tint = c; }, Color{1, 0.5f, 0, 0}, 1)
      .SetEase(Ease::Linear);
  Run(0.5f);
  EXPECT_FLOAT_EQ(alpha, 0.5f);
  // Each channel is blended on its own, alpha included: half way from 1 to 0 is 0.5.
  EXPECT_EQ(tint, (Color{0.5f, 0.25f, 0, 0.5f}));
}
