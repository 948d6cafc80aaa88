// The ball's launch, the prediction of its wall contact, both wall rules and the bounds check.
#include "tests/gameplay/player/BallWorld.h"

namespace Baltrix::testing {
namespace {

using Engine::Vector3;
constexpr float R = PlayerController::BallRadius;

class BallMovement : public BallWorld {};

TEST_F(BallMovement, StraightLaunchBouncesOnThePredictedContact) {
  BoxOfWalls(4.5f);
  StartRound();
  ball().OnStartMove({2, 0, 0});  // not unit length: normalised

  EXPECT_TRUE(ball().MoveSwitch);
  EXPECT_FALSE(ball().SpeedMode);
  EXPECT_FLOAT_EQ(ball().MoveSpeed, BallSpeed);
  EXPECT_TRUE(Near(ball().Direction, {1, 0, 0}));
  EXPECT_TRUE(Near(ball().NormalVector, {-1, 0, 0}));
  EXPECT_TRUE(Near(ball().BallPosOnRayHit, {4.5f - R, R, 0}));

  ASSERT_TRUE(StepUntil([&] { return ball().Direction.x < 0; }));
  // Put on the predicted contact, then moved one frame along the new course.
  EXPECT_TRUE(Near(BallPosition(), {4.5f - R - BallSpeed * Frame, R, 0}));
  EXPECT_TRUE(Near(ball().PreviousDirection, {1, 0, 0}));
  EXPECT_EQ(ball().TriggerCounter, 1);
  // The next contact is already predicted on the opposite wall.
  EXPECT_TRUE(Near(ball().NormalVector, {1, 0, 0}));
  EXPECT_TRUE(Near(ball().BallPosOnRayHit, {-4.5f + R, R, 0}));
  // Once from the reflection, once from the contact.
  EXPECT_EQ(Played(SoundType::BALL_BOUNCE, PlayerController::BounceVolume), 2);

  Steps(2);
  EXPECT_EQ(ball().TriggerCounter, 0);
  EXPECT_FALSE(ball().CurrentCollider);
}

TEST_F(BallMovement, PredictionLooksPastALethalWallOnTheWallLayer) {
  // The ball passes lethal walls (here under the first launch's power mode), so the bounce off
  // the wall behind must land on that wall, not back on the lethal one.
  BoxOfWalls(4.5f);
  Piece("Lethal", 1, 0, "Dead_Wall", PlayerController::WallLayer);
  Piece("Lethal", 2.5f, 0, "Dead_Wall", PlayerController::WallLayer);
  StartRound();
  ball().OnStartMove({1, 0, 0});
  EXPECT_TRUE(Near(ball().BallPosOnRayHit, {4.5f - R, R, 0}));
  EXPECT_TRUE(Near(ball().NormalVector, {-1, 0, 0}));
  EXPECT_NEAR(ball().RaycastData.distance, 4.5f - R, 1e-4f);

  ASSERT_TRUE(StepUntil([&] { return ball().Direction.x < 0; }));
  EXPECT_EQ(Played(SoundType::DEAD_WALL), 2);
  EXPECT_TRUE(Near(BallPosition(), {4.5f - R - BallSpeed * Frame, R, 0}));
  // Back the other way, past both lethal walls again, to the far wall.
  EXPECT_TRUE(Near(ball().BallPosOnRayHit, {-4.5f + R, R, 0}));
}

TEST_F(BallMovement, SeamOfOneStraightWallBouncesOnce) {
  Wall(5, -0.5f);
  Wall(5, 0.5f);
  StartRound();
  ball().OnStartMove({1, 0, 0});

  ASSERT_TRUE(StepUntil([&] { return ball().TriggerCounter > 0; }));
  EXPECT_EQ(ball().TriggerCounter, 2);
  EXPECT_TRUE(Near(ball().Direction, {-1, 0, 0}));
  EXPECT_TRUE(Near(BallPosition(), {4.5f - R - BallSpeed * Frame, R, 0}));
  Steps(30);
  EXPECT_LT(BallPosition().x, 0);
  EXPECT_TRUE(Near(ball().Direction, {-1, 0, 0}));
}

TEST_F(BallMovement, CornerBouncesTwiceAndComesBack) {
  // An east piece and a north piece meeting at the corner (4.5, 4.5).
  Wall(5, 4);
  Wall(4, 5);
  StartRound(BallType::DEFAULT, {0, R, -0.1f});
  ball().OnStartMove({1, 0, 1});
  EXPECT_TRUE(Near(ball().BallPosOnRayHit, {3.85f, R, 3.75f}));
  // Into both pieces within one frame.
  ball().transform().SetPosition({4.15f, R, 4.05f});
  Steps(1);

  EXPECT_EQ(ball().TriggerCounter, 2);
  const float d = std::sqrt(0.5f);
  EXPECT_TRUE(Near(ball().Direction, {-d, 0, -d}));
  EXPECT_TRUE(Near(ball().PreviousDirection, {-d, 0, d}));
  // The second bounce used the prediction made after the first.
  EXPECT_TRUE(Near(BallPosition(), Vector3(3.75f, R, 3.85f) + Vector3(-d, 0, -d) * BallSpeed * Frame));
  EXPECT_EQ(ball().CurrentCollider->gameObject().transform().position().x, 5);
}

TEST_F(BallMovement, LeavingTheBoundsPutsTheBallBackOnTheStart) {
  StartRound(BallType::DEFAULT, {-1, R, 0.5f});
  ball().CurrentMapSize_Min = {-2, -2};
  ball().CurrentMapSize_Max = {2, 2};
  ball().OnStartMove({1, 0, 0});

  ASSERT_TRUE(StepUntil([&] { return Played(SoundType::GAME_START) > 0; }));
  EXPECT_TRUE(Near(BallPosition(), {-1, R, 0.5f}));
  EXPECT_EQ(Played(SoundType::GAME_START, SoundManager::DefaultVolume), 1);
  EXPECT_TRUE(ball().MoveSwitch);
  Steps(1);
  EXPECT_TRUE(Near(BallPosition(), Vector3(-1, R, 0.5f) + Vector3(BallSpeed * Frame, 0, 0)));
}

TEST_F(BallMovement, RelaunchOffTheLastWallTurnsAwayFromIt) {
  Engine::BoxCollider& wall = Wall(5, 0);
  StartRound(BallType::DEFAULT, {4.4f, R, 0});
  ball().CurrentCollider = &wall;
  // Straight into the wall it rests against: the course is mirrored away from it.
  ball().OnStartMove({1, 0, 0});
  EXPECT_TRUE(Near(ball().Direction, {-1, 0, 0}));
}

TEST_F(BallMovement, WallContactWhileInsideADestroyedWallCountsAsTheFirst) {
  Engine::BoxCollider& gone = Wall(-5, 0);
  Wall(5, 0);
  StartRound();
  ball().OnStartMove({1, 0, 0});
  // Still counted inside a wall piece that has been broken meanwhile.
  ball().TriggerCounter = 1;
  ball().CurrentCollider = &gone;
  world().DestroyImmediate(&gone.gameObject());

  ASSERT_TRUE(StepUntil([&] { return ball().Direction.x < 0; }));
  EXPECT_EQ(ball().TriggerCounter, 2);
  EXPECT_EQ(ball().CurrentCollider->transform().position().x, 5);
}

TEST(BallWithoutManagers, LaunchAndSetUpAreClearErrors) {
  TableManager::ResetForTests();
  GameManager::ResetForTests();
  PlayerController::ResetForTests();
  Engine::World world;
  auto& ball = world.CreateGameObject("Ball").AddComponent<PlayerController>();
  EXPECT_THROW(ball.OnStartMove({1, 0, 0}), std::logic_error);
  EXPECT_THROW(ball.OnPlayerSetting(1), std::logic_error);
  PlayerController::ResetForTests();
}

}  // namespace
}  // namespace Baltrix::testing
