#pragma once
// A bomb: slides away from where the ball touched it and blows up on the next wall, turret or
// breakable wall; the blast's kill volume does the damage.
#include "gameplay/obstacles/ObstacleController.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace Engine {
class ParticleEffect;
class Transform;
}  // namespace Engine

namespace Baltrix {

class ObstacleController_Bomb : public ObstacleController {
 public:
  Engine::Ref<Engine::Transform> RanderObject;
  Engine::Ref<Engine::ParticleEffect> ExplosionEffect;
  bool MoveSwitch = false;
  float MoveSpeed = 10;
  float RotateSpeed = 10000;
  Engine::Vector3 Direction{0, 0, 0};
  float AccumTime = 0;

  // Starts sliding horizontally away from `hitPoint`.
  void OnStartMove(Engine::Vector3 hitPoint);
};

}  // namespace Baltrix
