#pragma once
// A bomb: the ball's hit sends it sliding away from the contact point at MoveSpeed, its model
// tumbling; on the next wall, turret or breakable wall it blows up, showing its blast (which
// carries a bomb-mode kill volume) for 0.2 s before going back to the pool. Starting it again
// stops any slide and any blow-up it still had pending from an earlier stage.
#include "gameplay/obstacles/ObstacleController.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace Engine {
class ParticleEffect;
}

namespace Baltrix {

class ObstacleController_Bomb : public ObstacleController {
  BALTRIX_COMPONENT_NS(Baltrix, ObstacleController_Bomb)

 public:
  static constexpr float BlastSeconds = 0.2f;
  static constexpr float RaiseHeight = 0.7f;

  Engine::Ref<Engine::Transform> RanderObject;
  Engine::Ref<Engine::ParticleEffect> ExplosionEffect;
  bool MoveSwitch = false;
  float MoveSpeed = 10;
  float RotateSpeed = 10000;
  Engine::Vector3 Direction{0, 0, 0};
  float AccumTime = 0;

  void OnPlayAndInit() override;
  void OnObstacleDestroy() override;
  // Slide away from `hitPoint` on the horizontal plane.
  void OnStartMove(Engine::Vector3 hitPoint);

  void Update() override;
  void OnTriggerEnter(Engine::Collider& other) override;
  void Fields(Engine::FieldVisitor& v) override;
  void Methods(Engine::MethodVisitor& m) override;

 private:
  void BlowUp();
  void ShowBlast(bool on);
};

}  // namespace Baltrix
