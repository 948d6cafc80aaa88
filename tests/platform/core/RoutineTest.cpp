/*
 * Checks when coroutines and delayed calls run, by stepping a world in fixed frames and reading
 * flags, counters or time marks that the routine bodies set. StartRoutine ties a routine to a
 * component and runs it up to its first wait; later passes come from Step. Deactivating or
 * destroying the owner's object ends its routines, and destroying it drops its delayed calls.
 * Routine bodies hold references to locals of the test, so those must outlive the steps.
 */
#include "Recorder.h"
#include "platform/core/DelayedCalls.h"
#include "platform/core/Log.h"
#include "platform/core/Routine.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// Keeps a reference to `done` across the wait, so the flag must live until the routine ends.
Routine WaitThenMark(float seconds, bool& done) {
  co_await WaitForSeconds(seconds);
  done = true;
}

// Real seconds until `done`, stepping 1/60 s frames.
double RealSecondsUntil(World& w, const bool& done, int maxFrames = 100000) {
  const double start = w.time.unscaledTime;
  // The frame limit turns a routine that never finishes into a wrong time instead of an endless
  // loop.
  for (int i = 0; i < maxFrames && !done; ++i) w.Step(kFrame);
  return w.time.unscaledTime - start;
}
}  // namespace

TEST(Routines, FirstPassRunsAtOnce) {
  World w;
  auto& c = w.CreateGameObject("a").AddComponent<Recorder>();
  int passes = 0;
  // The counter is a parameter, not a capture: parameters are kept in the coroutine's own frame,
  // captures stay in the lambda object.
  auto body = [](int& n) -> Routine {
    ++n;
    co_await NextFrame{};
    ++n;
  };
  StartRoutine(c, body(passes));
  EXPECT_EQ(passes, 1);
  w.Step(kFrame);
  EXPECT_EQ(passes, 2);
}

TEST(Routines, GameTimeWaitsFollowTheTimeScale) {
  struct Case {
    float scale;
    double realSeconds;
  };
  // Two game seconds at scale 0.2 take 2 / 0.2 = 10 real seconds, or 600 frames.
  for (Case k : {Case{1.0f, 2.0}, Case{0.2f, 10.0}}) {
    World w;
    w.time.timeScale = k.scale;
    auto& c = w.CreateGameObject("a").AddComponent<Recorder>();
    bool done = false;
    StartRoutine(c, WaitThenMark(2.0f, done));
    EXPECT_NEAR(RealSecondsUntil(w, done), k.realSeconds, 2 * kFrame) << "scale " << k.scale;
  }
}

TEST(Routines, NothingOnGameTimeMovesAtScaleZeroButRealTimeDoes) {
  World w;
  w.time.timeScale = 0;
  auto& c = w.CreateGameObject("a").AddComponent<Recorder>();
  bool game = false, real = false, invoked = false;
  StartRoutine(c, WaitThenMark(0.1f, game));
  auto realWait = [](bool& flag) -> Routine {
    co_await WaitForSecondsRealtime(0.5f);
    flag = true;
  };
  StartRoutine(c, realWait(real));
  Invoke(c, "Mark", [&] { invoked = true; }, 0.1f);
  // Two real seconds, well past the 0.5 s wait on real time.
  for (int i = 0; i < 120; ++i) w.Step(kFrame);
  EXPECT_FALSE(game);
  EXPECT_FALSE(invoked);
  EXPECT_TRUE(real);
  EXPECT_EQ(c.updates, 120);  // updates still run, with a frame time of 0
  EXPECT_EQ(w.time.deltaTime, 0.0f);
}

TEST(Routines, SharedWaitObjectAndNestedRoutine) {
  World w;
  auto& c = w.CreateGameObject("a").AddComponent<Recorder>();
  std::vector<double> marks;
  auto inner = [](World& w, std::vector<double>& m) -> Routine {
    co_await WaitForSeconds(0.5f);
    m.push_back(w.time.time);
  };
  auto outer = [&](World& w, std::vector<double>& m) -> Routine {
    // One wait object is awaited twice and must count its full 0.25 s each time, giving marks at
    // 0.25 and 0.5.
    const WaitForSeconds tick(0.25f);
    co_await tick;
    m.push_back(w.time.time);
    co_await tick;
    m.push_back(w.time.time);
    // The outer routine resumes after the inner one ends: 0.5 + 0.5 = 1.0 s, then at most two
    // frames more.
    co_await inner(w, m);
    m.push_back(w.time.time);
  };
  StartRoutine(c, outer(w, marks));
  for (int i = 0; i < 120; ++i) w.Step(kFrame);
  ASSERT_EQ(marks.size(), 4u);
  EXPECT_NEAR(marks[0], 0.25, kFrame);
  EXPECT_NEAR(marks[1], 0.5, kFrame);
  EXPECT_NEAR(marks[2], 1.0, 2 * kFrame);
  EXPECT_NEAR(marks[3], marks[2], 2 * kFrame);
}

TEST(Routines, StopWithDeactivationAndDestructionEvenFromInside) {
  World w;
  auto& go = w.CreateGameObject("a");
  auto& c = go.AddComponent<Recorder>();
  int ticks = 0;
  auto loop = [](int& n) -> Routine {
    while (true) {
      ++n;
      co_await NextFrame{};
    }
  };
  StartRoutine(c, loop(ticks));
  go.SetActive(false);
  go.SetActive(true);  // activation does not restart routines
  for (int i = 0; i < 3; ++i) w.Step(kFrame);
  // The one tick is the pass made inside StartRoutine; deactivation ended the loop before any
  // step.
  EXPECT_EQ(ticks, 1);

  auto selfKill = [](GameObject& g, int& n) -> Routine {
    co_await NextFrame{};
    ++n;
    g.SetActive(false);  // stops this very routine while it runs
    // Still runs: stopping takes effect at the next wait, so the body must not be freed under its
    // own feet. The count reaches 2 and never 3.
    ++n;
    co_await NextFrame{};
    ++n;
  };
  int steps = 0;
  StartRoutine(c, selfKill(go, steps));
  for (int i = 0; i < 3; ++i) w.Step(kFrame);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(w.routines().RunningCount(), 0u);

  go.SetActive(true);
  // Leaves an endless routine running, so that destruction has something to stop.
  StartRoutine(c, loop(ticks));
  w.Destroy(&go);
  w.Step(kFrame);
  EXPECT_EQ(w.routines().RunningCount(), 0u);
}

TEST(Routines, DelayedCallsRunInDueOrderAndDieWithTheirObject) {
  World w;
  auto& a = w.CreateGameObject("a").AddComponent<Recorder>();
  auto& b = w.CreateGameObject("b").AddComponent<Recorder>();
  std::vector<std::string> order;
  // Queued before "early" but due later, so the result shows sorting by due time.
  Invoke(a, "late", [&] { order.push_back("late"); }, 0.3f);
  Invoke(a, "early", [&] { order.push_back("early"); }, 0.1f);
  Invoke(b, "gone", [&] { order.push_back("gone"); }, 0.1f);
  // Marked before the first step, so the call due at 0.1 s never runs.
  w.Destroy(&b.gameObject());
  for (int i = 0; i < 30; ++i) w.Step(kFrame);
  EXPECT_EQ(order, (std::vector<std::string>{"early", "late"}));
}

TEST(Routines, ExceptionInsideEndsOnlyThatRoutine) {
  World w;
  Debug::SetEcho(false);
  LogCapture captured;
  auto& c = w.CreateGameObject("a").AddComponent<Recorder>();
  auto bad = []() -> Routine {
    // Puts the throw into Step; without this wait it would happen in the first pass, inside
    // StartRoutine.
    co_await NextFrame{};
    throw std::runtime_error("broken");
  };
  StartRoutine(c, bad());
  w.Step(kFrame);
  // The echo switch is shared by the whole process, so it is turned back on for later tests.
  Debug::SetEcho(true);
  EXPECT_TRUE(captured.Contains("broken", LogLevel::Error));
  EXPECT_EQ(w.routines().RunningCount(), 0u);
}
