#pragma once
// A lethal wall: all it does to the ball comes from its tag "Dead_Wall"; it only goes back to
// the pool when told.
#include "gameplay/obstacles/ObstacleController.h"

namespace Baltrix {

class ObstacleController_DeadWall : public ObstacleController {
  BALTRIX_COMPONENT_NS(Baltrix, ObstacleController_DeadWall)

 public:
  void OnPlayAndInit() override {}
  void OnObstacleDestroy() override { ReleaseToPool(); }
};

}  // namespace Baltrix
