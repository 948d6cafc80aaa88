/*
 * Drives running tweens from outside: killing, completing, pausing and resuming them by id, by
 * target or through their handle, and destroying what they move. The tests start linear slides,
 * step a world in frames of 1/32 s, then read x, which shows how much tween time has passed.
 * Static Tweens calls act on the current world, so tests that build their own world rely on it
 * being the current one. Completion actions are watched through counters, flags or a log, because
 * their number and order matter as much as the final position.
 */
#include "TweenWorld.h"
#include "platform/core/Log.h"

#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace {
using Control = TweenWorld;
using Lines = std::vector<std::string>;

// Linear easing makes x proportional to time: a slide from 0 to 1 over 1 s stands at 0.25 after 8
// frames.
Tweener SlideX(Transform& tf, float to, float duration) {
  return Tweens::LocalMove(tf, {to, 0, 0}, duration).SetEase(Ease::Linear);
}
}  // namespace

TEST_F(Control, KillByIdStopsWhereItIsOrCompletes) {
  struct Case {
    bool complete;
    float x;
    int completions;
  };
  // Both ways of killing report one tween. Without completion x stays at 0.25 and the action never
  // runs; with it x jumps to 1 and the action runs once.
  for (const Case c : {Case{false, 0.25f, 0}, Case{true, 1, 1}}) {
    World w;
    Transform& a = w.CreateGameObject("a").transform();
    Transform& b = w.CreateGameObject("b").transform();
    int completed = 0;
    SlideX(a, 1, 1).SetId("map").OnComplete([&] { ++completed; });
    SlideX(b, 1, 1).SetId("other");
    for (int i = 0; i < 8; ++i) w.Step(kFrame);
    ASSERT_TRUE(Tweens::IsTweening("map"));
    EXPECT_EQ(Tweens::Kill("map", c.complete), 1);
    EXPECT_FALSE(Tweens::IsTweening("map"));
    EXPECT_FLOAT_EQ(a.localPosition().x, c.x);
    EXPECT_EQ(completed, c.completions);
    // Another 8 frames bring b to 16/32 = 0.5, while a second completion or any movement of a
    // would show here.
    for (int i = 0; i < 8; ++i) w.Step(kFrame);
    EXPECT_FLOAT_EQ(a.localPosition().x, c.x);  // stays stopped
    EXPECT_FLOAT_EQ(b.localPosition().x, 0.5f);  // the other id runs on
    EXPECT_EQ(completed, c.completions);
  }
}

TEST_F(Control, KillByTargetStopsEveryTweenOfThatTransformOnly) {
  Transform& other = world.CreateGameObject("other").transform();
  SlideX(tf, 1, 1);
  Tweens::Scale(tf, {2, 2, 2}, 1);
  Tweens::LocalRotate(tf, {0, 90, 0}, 1);
  SlideX(other, 1, 1);
  Run(0.25f);
  EXPECT_TRUE(Tweens::IsTweening(tf));
  // The slide, the scale and the rotation all count, whatever property they change; the slide on
  // the other transform does not.
  EXPECT_EQ(Tweens::Kill(tf), 3);
  EXPECT_FALSE(Tweens::IsTweening(tf));
  const Vector3 scale = tf.localScale();
  Run(0.25f);
  EXPECT_EQ(tf.localScale(), scale);
  EXPECT_FLOAT_EQ(other.localPosition().x, 0.5f);
  // Killing again finds nothing, so the count is 0 rather than an error.
  EXPECT_EQ(Tweens::Kill(tf), 0);
}

TEST_F(Control, CompletingAnEndlessTweenEndsItsCurrentLoop) {
  int completed = 0;
  SlideX(tf, 1, 1).SetLoops(-1, LoopType::Incremental).SetId("spin").OnComplete([&] { ++completed; });
  // Leaves x at 2.5, half way through the third loop. An endless tween has no last loop to jump
  // to, so completing it finishes the current one at 3.
  Run(2.5f);
  Tweens::Kill("spin", true);
  EXPECT_FLOAT_EQ(tf.localPosition().x, 3);
  EXPECT_EQ(completed, 1);
}

TEST_F(Control, CompletingADelayedTweenStartsItFromWhereItStands) {
  tf.SetLocalPosition({5, 0, 0});
  SlideX(tf, 1, 1).SetDelay(1).SetLoops(2, LoopType::Incremental).SetId("late");
  Run(0.5f);
  // The delay is still running, so the start value has not been read yet. Completing must read 5
  // first; each loop then adds 1 - 5 = -4.
  Tweens::Kill("late", true);
  EXPECT_FLOAT_EQ(tf.localPosition().x, -3);  // 5, then -4 twice
}

TEST_F(Control, PauseAndPlay) {
  Tweener h = SlideX(tf, 1, 1).SetId("p");
  Run(0.25f);
  h.Pause();
  EXPECT_TRUE(h.IsActive());
  EXPECT_FALSE(h.IsPlaying());
  // Time spent paused is lost to the tween: x stays at 0.25 here and needs another 0.25 s of play
  // to reach 0.5.
  Run(0.5f);
  EXPECT_FLOAT_EQ(tf.localPosition().x, 0.25f);
  EXPECT_TRUE(Tweens::IsTweening("p"));  // paused still counts as tweening
  EXPECT_EQ(tweens().Play("p"), 1);
  Run(0.25f);
  EXPECT_FLOAT_EQ(tf.localPosition().x, 0.5f);
  // Pausing by transform reaches the same tween that was resumed by id, and both calls return how
  // many they changed.
  EXPECT_EQ(tweens().Pause(tf), 1);
  Run(0.25f);
  EXPECT_FLOAT_EQ(tf.localPosition().x, 0.5f);
}

TEST_F(Control, DestroyedTargetStopsSilently) {
  // Destroyed before the first step, mid-way, and a getter/setter tween tied to another object.
  struct Case {
    float destroyAfter;
    bool byTarget;
  };
  for (const Case c : {Case{0, false}, Case{0.25f, false}, Case{0.25f, true}}) {
    World w;
    GameObject& go = w.CreateGameObject("go");
    Transform& t = go.transform();
    float value = 0;
    int completed = 0;
    // A getter/setter tween only knows its two functions, so SetTarget is what ties its life to
    // the object.
    Tweener h = c.byTarget ? Tweens::To<float>([&] { return value; }, [&](const float& v) { value = v; }, 1.0f, 1)
                                 .SetEase(Ease::Linear)
                                 .SetTarget(go)
                           : SlideX(t, 1, 1);
    h.SetId("gone").OnComplete([&] { ++completed; });
    // A destroyAfter of 0 takes no step at all; 0.25 takes exactly 8, since kFrame adds up without
    // rounding.
    for (float s = 0; s < c.destroyAfter; s += kFrame) w.Step(kFrame);
    w.Destroy(&go);
    EXPECT_FALSE(h.IsActive());  // reads empty at once, like the target
    EXPECT_FALSE(Tweens::IsTweening("gone"));
    // Asking for completion must not revive the tween: nothing is counted and the action stays
    // unrun.
    EXPECT_EQ(Tweens::Kill("gone", true), 0);
    for (int i = 0; i < 64; ++i) w.Step(kFrame);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(w.Service<TweenService>().Count(), 0);
    if (c.byTarget) {
      // Only the captured value can still be read once the object is gone. Over a 1 s slide it
      // equals the elapsed time, so it must stand still at 0.25.
      EXPECT_FLOAT_EQ(value, c.destroyAfter);
    }
  }
}

TEST_F(Control, CompletionOrderAndChangesMadeByCompletionActions) {
  Lines log;
  Transform& a = world.CreateGameObject("a").transform();
  Transform& b = world.CreateGameObject("b").transform();
  Transform& c = world.CreateGameObject("c").transform();
  Transform& d = world.CreateGameObject("d").transform();
  // All four end in the same frame; each action sees its own end value already written.
  SlideX(c, 3, 0.5f).OnComplete([&] {
    log.push_back("c " + std::to_string(static_cast<int>(c.localPosition().x)));
    // Killing from inside an action must be allowed while the service is still working through the
    // frame's tweens.
    Tweens::Kill(d);  // d would also end this frame; killed, it never completes
    SlideX(c, 0, 0.25f).OnComplete([&] { log.push_back("c back"); });
  });
  SlideX(a, 1, 0.25f).SetDelay(0.25f).OnComplete([&] { log.push_back("a"); });
  // One frame shorter than the others, so b finishes after 15 frames and logs alone, before c, a
  // and d are due.
  SlideX(b, 2, 0.5f - kFrame).OnComplete([&] { log.push_back("b"); });
  SlideX(d, 4, 0.5f).OnComplete([&] { log.push_back("d"); });
  Run(0.5f - kFrame);
  EXPECT_EQ(log, (Lines{"b"}));
  Run(kFrame);
  // In the sixteenth frame c's action runs before a's, in the order the tweens were made, and d is
  // already gone when its turn comes.
  EXPECT_EQ(log, (Lines{"b", "c 3", "a"}));
  EXPECT_FLOAT_EQ(c.localPosition().x, 3);  // the tween made in c's action starts next frame
  Run(0.25f);
  EXPECT_EQ(log, (Lines{"b", "c 3", "a", "c back"}));
  EXPECT_FLOAT_EQ(c.localPosition().x, 0);
}

TEST_F(Control, HandlesOfEndedTweensDoNothing) {
  Tweener h = SlideX(tf, 1, 0.25f).SetId("gone");
  Run(0.25f);
  EXPECT_FALSE(h.IsActive());
  // Calls on an ended tween's handle still chain but change nothing, so the id "back" is never
  // taken.
  h.SetId("back").SetLoops(-1).Play();
  h.Kill(true);
  EXPECT_FALSE(Tweens::IsTweening("back"));
  EXPECT_FLOAT_EQ(tf.localPosition().x, 1);
  // A handle that never had a tween behaves the same way.
  Tweener empty;
  empty.SetDelay(1).Kill();
  EXPECT_FALSE(empty.IsActive());
}

TEST_F(Control, WorldsKeepTheirTweensApart) {
  World other;
  Transform& there = other.CreateGameObject("there").transform();
  SlideX(there, 1, 1).SetId("same");
  SlideX(tf, 1, 1).SetId("same");
  // Makes the static Kill below look in the fixture's world.
  world.MakeCurrent();
  // A tween belongs to the world of its transform, so only one of the two sharing this id is
  // found; a search across worlds would return 2.
  EXPECT_EQ(Tweens::Kill("same"), 1);
  for (int i = 0; i < 8; ++i) other.Step(kFrame);
  EXPECT_FLOAT_EQ(there.localPosition().x, 0.25f);
}

TEST_F(Control, FailingCompletionActionIsLoggedAndTheFrameGoesOn) {
  Debug::SetEcho(false);
  LogCapture log;
  Transform& other = world.CreateGameObject("other").transform();
  bool otherCompleted = false;
  // The exception must be caught around this one action; if it escaped, the second tween, ending
  // in the same frame, would not complete.
  SlideX(tf, 1, 0.25f).OnComplete([] { throw std::runtime_error("no coin"); });
  SlideX(other, 1, 0.25f).OnComplete([&] { otherCompleted = true; });
  Run(0.25f);
  EXPECT_TRUE(log.Contains("tween completion failed: no coin", LogLevel::Error));
  EXPECT_TRUE(otherCompleted);
}
