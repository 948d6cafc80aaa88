#include "ObstacleWorld.h"
#include "gameplay/obstacles/ObstacleController_Bomb.h"

namespace Baltrix::testing {
namespace {

class BombTest : public ObstacleWorld {
 protected:
  BombTest() {
    Engine::GameObject& go = world().CreateGameObject("Obstacle_Bomb");
    go.tag = "Obstacle_Bomb";
    auto& body = go.AddComponent<Engine::SphereCollider>();
    body.radius = 0.4f;
    body.isTrigger = true;
    bomb_ = &go.AddComponent<ObstacleController_Bomb>();
    bomb_->RanderObject = &Child(go, "Model").transform();
    Engine::GameObject& blast = Child(go, "Explosion");
    bomb_->ExplosionEffect = &blast.AddComponent<Engine::ParticleEffect>();
    bomb_->ExplosionEffect->playOnAwake = false;
    go.transform().SetPosition({0, -0.05f, 0});
    bomb_->OnPlayAndInit();
  }
  ObstacleController_Bomb& bomb() { return *bomb_; }
  Engine::Vector3 At() const { return bomb_->transform().position(); }
  bool ModelShown() const { return bomb_->RanderObject->gameObject().activeSelf(); }
  bool BlastShown() const { return bomb_->ExplosionEffect->gameObject().activeSelf(); }

 private:
  ObstacleController_Bomb* bomb_ = nullptr;
};

TEST_F(BombTest, AHitBombSlidesAwayFromTheHitSideAndBlowsUpOnAWall) {
  EXPECT_NEAR(At().y, PlayerController::BallRadius, 1e-5);  // raised by 0.7
  EXPECT_TRUE(ModelShown());
  EXPECT_FALSE(BlastShown());
  Piece("Wall", {4, PlayerController::BallRadius, 0}, "Untagged", PlayerController::WallLayer);

  bomb().OnStartMove({-0.4f, 0, 0.1f});  // hit on its left side (a little off centre)
  Steps(8);
  EXPECT_NEAR(At().x, 10 * 8 * Frame * 0.970143f, 1e-3);  // away from the contact, 10 units a second
  EXPECT_NEAR(At().z, -10 * 8 * Frame * 0.242536f, 1e-3);
  // A second hit before the wall pushes it away from the new contact point.
  bomb().OnStartMove(At() + Engine::Vector3(0, 0.3f, -0.4f));
  Steps(4);
  EXPECT_NEAR(bomb().Direction.x, 0, 1e-6);
  EXPECT_NEAR(bomb().Direction.z, 1, 1e-6);
  bomb().OnStartMove(At() - Engine::Vector3(0.4f, 0, 0));
  int frames = 0;
  while (bomb().MoveSwitch && frames < 64) {
    Steps(1);
    ++frames;
  }
  ASSERT_FALSE(bomb().MoveSwitch);
  EXPECT_NEAR(At().x, 3.1f, 0.35f);  // stopped where its sphere met the wall's face at x = 3.5
  EXPECT_FALSE(ModelShown());
  EXPECT_TRUE(BlastShown());
  EXPECT_TRUE(bomb().ExplosionEffect->isPlaying());
  Steps(6);  // 0.1875 s
  EXPECT_TRUE(bomb().gameObject().activeSelf());
  Steps(1);
  EXPECT_FALSE(bomb().gameObject().activeSelf());
  EXPECT_FALSE(BlastShown());
  EXPECT_EQ(pool().PooledObstacleDic["Obstacle_Bomb"].size(), 1u);
}

TEST_F(BombTest, WhatABombBlowsUpOn) {
  struct Case {
    const char* tag;
    int layer;
    bool blows;
  };
  for (Case c :
       {Case{"Untagged", PlayerController::WallLayer, true}, Case{"Dead_Wall", PlayerController::WallLayer, true},
        Case{"Turret", 0, true}, Case{"Break_Wall", 0, true}, Case{"Player", PlayerController::WallLayer, false},
        Case{"Dead_Wall", 0, false}, Case{"Gold", 0, false}, Case{"Untagged", 0, false}}) {
    SCOPED_TRACE(std::string(c.tag) + " on layer " + std::to_string(c.layer));
    bomb().OnPlayAndInit();
    bomb().OnStartMove(At() - Engine::Vector3(1, 0, 0));
    Engine::BoxCollider& piece = Piece("Piece", {20, 0, 20}, c.tag, c.layer);
    bomb().OnTriggerEnter(piece);
    EXPECT_EQ(bomb().MoveSwitch, !c.blows);
    EXPECT_EQ(BlastShown(), c.blows);
    world().DestroyImmediate(&piece.gameObject());
  }
}

TEST_F(BombTest, ABombTakenAgainFromThePoolNeitherSlidesOnNorVanishes) {
  Engine::BoxCollider& wall = Piece("Wall", {20, 0, 20}, "Untagged", PlayerController::WallLayer);
  bomb().OnStartMove(At() - Engine::Vector3(1, 0, 0));
  bomb().OnTriggerEnter(wall);
  bomb().OnTriggerEnter(wall);  // a second wall within the blast: still one release
  Steps(2);
  // The stage is cleared away mid-blast and the bomb is built into the next one.
  pool().ReleaseObstacle(&bomb());
  ObstacleController* again = pool().GetPooledObstacle(&bomb().gameObject(), {1, 0, 1});
  ASSERT_EQ(again, &bomb());
  bomb().OnPlayAndInit();
  EXPECT_TRUE(ModelShown());
  EXPECT_FALSE(BlastShown());
  Steps(16);
  EXPECT_TRUE(bomb().gameObject().activeSelf());
  EXPECT_NEAR(At().x, 1, 1e-5);
  EXPECT_NEAR(At().z, 1, 1e-5);

  // Slid away when the stage was cleared: it rests when started again.
  bomb().OnStartMove(At() - Engine::Vector3(1, 0, 0));
  pool().ReleaseObstacle(&bomb());
  pool().GetPooledObstacle(&bomb().gameObject(), {0, 0, 0});
  bomb().OnPlayAndInit();
  Steps(8);
  EXPECT_NEAR(At().x, 0, 1e-5);
}

}  // namespace
}  // namespace Baltrix::testing
