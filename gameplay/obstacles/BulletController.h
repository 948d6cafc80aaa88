#pragma once
// A turret's bullet, handed out and taken back by the bullet pool: flies along its own forward
// axis from OnStartMove() until something stops it. It hurts the ball and flies on, passes pause
// panels, speed platforms, gold and other bullets and its own turret (within 2 units), and goes
// back to the pool on anything else.
#include "foundation/singleton/BaseBehaviour.h"
#include "platform/core/Ref.h"

namespace Engine {
class TrailRenderer;
}

namespace Baltrix {

class BulletController : public BaseBehaviour {
  BALTRIX_COMPONENT_NS(Baltrix, BulletController)

 public:
  // A turret closer than this is the one the bullet is leaving.
  static constexpr float OwnTurretDistance = 2.0f;

  Engine::Ref<Engine::TrailRenderer> TrailEffect;
  float MoveSpeed = 10;
  bool MoveSwitch = false;

  void OnStartMove();
  void OnDisactive();

  void Update() override;
  void OnTriggerEnter(Engine::Collider& other) override;
  void Fields(Engine::FieldVisitor& v) override;
  void Methods(Engine::MethodVisitor& m) override;

 private:
  void ShowTrail(bool on);
};

}  // namespace Baltrix
