#pragma once
// The explosion of the EXPLOSION ball, on a child of the ball: a sphere trigger enabled for 0.2
// seconds of game time from each start, destroying the turrets and breaking the breakable walls
// it touches meanwhile (whether or not a stage is in play).
#include "foundation/singleton/BaseBehaviour.h"
#include "platform/core/Ref.h"

namespace Engine {
class ParticleEffect;
class SphereCollider;
}  // namespace Engine

namespace Baltrix {

class Player_ExplosionEventer : public BaseBehaviour {
  BALTRIX_COMPONENT_NS(Baltrix, Player_ExplosionEventer)

 public:
  static constexpr float Duration = 0.2f;

  Engine::Ref<Engine::ParticleEffect> ExplosionEffect;
  Engine::Ref<Engine::SphereCollider> ExplosionRange;
  float AccumTime = 0;
  bool ExplosionSwitch = false;

  // Starts (or restarts) the explosion.
  void OnStartExplosion();
  void OnEndExplosion();

  void Update() override;
  void OnTriggerEnter(Engine::Collider& other) override;
  void Fields(Engine::FieldVisitor& v) override;
  void Methods(Engine::MethodVisitor& m) override;
};

}  // namespace Baltrix
