#pragma once
// The ball: waits on the start point until a release launches it, then runs straight at a constant
// speed on the x-z plane, bounces off walls (layer 6) using the contact predicted by a sphere cast
// when the course was set, and dispatches every other contact by the other collider's tag.
// One per scene; the game manager, the aiming control and the hazards reach it through Instance().
#include "data/tables/BallType.h"
#include "data/tables/GameTables.h"
#include "foundation/singleton/MonoSingleton.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/RaycastHit.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
class Collider;
class GameObject;
class LineRenderer;
class ParticleEffect;
class Transform;
}  // namespace Engine

namespace Baltrix {

class Player_ExplosionEventer;

class PlayerController : public MonoSingleton<PlayerController> {
  BALTRIX_COMPONENT_NS(Baltrix, PlayerController)

 public:
  // Walls carry this layer; everything else is told apart by its tag.
  static constexpr int WallLayer = 6;
  // The ball's centre height and the radius of the prediction cast.
  static constexpr float BallRadius = 0.65f;
  // Seconds of movement the power mode lasts after a revive (and after the first launch).
  static constexpr float PowerModeDuration = 2.0f;
  static constexpr float BounceVolume = 0.85f;
  static constexpr long BounceVibrationMs = 20;
  // Two wall pieces further apart than this on both axes meet at a corner.
  static constexpr float CornerSeparation = 0.4f;
  // Lethal walls one prediction looks past, and how far into each the next cast starts.
  static constexpr int MaxLethalWallsLookedPast = 8;
  static constexpr float LethalWallStepIn = 1e-3f;

  std::int32_t CollisionLayer = 0;
  Engine::Ref<Engine::LineRenderer> PathLine;
  Engine::Ref<Engine::Transform> BallGroup;
  Engine::Ref<Engine::GameObject> PathLineObject;
  Engine::Ref<Engine::GameObject> PauseEffect;
  Engine::Ref<Engine::GameObject> Effect_Booster;
  Engine::Ref<Engine::ParticleEffect> Effect_Shield;
  Engine::Ref<Engine::ParticleEffect> Effect_Finish;
  Engine::Ref<Engine::ParticleEffect> Effect_PowerMode;
  Engine::Ref<Player_ExplosionEventer> ExplosionCtrl;
  float RotateSpeed = 0;
  float MoveSpeed = 0;
  Engine::Vector3 Shop_Position{0, 0, 0};
  std::vector<Engine::Ref<Engine::GameObject>> PlayerBalls;
  std::shared_ptr<Table_Ball> CurrentBallData;
  bool MoveSwitch = false;
  Engine::Vector3 Direction{0, 0, 0};
  Engine::Ref<Engine::Collider> CurrentCollider;
  std::int32_t ShopOrderIndex = 0;
  std::int32_t TriggerCounter = 0;
  Engine::RaycastHit RaycastData;
  Engine::Vector3 PreviousDirection{0, 0, 0};
  Engine::Vector2 CurrentMapSize_Min{0, 0};
  Engine::Vector2 CurrentMapSize_Max{0, 0};
  Engine::Vector3 NormalVector{0, 0, 0};
  Engine::Vector3 BallPosOnRayHit{0, 0, 0};
  bool TimerShieldSwitch = false;
  bool SpeedMode = false;
  std::int32_t ShieldCount = 0;
  float TimerShieldAccum = 0;
  bool RevivePowerMode = false;
  float PowerModeAccumTime = 0;

  // Ready for a new attempt with the ball record whose INDEX is `tableIndex` (throws
  // std::out_of_range for an unknown one); the ball must already stand where it starts.
  void OnPlayerSetting(std::int32_t tableIndex);
  // Hides the aiming line and the effects; with false also the ball models.
  void OnPlayerHide(bool withoutPlayer);
  // Launches (or re-launches) the ball; ignored while it is inside a wall volume.
  void OnStartMove(Engine::Vector3 direction);
  void OnStopMove();
  // Bounce off a solid obstacle (turret, breakable wall, bomb), by the side of its bounds.
  void OnReflectCheck(Engine::Collider& other);
  // Bounce off a wall, onto the contact predicted when the course was set.
  void OnReflectWall(Engine::Collider& other);
  // One hit on the ball: absorbed by a protection or a shield, else the ball dies.
  void OnPlayerTakeDamaged();
  // Back into play where it died, protected, with the power mode armed.
  void OnPlayerRevive();

  // The shop's operations on the ball; defined with the shop screen.
  void OnPlayerShopSetting();
  void Shop_NextBall(bool isLeft);
  std::int32_t GetShopBallUseInfo();
  void OnPurchaseCurrentBall(std::int32_t value);
  std::int32_t GetShopTemplateOrder();

  // The record's ability and its parameter; DEFAULT and 0 before any set-up.
  BallType CurrentBallType() const;
  float BallValue() const;
  // The model of the ball in play, when PlayerBalls has one at its TEMPLATE_INDEX.
  Engine::GameObject* BallModel() const;

  void Update() override;
  void OnTriggerEnter(Engine::Collider& other) override;
  void OnTriggerExit(Engine::Collider& other) override;
  void Fields(Engine::FieldVisitor& v) override;
  void Methods(Engine::MethodVisitor& m) override;

 private:
  void FaceTheCourse();
  void PredictNextWallContact();
  void BounceFeedback(const Engine::Collider& other);
  void OrientBooster();
  void AfterBounce(const Engine::Collider& other);
  void DispatchByTag(Engine::Collider& other);
  void OnWallContact(Engine::Collider& other);
  void SnapTo(const Engine::Transform& piece);
  void StartExplosion();
  void PlayPooledEffectAtBall(const Engine::Ref<Engine::GameObject>& effect);
  void HideAndStopShield();
  void ShowAndRestartShield();
  void StepTimedShield(float dt);
  void StepPowerMode(float dt);
};

}  // namespace Baltrix
