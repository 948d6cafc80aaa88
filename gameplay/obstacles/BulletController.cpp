/*
 * OnStartMove() and OnDisactive() switch the trail and MoveSwitch together, and Update() moves the
 * bullet only while that switch is on. The trigger handler sorts what was touched by tag: the ball
 * is damaged, a few kinds are passed through, and the rest ends the flight through OnDisactive().
 */
#include "gameplay/obstacles/BulletController.h"

#include "gameplay/player/PlayerController.h"
#include "gameplay/player/Tags.h"
#include "gameplay/pool/PoolManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Methods.h"
#include "platform/physics/Collider.h"
#include "platform/render/TrailRenderer.h"

namespace Baltrix {

BALTRIX_REGISTER_COMPONENT(BulletController)

void BulletController::OnStartMove() {
  ShowTrail(true);
  MoveSwitch = true;
}

void BulletController::OnDisactive() {
  ShowTrail(false);
  // Cleared before the release, so a bullet handed out again stays put until OnStartMove() is
  // called.
  MoveSwitch = false;
  if (auto* pool = PoolManager::Instance())
    pool->ReleaseProjectile(this);
  else
    gameObject().SetActive(false);
}

void BulletController::ShowTrail(bool on) {
  if (!TrailEffect) return;
  TrailEffect->SetEnabled(on);
  TrailEffect->emitting = on;
  TrailEffect->gameObject().SetActive(on);
}

void BulletController::Update() {
  if (!MoveSwitch) return;
  Engine::Transform& self = transform();
  // The forward axis is read anew each frame, so turning the bullet also bends its course. At
  // speed 10, a frame of 0.02 s moves it 0.2 units.
  self.SetPosition(self.position() + self.forward() * MoveSpeed * world().time.deltaTime);
}

void BulletController::OnTriggerEnter(Engine::Collider& other) {
  const Engine::GameObject& hit = other.gameObject();
  if (hit.CompareTag(Tags::Player)) {
    if (auto* ball = PlayerController::Instance()) ball->OnPlayerTakeDamaged();
    return;
  }
  if (hit.CompareTag(Tags::Pause) || hit.CompareTag(Tags::Speed) || hit.CompareTag(Tags::Bullet) ||
      hit.CompareTag(Tags::Gold))
    return;
  const float distance = Engine::Distance(hit.transform().position(), transform().position());
  // The distance runs between the two objects' positions, not their surfaces: a turret 1.5 units
  // away is passed, one at exactly 2 stops the bullet.
  if (hit.CompareTag(Tags::Turret) && distance < OwnTurretDistance) return;
  OnDisactive();
}

void BulletController::Fields(Engine::FieldVisitor& v) {
  BALTRIX_FIELD(v, TrailEffect);
  BALTRIX_FIELD(v, MoveSpeed);
  BALTRIX_FIELD(v, MoveSwitch);
}

void BulletController::Methods(Engine::MethodVisitor& m) {
  Engine::Method(m, "OnStartMove", &BulletController::OnStartMove);
  Engine::Method(m, "OnDisactive", &BulletController::OnDisactive);
}

}  // namespace Baltrix
