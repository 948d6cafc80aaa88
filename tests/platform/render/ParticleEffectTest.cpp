/*
 * Steps a small tree of particle effects through a World and checks when each one plays, emits or
 * shows particles. The fixture is built anew for each test with its effects stopped and empty, so
 * a test starts those it needs and lets Run advance the time. The three states differ: an effect
 * can play without emitting while old particles fade, and can show particles after it was stopped.
 */
#include "platform/core/World.h"
#include "platform/render/ParticleEffect.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;

namespace {

// A power of two, so sums of frames are exact in float and time() can be compared with EXPECT_EQ.
constexpr float kFrame = 1.0f / 32.0f;

// root -> child -> grandchild, and a hidden sibling of the child.
class ParticleTree : public ::testing::Test {
 protected:
  ParticleEffect& Add(const char* name, Transform* parent) {
    auto& fx = world.CreateGameObject(name, parent).AddComponent<ParticleEffect>();
    fx.Stop(false, ParticleStopBehavior::StopEmittingAndClear);  // undo the play on creation
    return fx;
  }
  void Run(float seconds) {
    // Rounds to whole frames: 0.75 seconds are 24 steps.
    for (long n = std::lround(seconds / kFrame); n > 0; --n) world.Step(kFrame);
  }

  // Members are initialised in this order: the world must come first, and each parent before its
  // children.
  World world;
  ParticleEffect& root = Add("root", nullptr);
  ParticleEffect& child = Add("child", &root.transform());
  ParticleEffect& grandchild = Add("grandchild", &child.transform());
  ParticleEffect& hidden = Add("hidden", &root.transform());
};

}  // namespace

TEST_F(ParticleTree, PlayAndStopReachTheActiveSubtreeOnlyWithChildren) {
  hidden.gameObject().SetActive(false);

  child.Play(false);
  EXPECT_TRUE(child.isPlaying());
  EXPECT_FALSE(grandchild.isPlaying());
  EXPECT_FALSE(root.isPlaying());

  root.Play();
  EXPECT_TRUE(root.isPlaying() && child.isPlaying() && grandchild.isPlaying());
  EXPECT_FALSE(hidden.isPlaying()) << "an inactive effect does not play";

  root.Stop(false);
  EXPECT_FALSE(root.isPlaying());
  EXPECT_TRUE(child.isPlaying() && grandchild.isPlaying());

  child.Stop();
  EXPECT_FALSE(child.isPlaying() || grandchild.isPlaying());
}

TEST_F(ParticleTree, DeactivatingStopsAndClearsActivatingPlaysOnAwake) {
  root.Play();
  Run(0.5f);
  child.gameObject().SetActive(false);
  EXPECT_FALSE(child.isPlaying() || grandchild.isPlaying());
  EXPECT_FALSE(child.IsShowing());
  EXPECT_TRUE(root.isPlaying());

  // Has to be set before the subtree is activated again, since activation is what starts the
  // effects.
  grandchild.playOnAwake = false;
  child.gameObject().SetActive(true);
  EXPECT_TRUE(child.isPlaying());
  EXPECT_EQ(child.time(), 0);
  EXPECT_FALSE(grandchild.isPlaying());
}

TEST_F(ParticleTree, SingleCycleEndsWhenItsLastParticleIsGone) {
  grandchild.loop = false;
  grandchild.duration = 1;
  grandchild.startLifetime = 0.5f;
  grandchild.Play(false);
  // Emission ends at 1 and the last particle by 1.5. The checks fall at 0.75 (emitting), 1.25
  // (only particles left) and 1.75 (over).
  Run(0.75f);
  EXPECT_TRUE(grandchild.isEmitting());
  EXPECT_EQ(grandchild.time(), 0.75f);
  Run(0.5f);
  EXPECT_FALSE(grandchild.isEmitting());
  EXPECT_TRUE(grandchild.isPlaying()) << "particles of the cycle still show";
  Run(0.5f);
  EXPECT_FALSE(grandchild.isPlaying());
  EXPECT_FALSE(grandchild.IsShowing());
}

TEST_F(ParticleTree, StoppedParticlesFadeUnlessClearedAndEmissionCanBeOff) {
  child.startLifetime = 1;
  child.Play(false);
  Run(0.25f);
  child.Stop(false);
  EXPECT_TRUE(child.IsShowing());
  EXPECT_TRUE(root.IsShowing()) << "alive with children counts the child's particles";
  EXPECT_FALSE(root.IsShowing(false));
  child.Clear(false);
  EXPECT_FALSE(child.IsShowing());

  // With emission off the effect still plays, but makes no particles that could outlast the Stop.
  child.emission.enabled = false;
  child.Play(false);
  Run(0.25f);
  EXPECT_TRUE(child.isPlaying());
  EXPECT_FALSE(child.isEmitting());
  child.Stop(false);
  EXPECT_FALSE(child.IsShowing()) << "nothing was emitted";
}
