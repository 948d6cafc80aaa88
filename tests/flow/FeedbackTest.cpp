// What the round shows of its events in the shipped scene: the camera shakes when the ball dies
// unless motion is reduced, sparks where the ball bounces, and a trail only while it runs.
#include "GameScene.h"

#include "gameplay/effects/BallFeedback.h"
#include "gameplay/effects/CameraShake.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Toggle.h"
#include "ui/ReduceMotionToggle.h"
#include "ui/UIManager.h"

namespace Baltrix::testing {
namespace {

using Engine::Vector3;

class Feedback : public GameScene {
 protected:
  // Runs one frame after the stage is built, so a test begins with a round that has already been
  // stepped once.
  void StartRound(int stage = 0) {
    Start();
    game().SelectedStage = stage;
    game().OnGameStartSetting();
    Steps(1);
  }
  void Launch(Vector3 aim) {
    ball().OnStartMove(aim);
    ball().PowerModeAccumTime = 2;  // past the power mode of the first launch
  }
  Engine::Transform& camera() { return Engine::Camera::main(world())->transform(); }
};

TEST_F(Feedback, TheCameraShakesBrieflyWhenTheBallDiesUnlessMotionIsReduced) {
  for (const bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
    // The new world drops the previous scene and its singletons but not the preferences, which
    // belong to the fixture. The choice is written before the scene loads, so the scene finds it
    // as it would find a stored one.
    NewWorld();
    prefs().SetInt(CameraShake::ReduceMotionKey, reduced ? 1 : 0);
    StartRound();
    const Vector3 rest = camera().localPosition();
    Launch({0, 0, 1});
    Steps(2);
    ball().OnPlayerTakeDamaged();
    // Keeps the largest offset of ten frames, because a shaking camera may be near its rest
    // position in any single one.
    float moved = 0;
    for (int i = 0; i < 10; ++i) {
      Steps(1);
      moved = std::max(moved, Engine::Distance(camera().localPosition(), rest));
    }
    if (reduced)
      EXPECT_EQ(moved, 0);
    else
      EXPECT_GT(moved, 0.05f);
    // The comparison is exact: the shake must restore the position itself and not merely fade out
    // close to it.
    Steps(30);
    EXPECT_EQ(camera().localPosition(), rest) << "back where it stood";
  }
}

TEST_F(Feedback, TheSettingsSwitchStoresReducedMotion) {
  // Written before the scene starts, so the switch has to take its first state from the store.
  // Turning it off must then reach both MotionReduced() and the stored value.
  prefs().SetInt(CameraShake::ReduceMotionKey, 1);
  Start();
  UIManager::Instance()->OnPausePanelOpen(true);
  Steps(1);
  Engine::Toggle& toggle = *world().FindObjectOfType<ReduceMotionToggle>()->gameObject().GetComponent<Engine::Toggle>();
  EXPECT_TRUE(toggle.isOn) << "shows the stored choice";
  toggle.SetIsOn(false);
  EXPECT_FALSE(CameraShake::MotionReduced());
  EXPECT_EQ(prefs().GetInt(CameraShake::ReduceMotionKey), 0);
}

TEST_F(Feedback, SparksWhereTheBallBouncesAndATrailOnlyWhileItRuns) {
  StartRound(2);  // a narrow hall: a plain wall beside the start
  const BallFeedback& feedback = *world().FindObjectOfType<BallFeedback>();
  const Engine::ParticleEffect& sparks = *feedback.BounceSparks;
  Engine::TrailRenderer& trail = *feedback.Trail;
  Steps(5);
  EXPECT_FALSE(trail.emitting) << "waiting at the start";
  Launch({1, 0, 0});
  // Allows two seconds for the first bounce. PreviousDirection is zero until then, so the loop
  // leaves in the very frame of the bounce and the sparks are checked in that frame. Should no
  // bounce come, the check after the loop fails.
  for (int frame = 0; frame < 120; ++frame) {
    Steps(1);
    if (ball().PreviousDirection != Vector3{}) break;
    ASSERT_FALSE(sparks.isPlaying()) << "no bounce yet, frame " << frame;
  }
  EXPECT_TRUE(sparks.isPlaying()) << "the frame of the bounce";
  // The ball was sent along +x, so the wall, and with it the sparks, lies at a greater x than the
  // ball's centre.
  EXPECT_GT(sparks.transform().position().x, ball().transform().position().x) << "at the wall it bounced off";
  EXPECT_TRUE(trail.emitting);
  EXPECT_GT(trail.positionCount(), 1);
  ball().OnPlayerTakeDamaged();
  Steps(2);
  EXPECT_FALSE(trail.emitting);
  // The points already drawn must be gone too; a trail that merely stopped emitting would still
  // have some.
  EXPECT_EQ(trail.positionCount(), 0);
}

}  // namespace
}  // namespace Baltrix::testing
