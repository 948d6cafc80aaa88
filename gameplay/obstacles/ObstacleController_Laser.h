#pragma once
// A laser turret: its head turns without end, one full turn every ROTATION_TIME seconds toward
// increasing yaw. The beam on the head only shows; the ball is hurt by the kill volume the
// template puts along it. Destroyed, it drops gold like a bullet turret.
#include <memory>

#include "data/tables/GameTables.h"
#include "gameplay/obstacles/ObstacleController.h"
#include "platform/core/Ref.h"

namespace Baltrix {

class ObstacleController_Laser : public ObstacleController {
  BALTRIX_COMPONENT_NS(Baltrix, ObstacleController_Laser)

 public:
  Engine::Ref<Engine::Transform> Trf_RotateTarget;
  std::shared_ptr<Table_Laser_Turret> CurrentData;

  // Throws std::out_of_range when Index names no laser turret row. A ROTATION_TIME that is not
  // above 0 is logged and the head stands still.
  void OnPlayAndInit() override;
  void OnObstacleDestroy() override;

  void Fields(Engine::FieldVisitor& v) override;

 private:
  void StopTurning();
};

}  // namespace Baltrix
