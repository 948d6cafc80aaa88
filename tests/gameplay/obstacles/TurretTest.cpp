#include "ObstacleWorld.h"
#include "gameplay/obstacles/ObstacleController_Turret.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace Baltrix::testing {
namespace {

// Stands in for the moving track's controller, which the turret knows by name.
class TrackController_Obstacle : public Engine::Component {
  BALTRIX_COMPONENT(TrackController_Obstacle)
};

class TurretTest : public ObstacleWorld {
 protected:
  // A turret at `at` facing +z, its head at the ball's height, the muzzle 0.6 ahead.
  ObstacleController_Turret& MakeTurret(int index, Engine::Vector3 at = {0, 0, 0}) {
    Engine::BoxCollider& body = Piece("Turret_Bullet", at, "Turret");
    Engine::GameObject& go = body.gameObject();
    auto& turret = go.AddComponent<ObstacleController_Turret>();
    Engine::GameObject& head = Child(go, "Head");
    turret.RotateTarget = &head.transform();
    turret.SpawnPoint = &Child(head, "SpawnPoint", {0, 0, 0.6f}).transform();
    turret.MuzzleEffect = &Child(head, "Muzzle").AddComponent<Engine::ParticleEffect>();
    Engine::GameObject& bar = Child(go, "Bar");
    turret.ProgressBar = &bar.AddComponent<Engine::MeshRenderer>();
    turret.Index = index;
    turret.OnPlayAndInit();
    return turret;
  }
  float Bar(ObstacleController_Turret& t) { return t.ProgressBar->material().mainTextureOffset().x; }
};

TEST_F(TurretTest, AFreshTurretFiresItsZeroDelayShotsInItsFirstFrame) {
  auto& turret = MakeTurret(AddTimerTurret(1, {{0.5f, 0}, {0, -30}, {0, 30}}));
  EXPECT_EQ(Bar(turret), ObstacleController_Turret::BarEmpty);
  Steps(1);
  EXPECT_EQ(BulletsInUse(), 2);
  EXPECT_EQ(turret.CreatedBulletCount, 2);
  // The shared pattern was sorted in place, and the bullets leave at the muzzle's heading + Angle.
  EXPECT_EQ(tables().AttackPatternData.AttackPatternList[0].PatternList[2].Delay_Time, 0.5f);
  std::vector<float> yaws;
  for (const auto& b : pool().UsedProjectileList) {
    yaws.push_back(b->transform().eulerAngles().y);
    EXPECT_TRUE(b->MoveSwitch);
  }
  ASSERT_EQ(yaws.size(), 2u);
  EXPECT_NEAR(yaws[0], 330, 1e-3);
  EXPECT_NEAR(yaws[1], 30, 1e-3);
  Steps(15);  // 0.5 s after the charge: the third shot
  EXPECT_EQ(BulletsInUse(), 3);
  EXPECT_EQ(turret.FireAccumTime, 0);
}

TEST_F(TurretTest, ShotsDueTogetherLeaveInOneFrameAndTheChargeStartsAgain) {
  auto& turret = MakeTurret(AddTimerTurret(1, {{0.2f, 0}, {0, 0}, {0.2f, 0}}));
  Steps(1);
  EXPECT_EQ(BulletsInUse(), 1);
  Steps(5);  // 6/32 s = 0.1875 after the charge
  EXPECT_EQ(BulletsInUse(), 1);
  Steps(1);  // 0.21875
  EXPECT_EQ(BulletsInUse(), 3);
  EXPECT_EQ(turret.FireAccumTime, 0);
  EXPECT_EQ(turret.CreatedBulletCount, 0);
  Steps(16);
  EXPECT_NEAR(Bar(turret), 0.1f, 1e-5);  // half charged: halfway from 0.7 to -0.5
  Steps(15);
  EXPECT_EQ(BulletsInUse(), 3);
  Steps(1);  // charged again after a full second
  EXPECT_EQ(BulletsInUse(), 4);
}

TEST_F(TurretTest, AnEmptyPatternChargesOverAndOverWithoutFiring) {
  auto& turret = MakeTurret(AddTimerTurret(0.5f, {}));
  Steps(40);
  EXPECT_EQ(BulletsInUse(), 0);
  EXPECT_LT(turret.FireAccumTime, 0.5f);
}

TEST_F(TurretTest, ATargetingTurretTurnsTowardTheBallThenSnapsOntoIt) {
  struct Case {
    float ballX;
    float yawAfterEighthSecond;
  };
  // ROTATION_TIME 2: 100 degrees a second, right (increasing yaw) toward a ball on the right.
  for (Case c : {Case{3, 12.5f}, Case{-3, 347.5f}}) {
    SCOPED_TRACE(c.ballX);
    ball().transform().SetPosition({c.ballX, PlayerController::BallRadius, 0});
    auto& turret = MakeTurret(AddTimerTurret(100, {}, true, 2), {0, PlayerController::BallRadius, 0});
    Engine::Transform& head = *turret.RotateTarget;
    Steps(4);
    EXPECT_NEAR(head.eulerAngles().y, c.yawAfterEighthSecond, 1e-3);
    EXPECT_LT(c.ballX * turret.RotateDirection.y, 0);  // the cross product's sign tells the side
    // Within 1 unit of the line of fire (past 70.5 degrees) it waits for a second since the start.
    Steps(24);
    const float waiting = head.eulerAngles().y;
    EXPECT_NEAR(std::abs(Engine::WrapDegrees360(waiting + 180) - 180), 71.875f, 1e-3);
    Steps(3);
    EXPECT_EQ(head.eulerAngles().y, waiting);
    Steps(2);  // DelayTime passes 1 second
    EXPECT_NEAR(head.eulerAngles().y, c.ballX > 0 ? 90 : 270, 1e-3);
    EXPECT_NEAR(head.eulerAngles().x, 0, 1e-3);
    EXPECT_EQ(turret.DelayTime, 0);
    EXPECT_EQ(turret.RotateDirection.x, 0);
    world().DestroyImmediate(&turret.gameObject());
  }
}

TEST_F(TurretTest, ADestroyedTurretDropsOneFlyingItemPerWholeStepBelowItsGold) {
  struct Case {
    float gold;
    int items;
  };
  for (Case c : {Case{0, 0}, Case{1.2f, 2}, Case{3, 3}}) {
    SCOPED_TRACE(c.gold);
    game().AcquireGold = 0;
    auto& turret = MakeTurret(AddTimerTurret(1, {}, false, 1, c.gold), {2, 0, 2});
    turret.OnObstacleDestroy();
    turret.OnObstacleDestroy();  // the ball and its explosion in one frame
    EXPECT_EQ(GoldInUse(), c.items);
    EXPECT_EQ(game().AcquireGold, c.items);          // one gold each, counted at once
    EXPECT_FALSE(turret.gameObject().activeSelf());  // back in the pool
    EXPECT_EQ(pool().PooledObstacleDic["Turret_Bullet"].size(), 1u);
    for (const auto& item : pool().UsedObstacleList) {
      if (!item || item->gameObject().name != "Gold") continue;
      const Engine::Vector3 p = item->transform().position();
      EXPECT_LE(std::abs(p.x - 2), 1);
      EXPECT_LE(std::abs(p.z - 2), 1);
      EXPECT_TRUE(static_cast<ObstacleController_Item&>(*item).MoveSwitch);
    }
    Steps(17);  // the items land on the ball and go back to the pool
    EXPECT_EQ(GoldInUse(), 0);
    pool().PooledObstacleDic.clear();
  }
}

TEST_F(TurretTest, ATurretRidingATrackIsGoneForGoodWhenDestroyed) {
  auto& turret = MakeTurret(AddTimerTurret(1, {}));
  Engine::GameObject& track = world().CreateGameObject("Track");
  track.AddComponent<TrackController_Obstacle>();
  turret.transform().SetParent(&track.transform());
  Engine::Ref<ObstacleController_Turret> ref(turret);
  turret.OnObstacleDestroy();
  EXPECT_FALSE(ref);
  EXPECT_TRUE(pool().PooledObstacleDic["Turret_Bullet"].empty());
}

}  // namespace
}  // namespace Baltrix::testing
