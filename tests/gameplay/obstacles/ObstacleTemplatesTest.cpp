/*
 * Loads the shipped templates into a live world and checks that copies of them carry the
 * controllers, tags, colliders and linked objects the game code looks for. The fixture fills the
 * world's template library once per test, and Copy makes an instance by name. The behaviour tests
 * then follow one order: set the table row index if the controller uses one, call OnPlayAndInit,
 * step the world, inspect the result.
 */
#include "ObstacleWorld.h"
#include "gameplay/obstacles/ObstacleController_Bomb.h"
#include "gameplay/obstacles/ObstacleController_Laser.h"
#include "gameplay/obstacles/ObstacleController_Turret.h"
#include "gameplay/player/PlayerDeadEventer.h"
#include "platform/scene/AssetsDir.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/TemplateLibrary.h"

namespace Baltrix::testing {
namespace {

// The shipped obstacle templates, copied as the pool copies them.
class ObstacleTemplatesTest : public ObstacleWorld {
 protected:
  // The base class has already built the world and library_ is bound before this body runs, so the
  // library can be filled here.
  ObstacleTemplatesTest() { library_.LoadDirectory(Engine::FindAssetsDir() / "templates"); }
  Engine::GameObject& Copy(std::string_view name) { return Engine::Instantiate(library_.Get(name)); }

 private:
  Engine::TemplateLibrary& library_ = world().Service<Engine::TemplateLibrary>();
};

TEST_F(ObstacleTemplatesTest, EveryObstacleTemplateCarriesItsControllerAndTag) {
  struct Case {
    const char* name;
    const char* controller;
    const char* tag;
  };
  for (Case c :
       {Case{"Turret_Bullet", "ObstacleController_Turret", "Turret"},
        Case{"Turret_Laser", "ObstacleController_Laser", "Turret"}, Case{"Saw", "ObstacleController_Saw", "Untagged"},
        Case{"Obstacle_Bomb", "ObstacleController_Bomb", "Obstacle_Bomb"},
        Case{"Gold", "ObstacleController_Item", "Gold"}, Case{"DeadWall", "ObstacleController_DeadWall", "Dead_Wall"},
        Case{"EnemyBullet", "BulletController", "Bullet"}}) {
    SCOPED_TRACE(c.name);
    Engine::GameObject& copy = Copy(c.name);
    EXPECT_NE(copy.GetComponentByName(c.controller), nullptr);
    EXPECT_EQ(copy.tag, c.tag);
  }
}

TEST_F(ObstacleTemplatesTest, TheLaserBeamIsAKillVolumeThatTurnsWithTheHead) {
  auto& laser = *Copy("Turret_Laser").GetComponent<ObstacleController_Laser>();
  // A full turn takes 4 seconds, so the 32 frames of 1/32 s further down are 1 second, a quarter
  // of it, and the beam swings from +z to +x.
  laser.Index = AddLaser(4);
  laser.OnPlayAndInit();
  auto* beam = laser.Trf_RotateTarget->gameObject().GetComponentInChildren<PlayerDeadEventer>();
  ASSERT_NE(beam, nullptr);
  EXPECT_FALSE(beam->IsBombMode);
  const auto& volume = *beam->gameObject().GetComponent<Engine::BoxCollider>();
  EXPECT_TRUE(volume.isTrigger);
  const Engine::Vector3 ahead{0, PlayerController::BallRadius, 2};
  const Engine::Vector3 right{2, PlayerController::BallRadius, 0};
  EXPECT_TRUE(volume.bounds().Contains(ahead));
  Steps(32);  // a quarter turn
  EXPECT_FALSE(volume.bounds().Contains(ahead));
  EXPECT_TRUE(volume.bounds().Contains(right));
}

TEST_F(ObstacleTemplatesTest, TheBombsBlastIsABombModeKillVolumeShownOnlyWhileItBlowsUp) {
  auto& bomb = *Copy("Obstacle_Bomb").GetComponent<ObstacleController_Bomb>();
  bomb.OnPlayAndInit();
  ASSERT_TRUE(bomb.ExplosionEffect);
  auto* blast = bomb.ExplosionEffect->gameObject().GetComponent<PlayerDeadEventer>();
  ASSERT_NE(blast, nullptr);
  EXPECT_TRUE(blast->IsBombMode);
  // After initialisation the bomb's body shows and its blast is hidden, so the kill volume is not
  // active from the start.
  EXPECT_FALSE(bomb.ExplosionEffect->gameObject().activeSelf());
  EXPECT_TRUE(bomb.RanderObject->gameObject().activeSelf());
}

TEST_F(ObstacleTemplatesTest, AShippedTurretFiresShippedBullets) {
  // Replaces the hand-made bullet that the base fixture put in the table, so the turret's shot is
  // a copy of the shipped one.
  tables().Template_EnemyBullet = &Copy("EnemyBullet");
  auto& turret = *Copy("Turret_Bullet").GetComponent<ObstacleController_Turret>();
  ASSERT_TRUE(turret.SpawnPoint && turret.RotateTarget && turret.MuzzleEffect && turret.ProgressBar);
  turret.Index = AddTimerTurret(1, {{0, 0}});
  turret.OnPlayAndInit();
  // The turret starts charged, so its zero-delay shot leaves in the first frame despite the 1
  // second delay. The other frames let the bullet fly past z = 1.
  Steps(8);
  ASSERT_EQ(BulletsInUse(), 1);
  const BulletController& bullet = *pool().UsedProjectileList.front();
  EXPECT_TRUE(bullet.MoveSwitch);  // it left its own turret
  EXPECT_TRUE(bullet.TrailEffect->gameObject().activeSelf());
  EXPECT_GT(bullet.transform().position().z, 1);
}

}  // namespace
}  // namespace Baltrix::testing
