#include "gameplay/player/PlayerController.h"

#include "gameplay/player/Player_ExplosionEventer.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Methods.h"
#include "platform/physics/Collider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleEffect.h"

namespace Baltrix {

BALTRIX_REGISTER_COMPONENT(PlayerController)

void PlayerController::Fields(Engine::FieldVisitor& v) {
  Engine::Field(v, "CollisionLayer", CollisionLayer);
  Engine::Field(v, "PathLine", PathLine);
  Engine::Field(v, "BallGroup", BallGroup);
  Engine::Field(v, "PathLineObject", PathLineObject);
  Engine::Field(v, "PauseEffect", PauseEffect);
  Engine::Field(v, "Effect_Booster", Effect_Booster);
  Engine::Field(v, "Effect_Shield", Effect_Shield);
  Engine::Field(v, "Effect_Finish", Effect_Finish);
  Engine::Field(v, "Effect_PowerMode", Effect_PowerMode);
  Engine::Field(v, "ExplosionCtrl", ExplosionCtrl);
  Engine::Field(v, "RotateSpeed", RotateSpeed);
  Engine::Field(v, "MoveSpeed", MoveSpeed);
  Engine::Field(v, "Shop_Position", Shop_Position);
  Engine::Field(v, "PlayerBalls", PlayerBalls);
  Engine::Field(v, "CurrentBallData", CurrentBallData);
  Engine::Field(v, "MoveSwitch", MoveSwitch);
  Engine::Field(v, "Direction", Direction);
  Engine::Field(v, "CurrentCollider", CurrentCollider);
  Engine::Field(v, "ShopOrderIndex", ShopOrderIndex);
  Engine::Field(v, "TriggerCounter", TriggerCounter);
  Engine::Field(v, "RaycastData", RaycastData);
  Engine::Field(v, "PreviousDirection", PreviousDirection);
  Engine::Field(v, "CurrentMapSize_Min", CurrentMapSize_Min);
  Engine::Field(v, "CurrentMapSize_Max", CurrentMapSize_Max);
  Engine::Field(v, "NormalVector", NormalVector);
  Engine::Field(v, "BallPosOnRayHit", BallPosOnRayHit);
  Engine::Field(v, "TimerShieldSwitch", TimerShieldSwitch);
  Engine::Field(v, "SpeedMode", SpeedMode);
  Engine::Field(v, "ShieldCount", ShieldCount);
  Engine::Field(v, "TimerShieldAccum", TimerShieldAccum);
  Engine::Field(v, "RevivePowerMode", RevivePowerMode);
  Engine::Field(v, "PowerModeAccumTime", PowerModeAccumTime);
}

void PlayerController::Methods(Engine::MethodVisitor& m) {
  Engine::Method(m, "OnPlayerSetting", &PlayerController::OnPlayerSetting);
  Engine::Method(m, "OnPlayerHide", &PlayerController::OnPlayerHide);
  Engine::Method(m, "OnStartMove", &PlayerController::OnStartMove);
  Engine::Method(m, "OnStopMove", &PlayerController::OnStopMove);
  Engine::Method(m, "OnPlayerTakeDamaged", &PlayerController::OnPlayerTakeDamaged);
  Engine::Method(m, "OnPlayerRevive", &PlayerController::OnPlayerRevive);
}

}  // namespace Baltrix
