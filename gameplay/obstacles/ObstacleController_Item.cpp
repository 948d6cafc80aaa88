/*
 * An item rests until one of the two acquire methods starts its flight through StartFlight(),
 * which adds the gold at once, so the flight itself is only for show. Update() then steers the
 * item from its stored start towards the ball's current position, and on arrival plays the effect
 * and sound and releases the item. OnPlayAndInit() brings a used item back to rest.
 */
#include "gameplay/obstacles/ObstacleController_Item.h"

#include <algorithm>
#include <cmath>

#include "data/tables/BallType.h"
#include "flow/GameManager.h"
#include "gameplay/obstacles/TableRow.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/pool/PoolManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Methods.h"
#include "platform/physics/SphereCollider.h"

namespace Baltrix {

BALTRIX_REGISTER_COMPONENT(ObstacleController_Item)

namespace {

// a / b clamped to [0, 1]; a flight of no length is over at once.
float Progress(float a, float b) { return b > 0 ? std::clamp(a / b, 0.0f, 1.0f) : 1.0f; }

}  // namespace

void ObstacleController_Item::OnPlayAndInit() {
  MoveSwitch = false;
  transform().SetLocalPosition(transform().localPosition() + Engine::Vector3(0, RaiseHeight, 0));
  AccumTime = 0;
  if (!GoldCollider) return;
  // With a GOLD ball, VALUE acts as the pick-up diameter: a VALUE of 3 gives a radius of 1.5. The
  // radius is set at every start, so a reused item does not keep the one from an earlier ball.
  float radius = DefaultRadius;
  if (auto* ball = PlayerController::Instance();
      ball && ball->CurrentBallData && ball->CurrentBallData->BALLTYPE == static_cast<int>(BallType::GOLD))
    radius = ball->CurrentBallData->VALUE * 0.5f;
  GoldCollider->radius = radius;
  // The last flight switched the collider off.
  GoldCollider->SetEnabled(true);
}

void ObstacleController_Item::PlayerAcquireGold() { StartFlight(Tables().Config_Property.GOLD_ITEM_VALUE); }

void ObstacleController_Item::TurretDistroyAcquireGold() { StartFlight(1); }

void ObstacleController_Item::StartFlight(std::int32_t gold) {
  AccumTime = 0;
  MoveStartPos = transform().position();
  // With the collider off, the ball meeting the item in flight cannot pick it up a second time.
  if (GoldCollider) GoldCollider->SetEnabled(false);
  MoveSwitch = true;
  if (auto* game = GameManager::Instance()) game->AcquireGold += gold;
}

void ObstacleController_Item::Update() {
  if (!MoveSwitch) return;
  AccumTime += world().time.deltaTime;
  auto* ball = PlayerController::Instance();
  // If the ball is gone, the item rises and comes back down to where it started.
  const Engine::Vector3 b = ball ? ball->transform().position() : MoveStartPos;
  const float h = MoveTime * 0.5f;

  const float t = Progress(AccumTime, MoveTime);
  TempVector.x = std::lerp(MoveStartPos.x, b.x, t);
  TempVector.z = std::lerp(MoveStartPos.z, b.z, t);
  // Height runs in two halves while x and z run evenly over the whole flight. With MoveTime 0.5, a
  // start at y 1 and the ball at y 0.5, the item is at y 3 after 0.125 s, at 5 after 0.25 s and at
  // 2.75 after 0.375 s.
  TempVector.y = AccumTime <= h ? std::lerp(MoveStartPos.y, PeakHeight, Progress(AccumTime, h))
                                : std::lerp(PeakHeight, b.y, Progress(AccumTime - h, h));
  transform().SetPosition(TempVector);

  // Tested after the move: progress is clamped to 1, so even a long last frame ends exactly on the
  // target, and the effect appears there.
  if (AccumTime < MoveTime) return;
  MoveSwitch = false;
  if (auto* pool = PoolManager::Instance()) pool->PlayPooledEffect(Tables().Template_GoldExplosion.get(), TempVector);
  PlaySound(SoundType::GET_GOLD, 0.5f);
  OnObstacleDestroy();
}

void ObstacleController_Item::Fields(Engine::FieldVisitor& v) {
  ObstacleController::Fields(v);
  BALTRIX_FIELD(v, MoveSwitch);
  BALTRIX_FIELD(v, GoldCollider);
  BALTRIX_FIELD(v, AccumTime);
  BALTRIX_FIELD(v, MoveTime);
  BALTRIX_FIELD(v, MoveStartPos);
  BALTRIX_FIELD(v, TempVector);
}

void ObstacleController_Item::Methods(Engine::MethodVisitor& m) {
  ObstacleController::Methods(m);
  Engine::Method(m, "PlayerAcquireGold", &ObstacleController_Item::PlayerAcquireGold);
  Engine::Method(m, "TurretDistroyAcquireGold", &ObstacleController_Item::TurretDistroyAcquireGold);
}

}  // namespace Baltrix
