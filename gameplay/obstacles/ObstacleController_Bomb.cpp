/*
 * A bomb goes through rest, slide, blast and release. OnStartMove() sets the course and the switch
 * that Update() obeys; a trigger contact leads to BlowUp(), which ends the slide, swaps the model
 * for the blast and schedules OnObstacleDestroy() to hide the blast and release the bomb. The same
 * object is used again later, so OnPlayAndInit() has to undo what any of these phases left behind.
 */
#include "gameplay/obstacles/ObstacleController_Bomb.h"

#include "gameplay/player/PlayerController.h"
#include "gameplay/player/Tags.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/DelayedCalls.h"
#include "platform/core/Fields.h"
#include "platform/core/Methods.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleEffect.h"

namespace Baltrix {

BALTRIX_REGISTER_COMPONENT(ObstacleController_Bomb)

namespace {
// The pending call is both scheduled and looked up under this name, so the two uses must match.
constexpr const char* kDestroyCall = "OnObstacleDestroy";
}

void ObstacleController_Bomb::OnPlayAndInit() {
  // A bomb cleared away mid-slide or mid-blast must not slide on, nor vanish 0.2 s into its new stage.
  MoveSwitch = false;
  Engine::CancelInvoke(*this);
  // The last blow-up hid the model.
  if (RanderObject) RanderObject->gameObject().SetActive(true);
  ShowBlast(false);
  // The height is added to the current position, so the bomb must be placed afresh before each
  // start: from y 0 it rests at 0.7, but a second call without placing it would give 1.4.
  transform().SetLocalPosition(transform().localPosition() + Engine::Vector3(0, RaiseHeight, 0));
}

void ObstacleController_Bomb::OnStartMove(Engine::Vector3 hitPoint) {
  const Engine::Vector3 position = transform().position();
  // Leaving out y keeps the slide level whatever the height of the hit. A bomb at (3, 0.7, 4) hit
  // at (0, 0.2, 0) gives (3, 0, 4), of length 5, and so the direction (0.6, 0, 0.8).
  Direction = Engine::Normalized({position.x - hitPoint.x, 0, position.z - hitPoint.z});
  MoveSwitch = true;
}

void ObstacleController_Bomb::Update() {
  if (!MoveSwitch) return;
  const float dt = world().time.deltaTime;
  Engine::Transform& self = transform();
  self.SetPosition(self.position() + Direction * MoveSpeed * dt);
  // About the model's own x axis: a tumble that reading Euler angles back could not give past 90°.
  if (RanderObject) RanderObject->Rotate({RotateSpeed * dt, 0, 0}, Engine::Space::Self);
}

void ObstacleController_Bomb::OnTriggerEnter(Engine::Collider& other) {
  const Engine::GameObject& hit = other.gameObject();
  // Asked first, so the ball never sets the bomb off, whatever its layer.
  if (hit.CompareTag(Tags::Player)) return;
  if (hit.layer == PlayerController::WallLayer || hit.CompareTag(Tags::Turret) || hit.CompareTag(Tags::BreakWall))
    BlowUp();
}

void ObstacleController_Bomb::BlowUp() {
  MoveSwitch = false;
  if (RanderObject) RanderObject->gameObject().SetActive(false);
  // The effect's object is hidden until now, so it is switched on before Play().
  ShowBlast(true);
  if (ExplosionEffect) ExplosionEffect->Play();
  // A second contact during the blast asks for the same release; one pending call serves both.
  if (!world().delayedCalls().IsInvoking(*this, kDestroyCall))
    Engine::Invoke(
        *this, kDestroyCall, [this] { OnObstacleDestroy(); }, BlastSeconds);
}

void ObstacleController_Bomb::OnObstacleDestroy() {
  ShowBlast(false);
  ReleaseToPool();
}

void ObstacleController_Bomb::ShowBlast(bool on) {
  // Switching the whole object, not just the particles, also turns the kill volume it carries on
  // and off.
  if (ExplosionEffect) ExplosionEffect->gameObject().SetActive(on);
}

void ObstacleController_Bomb::Fields(Engine::FieldVisitor& v) {
  ObstacleController::Fields(v);
  BALTRIX_FIELD(v, RanderObject);
  BALTRIX_FIELD(v, ExplosionEffect);
  BALTRIX_FIELD(v, MoveSwitch);
  BALTRIX_FIELD(v, MoveSpeed);
  BALTRIX_FIELD(v, RotateSpeed);
  BALTRIX_FIELD(v, Direction);
  BALTRIX_FIELD(v, AccumTime);
}

void ObstacleController_Bomb::Methods(Engine::MethodVisitor& m) {
  ObstacleController::Methods(m);
  Engine::Method(m, "OnStartMove", &ObstacleController_Bomb::OnStartMove);
}

}  // namespace Baltrix
