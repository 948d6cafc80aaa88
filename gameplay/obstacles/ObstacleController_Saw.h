#pragma once
// A saw riding a moving track: the ball touching it takes a hit. Destroying its object stops
// every tween on it.
#include "gameplay/obstacles/ObstacleController.h"

namespace Baltrix {

class ObstacleController_Saw : public ObstacleController {
  BALTRIX_COMPONENT_NS(Baltrix, ObstacleController_Saw)

 public:
  void OnPlayAndInit() override {}
  void OnObstacleDestroy() override { ReleaseToPool(); }

  void OnTriggerEnter(Engine::Collider& other) override;
  void OnDestroy() override;
};

}  // namespace Baltrix
