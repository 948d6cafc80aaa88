#pragma once
// A moving track that carries one obstacle (a saw, a bullet turret, a laser turret). The
// obstacle is part of the track's template, a child of the track object, and dies with it;
// the stage builder gives it its Index and starts it.
#include "gameplay/tracks/TrackController.h"

namespace Baltrix {

class ObstacleController;

class TrackController_Obstacle : public TrackController {
  BALTRIX_COMPONENT_NS(Baltrix, TrackController_Obstacle)

 public:
  Engine::Ref<ObstacleController> ObstacleCtrl;

  void Fields(Engine::FieldVisitor& v) override;
};

}  // namespace Baltrix
