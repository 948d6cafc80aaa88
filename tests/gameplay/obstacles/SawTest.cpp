/*
 * Calls the saw's contact and destroy callbacks by hand, without stepping the world, to check whom
 * it hurts and where it goes afterwards.
 */
#include "ObstacleWorld.h"

#include "gameplay/obstacles/ObstacleController_Saw.h"

namespace Baltrix::testing {
namespace {

using SawTest = ObstacleWorld;

TEST_F(SawTest, ASawHurtsOnlyTheBallAndGoesBackToThePool) {
  game().IsPlaying = true;
  // Shield charges make damage countable: the ball's contact takes 3 down to 2 instead of ending
  // the round.
  ball().ShieldCount = 3;
  Engine::BoxCollider& body = Piece("Saw", {0, PlayerController::BallRadius, 0});
  auto& saw = body.gameObject().AddComponent<ObstacleController_Saw>();
  saw.OnPlayAndInit();
  saw.OnTriggerEnter(Piece("Wall", {5, 0, 5}, "Untagged", PlayerController::WallLayer));
  saw.OnTriggerEnter(Piece("Bullet", {5, 0, 5}, "Bullet"));
  EXPECT_EQ(ball().ShieldCount, 3);
  saw.OnTriggerEnter(*ball().gameObject().GetComponent<Engine::SphereCollider>());
  EXPECT_EQ(ball().ShieldCount, 2);
  saw.OnObstacleDestroy();
  EXPECT_FALSE(saw.gameObject().activeSelf());
  EXPECT_EQ(pool().PooledObstacleDic["Saw"].size(), 1u);
}

}  // namespace
}  // namespace Baltrix::testing
