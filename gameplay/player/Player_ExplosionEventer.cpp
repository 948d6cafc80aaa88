/*
 * Runs the explosion as a short time window: starting it enables the sphere trigger and zeroes the
 * clock, Update counts game time, and the end disables the trigger again. Contacts are handled in
 * between, with ExplosionSwitch telling Update whether a window is open.
 */
#include "gameplay/player/Player_ExplosionEventer.h"

#include "gameplay/player/ObstacleContacts.h"
#include "gameplay/player/Tags.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Methods.h"
#include "platform/core/World.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ParticleEffect.h"

namespace Baltrix {

BALTRIX_REGISTER_COMPONENT(Player_ExplosionEventer)

void Player_ExplosionEventer::OnStartExplosion() {
  // A start during a running explosion gives it the full Duration again.
  AccumTime = 0;
  if (ExplosionEffect) {
    ExplosionEffect->Stop();
    ExplosionEffect->Play();
  }
  if (ExplosionRange) ExplosionRange->SetEnabled(true);
  ExplosionSwitch = true;
}

void Player_ExplosionEventer::OnEndExplosion() {
  if (ExplosionRange) ExplosionRange->SetEnabled(false);
  if (ExplosionEffect) ExplosionEffect->Stop(true);
  ExplosionSwitch = false;
}

void Player_ExplosionEventer::Update() {
  if (!ExplosionSwitch) return;
  // The check follows the addition, so the range stays on until the first frame at or past
  // Duration: with 0.08-second frames the sum goes 0.08, 0.16, 0.24 and the third one ends it.
  AccumTime += world().time.deltaTime;
  if (AccumTime >= Duration) OnEndExplosion();
}

void Player_ExplosionEventer::OnTriggerEnter(Engine::Collider& other) {
  // A contact reported while the range is off destroys nothing.
  if (!ExplosionRange || !ExplosionRange->enabled()) return;
  if (other.gameObject().CompareTag(Tags::Turret))
    DestroyTurret(other);
  else if (other.gameObject().CompareTag(Tags::BreakWall))
    BreakWall(other);
}

void Player_ExplosionEventer::Fields(Engine::FieldVisitor& v) {
  BALTRIX_FIELD(v, ExplosionEffect);
  BALTRIX_FIELD(v, ExplosionRange);
  BALTRIX_FIELD(v, AccumTime);
  BALTRIX_FIELD(v, ExplosionSwitch);
}

void Player_ExplosionEventer::Methods(Engine::MethodVisitor& m) {
  Engine::Method(m, "OnStartExplosion", &Player_ExplosionEventer::OnStartExplosion);
  Engine::Method(m, "OnEndExplosion", &Player_ExplosionEventer::OnEndExplosion);
}

}  // namespace Baltrix
