/*
 * Damages the ball each time it enters the saw's trigger, and stops the tweens on the saw's own
 * transform when the saw is destroyed.
 */
#include "gameplay/obstacles/ObstacleController_Saw.h"

#include "gameplay/player/PlayerController.h"
#include "gameplay/player/Tags.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tweens.h"

namespace Baltrix {

BALTRIX_REGISTER_COMPONENT(ObstacleController_Saw)

void ObstacleController_Saw::OnTriggerEnter(Engine::Collider& other) {
  if (!other.gameObject().CompareTag(Tags::Player)) return;
  if (auto* ball = PlayerController::Instance()) ball->OnPlayerTakeDamaged();
}

void ObstacleController_Saw::OnDestroy() {
  // Done first, while the transform still exists, so no tween goes on moving it.
  Engine::Tweens::Kill(transform());
  ObstacleController::OnDestroy();
}

}  // namespace Baltrix
