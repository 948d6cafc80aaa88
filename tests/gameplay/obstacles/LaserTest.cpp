#include "ObstacleWorld.h"
#include "gameplay/obstacles/ObstacleController_Laser.h"

namespace Baltrix::testing {
namespace {

class LaserTest : public ObstacleWorld {
 protected:
  ObstacleController_Laser& MakeLaser(int index) {
    Engine::GameObject& go = Piece("Turret_Laser", {0, 0, 0}, "Turret").gameObject();
    auto& laser = go.AddComponent<ObstacleController_Laser>();
    laser.Trf_RotateTarget = &Child(go, "Head").transform();
    laser.Index = index;
    return laser;
  }
  static float Yaw(const ObstacleController_Laser& l) { return l.Trf_RotateTarget->localEulerAngles().y; }
};

TEST_F(LaserTest, ALaserTurnsAtAFullTurnPerRotationTimeWithoutEnd) {
  auto& laser = MakeLaser(AddLaser(4));
  laser.Trf_RotateTarget->SetLocalEulerAngles({0, 123, 0});
  laser.OnPlayAndInit();
  EXPECT_NEAR(Yaw(laser), 0, 1e-3);
  Steps(32);
  EXPECT_NEAR(Yaw(laser), 90, 0.01);
  Steps(32 * 4);  // a whole turn more, past the restart
  EXPECT_NEAR(Yaw(laser), 90, 0.01);
  // Started again (taken from the pool), it turns no faster: one turn, not two on top of each other.
  laser.OnPlayAndInit();
  Steps(32);
  EXPECT_NEAR(Yaw(laser), 90, 0.01);
  laser.OnObstacleDestroy();
  const float stopped = Yaw(laser);
  Steps(16);
  EXPECT_EQ(Yaw(laser), stopped);
  EXPECT_FALSE(laser.gameObject().activeSelf());
}

TEST_F(LaserTest, ALaserWithoutATurningTimeStandsStill) {
  auto& laser = MakeLaser(AddLaser(0));
  laser.OnPlayAndInit();
  Steps(8);
  EXPECT_EQ(Yaw(laser), 0);
  EXPECT_THROW(MakeLaser(7).OnPlayAndInit(), std::out_of_range);
}

}  // namespace
}  // namespace Baltrix::testing
