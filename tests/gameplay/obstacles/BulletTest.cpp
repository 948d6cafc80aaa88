/*
 * Tests what stops a pooled bullet, how it flies and how it hurts the ball. Fire takes a bullet
 * from the pool, turns it and starts it. The first test then calls the trigger handler directly,
 * while the others step the world and let the bullet run into the pieces. A stopped bullet goes
 * back to the pool, where the next Fire finds it.
 */
#include "ObstacleWorld.h"
#include "gameplay/player/PlayerController.h"

namespace Baltrix::testing {
namespace {

class BulletTest : public ObstacleWorld {
 protected:
  BulletController& Fire(Engine::Vector3 from, float yaw) {
    // The pool sets the position, and the yaw decides the direction of flight: 0 flies along z, 90
    // along x.
    BulletController* bullet = pool().GetPooledProjectile(tables().Template_EnemyBullet.get(), from);
    bullet->transform().SetEulerAngles({0, yaw, 0});
    bullet->OnStartMove();
    return *bullet;
  }
};

TEST_F(BulletTest, WhatABulletFliesThroughAndWhatStopsIt) {
  struct Case {
    const char* tag;
    int layer;
    float distance;  // from the bullet to the piece's centre
    bool fliesOn;
  };
  // For a turret the distance decides: at 1.9 it is still the one that fired, at 2.0 it is an
  // obstacle.
  const Case cases[] = {
      {"Player", 0, 0.5f, true},  // the ball is hurt (here: out of play) and the bullet flies on
      {"Pause", 0, 0.5f, true},          {"Speed", 0, 0.5f, true},
      {"Bullet", 0, 0.5f, true},         {"Gold", 0, 0.5f, true},
      {"Turret", 0, 1.9f, true},  // its own turret
      {"Turret", 0, 2.0f, false},        {"Untagged", PlayerController::WallLayer, 0.5f, false},
      {"Break_Wall", 0, 0.5f, false},    {"Dead_Wall", PlayerController::WallLayer, 0.5f, false},
      {"Obstacle_Bomb", 0, 0.5f, false}, {"Destination", 0, 0.5f, false},
      {"Untagged", 0, 0.5f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " at " + std::to_string(c.distance));
    BulletController& bullet = Fire({0, PlayerController::BallRadius, 0}, 0);
    Engine::BoxCollider& piece = Piece("Piece", {c.distance, PlayerController::BallRadius, 0}, c.tag, c.layer);
    bullet.OnTriggerEnter(piece);
    EXPECT_EQ(bullet.MoveSwitch, c.fliesOn);
    EXPECT_EQ(bullet.gameObject().activeSelf(), c.fliesOn);
    EXPECT_EQ(bullet.TrailEffect->gameObject().activeSelf(), c.fliesOn);
    // A bullet that flies on is still active, so it is put away here before the next case.
    if (c.fliesOn) bullet.OnDisactive();
    world().DestroyImmediate(&piece.gameObject());
  }
}

TEST_F(BulletTest, ABulletLeavesItsTurretAndStopsAtTheNextWall) {
  Piece("Turret", {0, PlayerController::BallRadius, 0}, "Turret");
  Piece("Wall", {0, PlayerController::BallRadius, 4}, "Untagged", PlayerController::WallLayer);
  BulletController& bullet = Fire({0, PlayerController::BallRadius, 0.6f}, 0);
  Steps(4);  // 10 units a second along its forward axis
  EXPECT_TRUE(bullet.MoveSwitch);
  EXPECT_NEAR(bullet.transform().position().z, 0.6f + 40 * Frame, 1e-4);
  // Unhindered, 14 frames would carry it to 0.6 + 140 / 32 = 4.975, beyond the wall's centre at 4.
  Steps(10);
  EXPECT_FALSE(bullet.gameObject().activeSelf());
  EXPECT_EQ(pool().PooledProjectileDict["EnemyBullet"].size(), 1u);
  // Taken again, it flies from its new place without the old trail.
  BulletController& again = Fire({5, PlayerController::BallRadius, 0}, 90);
  EXPECT_EQ(&again, &bullet);
  EXPECT_EQ(again.TrailEffect->positionCount(), 0);
  Steps(2);
  EXPECT_NEAR(again.transform().position().x, 5 + 20 * Frame, 1e-4);
}

TEST_F(BulletTest, ABulletThroughTheBallHurtsItOnceAndFliesOn) {
  game().IsPlaying = true;
  ball().ShieldCount = 2;  // each hit takes one charge
  ball().transform().SetPosition({0, PlayerController::BallRadius, 3});
  BulletController& bullet = Fire({0, PlayerController::BallRadius, 0}, 0);
  Steps(24);  // 7.5 units: in and out of the ball
  // With two charges, a hit counted in more than one frame of the passage would show as 0.
  EXPECT_EQ(ball().ShieldCount, 1);
  EXPECT_TRUE(bullet.MoveSwitch);
  EXPECT_GT(bullet.transform().position().z, 5);
}

}  // namespace
}  // namespace Baltrix::testing
