#pragma once
// Keeps the copies of bullets, obstacles and short effects that are not in use, hidden, in one
// first-in first-out queue per template name, and hands them out again instead of making new
// ones. New copies are named exactly like their template and live under the pool's own object,
// so they survive the rebuilding of a stage. The pool neither resets nor starts what it hands
// out. Releasing an object that is already in its queue is ignored, so no copy is handed out
// twice. Effects go back by themselves 2 seconds of game time after they start.
#include "foundation/singleton/MonoSingleton.h"
#include "gameplay/obstacles/BulletController.h"
#include "gameplay/obstacles/ObstacleController.h"
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"
#include "platform/render/ParticleEffect.h"

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

namespace Baltrix {

class PoolManager : public MonoSingleton<PoolManager> {
  BALTRIX_COMPONENT_NS(Baltrix, PoolManager)

 public:
  template <class T>
  using Queues = std::unordered_map<std::string, std::deque<Engine::Ref<T>>>;

  // Shared by every effect release routine.
  Engine::WaitForSeconds WaitForExposion{2.0f};
  Queues<BulletController> PooledProjectileDict;
  std::vector<Engine::Ref<BulletController>> UsedProjectileList;
  Queues<ObstacleController> PooledObstacleDic;
  std::vector<Engine::Ref<ObstacleController>> UsedObstacleList;
  Queues<Engine::ParticleEffect> PooledEffectDic;
  std::vector<Engine::Ref<Engine::ParticleEffect>> UsedEffectList;

  // A missing template returns nullptr and does nothing.
  BulletController* GetPooledProjectile(const Engine::GameObject* res, Engine::Vector3 pos);
  ObstacleController* GetPooledObstacle(const Engine::GameObject* res, Engine::Vector3 pos);
  // Like the others, but the effect stays hidden until it is played.
  Engine::ParticleEffect* GetPooledEffect(const Engine::GameObject* res, Engine::Vector3 pos);

  void PlayPooledEffect(const Engine::GameObject* res, Engine::Vector3 pos);
  // A new copy stays where it was made; with `parent` the effect, new or reused, goes under it.
  void PlayPooledEffect(const Engine::GameObject* res, Engine::Vector3 pos, Engine::Transform* parent);
  // World Euler angles `angle`.
  void PlayPooledEffect(const Engine::GameObject* res, Engine::Vector3 pos, Engine::Vector3 angle);

  void ReleaseProjectile(BulletController* script);
  void ReleaseObstacle(ObstacleController* script);
  void ReleaseEffect(Engine::ParticleEffect* effect);
  // Waits WaitForExposion, then releases the effect.
  Engine::Routine ReleaseEffectUnit(Engine::Ref<Engine::ParticleEffect> unit);
  void ReleaseAllPooledObject();

  void OnDestroy() override;
  void Fields(Engine::FieldVisitor& v) override;
  void Methods(Engine::MethodVisitor& m) override;

 private:
  enum class EffectPlacement { UnderPool, AsMade };
  Engine::ParticleEffect* TakeEffect(const Engine::GameObject& res, Engine::Vector3 pos, EffectPlacement placement);
  void StartRelease(Engine::ParticleEffect& effect);
  void CancelRelease(const Engine::ParticleEffect& effect);

  // The pending release routine of each effect in use, by the effect's instance number.
  std::unordered_map<int, Engine::RoutineHandle> releaseRoutines_;
};

}  // namespace Baltrix
