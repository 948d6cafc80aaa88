/*
 * Runs a turret on one clock: FireAccumTime first fills the charge and then, past DELAY_TIME,
 * times the shots of the volley. OnPlayAndInit binds the table row and its pattern and sets
 * PlaySwitch last; Update then advances the clock, turns the head, sets the bar and hands due
 * shots to Fire. Fire raises CreatedBulletCount, and Update resumes from that count on the next
 * frame.
 */
#include "gameplay/obstacles/ObstacleController_Turret.h"

#include <algorithm>
#include <cmath>

#include "gameplay/obstacles/BulletController.h"
#include "gameplay/obstacles/TableRow.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/pool/PoolManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"

namespace Baltrix {

BALTRIX_REGISTER_COMPONENT(ObstacleController_Turret)

void ObstacleController_Turret::OnPlayAndInit() {
  TableManager& tables = Tables();
  CurrentData = RowByNumber(*tables.Timer_TurretList, Index, "timer turret");
  AP_Data = &RowByNumber(tables.AttackPatternData.AttackPatternList, CurrentData->ATTACK_PATTERN, "attack pattern");
  // Update stops at the first shot not yet due, so the list must ascend by delay; the stable sort
  // keeps shots of equal delay in their listed order.
  std::stable_sort(AP_Data->PatternList.begin(), AP_Data->PatternList.end(),
                   [](const AttackPatternSet& a, const AttackPatternSet& b) { return a.Delay_Time < b.Delay_Time; });
  CreatedBulletCount = 0;
  // Starts fully charged, so the first volley begins on the first Update instead of after a whole
  // DELAY_TIME.
  FireAccumTime = CurrentData->DELAY_TIME;
  SetBar(BarEmpty);
  PlaySwitch = true;
}

void ObstacleController_Turret::Update() {
  if (!PlaySwitch || !CurrentData || !AP_Data) return;
  const float dt = world().time.deltaTime;
  FireAccumTime += dt;
  if (CurrentData->IS_TARGETTING) Aim(dt);

  const float delay = CurrentData->DELAY_TIME;
  const float charge = delay > 0 ? std::clamp(FireAccumTime / delay, 0.0f, 1.0f) : 1.0f;
  SetBar(std::lerp(BarEmpty, BarFull, charge));
  if (FireAccumTime < delay) return;

  const auto& shots = AP_Data->PatternList;
  // With DELAY_TIME 2 and shots at 0 and 0.5, bullets go at 2.0 and 2.5 and the next charge starts
  // at 2.5; an empty pattern just recharges.
  for (std::size_t i = static_cast<std::size_t>(CreatedBulletCount); i < shots.size(); ++i) {
    if (FireAccumTime - delay < shots[i].Delay_Time) break;
    Fire(shots[i]);
  }
  if (static_cast<std::size_t>(CreatedBulletCount) >= shots.size()) {
    FireAccumTime = 0;
    CreatedBulletCount = 0;
  }
}

void ObstacleController_Turret::Aim(float dt) {
  DelayTime += dt;
  auto* ball = PlayerController::Instance();
  if (!ball || !RotateTarget) return;
  Engine::Transform& head = *RotateTarget;
  const Engine::Vector3 target = ball->transform().position();
  // For a level head, c.y is the ball's sideways distance from its line of sight, negative to the
  // right: looking along +z at a ball 3 towards +x gives -3, so the yaw grows. Within one unit
  // either way the head waits for the snap.
  const Engine::Vector3 c = Engine::Cross(target - head.position(), head.forward());
  RotateDirection = c;
  const float turn = CurrentData->ROTATION_TIME * dt * 50;
  Engine::Vector3 euler = head.eulerAngles();
  if (c.y > 1) {
    head.SetEulerAngles({euler.x, euler.y - turn, euler.z});
  } else if (c.y < -1) {
    head.SetEulerAngles({euler.x, euler.y + turn, euler.z});
  } else if (DelayTime > 1) {
    head.LookAt(target);
    // Keeping only the yaw levels the head again after LookAt may have tilted it.
    const float yaw = head.eulerAngles().y;
    head.SetEulerAngles({0, yaw, 0});
    RotateDirection = {0, yaw, 0};
    DelayTime = 0;
  }
}

void ObstacleController_Turret::SetBar(float offset) {
  if (ProgressBar) ProgressBar->material().SetTextureOffset(Engine::Material::MainTex, {offset, 0});
}

void ObstacleController_Turret::Fire(const AttackPatternSet& shot) {
  auto* pool = PoolManager::Instance();
  auto* tables = TableManager::Instance();
  if (pool && tables && SpawnPoint) {
    if (BulletController* bullet =
            pool->GetPooledProjectile(tables->Template_EnemyBullet.get(), SpawnPoint->position())) {
      bullet->transform().SetEulerAngles(SpawnPoint->eulerAngles() + Engine::Vector3(0, shot.Angle, 0));
      bullet->OnStartMove();
    }
  }
  if (MuzzleEffect) {
    MuzzleEffect->Stop();
    MuzzleEffect->Play();
  }
  // Counted even when no bullet came out, or Update would retry the same shot every frame and the
  // volley would not end.
  CreatedBulletCount += 1;
  PlaySound(SoundType::TURRET_FIRE, 0.2f);
}

void ObstacleController_Turret::OnObstacleDestroy() { BlowUpAsTurret(CurrentData ? CurrentData->GOLD : 0); }

void ObstacleController_Turret::Fields(Engine::FieldVisitor& v) {
  ObstacleController::Fields(v);
  BALTRIX_FIELD(v, RotateTarget);
  BALTRIX_FIELD(v, SpawnPoint);
  BALTRIX_FIELD(v, MuzzleEffect);
  BALTRIX_FIELD(v, ProgressBar);
  BALTRIX_FIELD(v, CurrentData);
  BALTRIX_FIELD(v, AP_Data);
  BALTRIX_FIELD(v, PlaySwitch);
  BALTRIX_FIELD(v, FireAccumTime);
  BALTRIX_FIELD(v, CreatedBulletCount);
  BALTRIX_FIELD(v, RotateDirection);
  BALTRIX_FIELD(v, DelayTime);
}

}  // namespace Baltrix
