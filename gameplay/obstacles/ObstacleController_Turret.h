#pragma once
// A bullet turret: charges for DELAY_TIME seconds (its bar's texture offset runs 0.7 -> -0.5), then
// fires the shots of its attack pattern as each one's delay comes due, and charges again. A
// targeting turret turns its head toward the ball and snaps onto it at most once a second.
// Destroyed, it drops gold and goes back to the pool (or for good when it rides a track).
#include <memory>

#include "data/patterns/AttackPattern.h"
#include "data/tables/GameTables.h"
#include "gameplay/obstacles/ObstacleController.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace Engine {
class MeshRenderer;
class ParticleEffect;
}  // namespace Engine

namespace Baltrix {

class ObstacleController_Turret : public ObstacleController {
  BALTRIX_COMPONENT_NS(Baltrix, ObstacleController_Turret)

 public:
  // Charge bar texture offsets, empty to full.
  static constexpr float BarEmpty = 0.7f;
  static constexpr float BarFull = -0.5f;

  Engine::Ref<Engine::Transform> RotateTarget;
  Engine::Ref<Engine::Transform> SpawnPoint;
  Engine::Ref<Engine::ParticleEffect> MuzzleEffect;
  Engine::Ref<Engine::MeshRenderer> ProgressBar;
  std::shared_ptr<Table_Timer_Turret> CurrentData;
  // The pattern of TableManager's asset itself, not a copy: starting a turret sorts it in place.
  AttackPattern* AP_Data = nullptr;
  bool PlaySwitch = false;
  float FireAccumTime = 0;
  std::int32_t CreatedBulletCount = 0;
  Engine::Vector3 RotateDirection{0, 0, 0};
  float DelayTime = 0;

  // Throws std::out_of_range when Index or the record's ATTACK_PATTERN names no row.
  void OnPlayAndInit() override;
  void OnObstacleDestroy() override;

  void Update() override;
  void Fields(Engine::FieldVisitor& v) override;

 private:
  void Aim(float dt);
  void SetBar(float offset);
  void Fire(const AttackPatternSet& shot);
};

}  // namespace Baltrix
