/*
 * Registers the obstacle-carrying track as a component and adds its obstacle reference to the
 * fields the base track lists.
 */
#include "gameplay/tracks/TrackController_Obstacle.h"

#include "gameplay/obstacles/ObstacleController.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"

namespace Baltrix {

BALTRIX_REGISTER_COMPONENT(TrackController_Obstacle)

void TrackController_Obstacle::Fields(Engine::FieldVisitor& v) {
  TrackController::Fields(v);
  BALTRIX_FIELD(v, ObstacleCtrl);
}

}  // namespace Baltrix
