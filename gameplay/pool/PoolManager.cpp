#include "gameplay/pool/PoolManager.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/scene/Instantiate.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace Baltrix {

BALTRIX_REGISTER_COMPONENT(PoolManager)

namespace {

// From the back: releasing them all goes from the last one, and an object is in the list once.
template <class T>
void Forget(std::vector<Engine::Ref<T>>& used, const T* object) {
  auto it = std::find_if(used.rbegin(), used.rend(), [&](const Engine::Ref<T>& r) { return r.get() == object; });
  if (it != used.rend()) used.erase(std::next(it).base());
}

template <class T>
bool Queued(const std::deque<Engine::Ref<T>>& queue, const T* object) {
  return std::any_of(queue.begin(), queue.end(), [&](const Engine::Ref<T>& r) { return r.get() == object; });
}

// The first live object of the template's queue; copies destroyed while free drop out.
template <class T>
T* TakeQueued(PoolManager::Queues<T>& queues, const std::string& name) {
  auto it = queues.find(name);
  if (it == queues.end()) return nullptr;
  while (!it->second.empty()) {
    T* object = it->second.front().get();
    it->second.pop_front();
    if (object) return object;
  }
  return nullptr;
}

// A new copy of `res` named like it, under `parent` when there is one; nullptr (logged) when the
// template carries no component of the pooled kind.
template <class T>
T* MakeCopy(const Engine::GameObject& res, Engine::Transform* parent) {
  Engine::GameObject& copy = Engine::Instantiate(res, parent);
  copy.name = res.name;
  T* component = copy.template GetComponent<T>();
  if (!component) {
    Engine::Debug::LogError("PoolManager: template \"" + res.name + "\" has no pooled component");
    copy.world().DestroyImmediate(&copy);
  }
  return component;
}

// Taking an object: the first of its template's queue, or a new copy under the pool.
template <class T>
T* Take(PoolManager& pool, PoolManager::Queues<T>& queues, std::vector<Engine::Ref<T>>& used,
        const Engine::GameObject* res, Engine::Vector3 pos, bool show) {
  if (!res) return nullptr;
  T* object = TakeQueued(queues, res->name);
  if (!object) object = MakeCopy<T>(*res, &pool.transform());
  if (!object) return nullptr;
  object->transform().SetPosition(pos);
  if (show) object->gameObject().SetActive(true);
  used.emplace_back(object);
  return object;
}

// Releasing a bullet or an obstacle: its tweens stop, it hides and goes back to the queue of its
// current name. A second release of an object already queued is ignored.
template <class T>
void Release(PoolManager::Queues<T>& queues, std::vector<Engine::Ref<T>>& used, T* object) {
  if (!Engine::IsLive(object)) return;
  Engine::Tweens::Kill(object->transform());
  object->gameObject().SetActive(false);
  auto& queue = queues[object->gameObject().name];
  if (!Queued(queue, object)) queue.emplace_back(object);
  Forget(used, object);
}

// From the last to the first, as each release takes its object out of the list.
template <class T, class Fn>
void ReleaseEach(std::vector<Engine::Ref<T>>& used, Fn&& release) {
  for (auto i = used.size(); i-- > 0;) {
    if (i >= used.size()) continue;
    if (T* object = used[i].get()) release(object);
  }
  used.clear();
}

}  // namespace

BulletController* PoolManager::GetPooledProjectile(const Engine::GameObject* res, Engine::Vector3 pos) {
  return Take(*this, PooledProjectileDict, UsedProjectileList, res, pos, true);
}

ObstacleController* PoolManager::GetPooledObstacle(const Engine::GameObject* res, Engine::Vector3 pos) {
  return Take(*this, PooledObstacleDic, UsedObstacleList, res, pos, true);
}

Engine::ParticleEffect* PoolManager::GetPooledEffect(const Engine::GameObject* res, Engine::Vector3 pos) {
  return Take(*this, PooledEffectDic, UsedEffectList, res, pos, false);
}

Engine::ParticleEffect* PoolManager::TakeEffect(const Engine::GameObject& res, Engine::Vector3 pos,
                                                 EffectPlacement placement) {
  Engine::ParticleEffect* effect = TakeQueued(PooledEffectDic, res.name);
  if (!effect)
    effect = MakeCopy<Engine::ParticleEffect>(res, placement == EffectPlacement::UnderPool ? &transform() : nullptr);
  if (!effect) return nullptr;
  effect->transform().SetPosition(pos);
  UsedEffectList.emplace_back(effect);
  return effect;
}

void PoolManager::PlayPooledEffect(const Engine::GameObject* res, Engine::Vector3 pos) {
  if (!res) return;
  Engine::ParticleEffect* effect = TakeEffect(*res, pos, EffectPlacement::UnderPool);
  if (!effect) return;
  StartRelease(*effect);
  effect->gameObject().SetActive(true);
  effect->Play(true);
}

void PoolManager::PlayPooledEffect(const Engine::GameObject* res, Engine::Vector3 pos, Engine::Transform* parent) {
  if (!res) return;
  Engine::ParticleEffect* effect = TakeEffect(*res, pos, EffectPlacement::AsMade);
  if (!effect) return;
  if (parent) effect->transform().SetParent(parent);
  StartRelease(*effect);
  effect->gameObject().SetActive(true);
  effect->Stop(true);
  effect->Play(true);
}

void PoolManager::PlayPooledEffect(const Engine::GameObject* res, Engine::Vector3 pos, Engine::Vector3 angle) {
  if (!res) return;
  Engine::ParticleEffect* effect = TakeEffect(*res, pos, EffectPlacement::UnderPool);
  if (!effect) return;
  effect->transform().SetEulerAngles(angle);
  StartRelease(*effect);
  effect->gameObject().SetActive(true);
  effect->Stop(true);
  effect->Play(true);
}

void PoolManager::ReleaseProjectile(BulletController* script) {
  Release(PooledProjectileDict, UsedProjectileList, script);
}

void PoolManager::ReleaseObstacle(ObstacleController* script) {
  Release(PooledObstacleDic, UsedObstacleList, script);
}

void PoolManager::ReleaseEffect(Engine::ParticleEffect* effect) {
  if (!Engine::IsLive(effect)) return;
  effect->Stop(true);
  effect->gameObject().SetActive(false);
  if (IsAlive()) effect->transform().SetParent(&transform());
  auto& queue = PooledEffectDic[effect->gameObject().name];
  if (!Queued(queue, effect)) queue.emplace_back(effect);
  Forget(UsedEffectList, effect);
}

Engine::Routine PoolManager::ReleaseEffectUnit(Engine::Ref<Engine::ParticleEffect> unit) {
  co_await WaitForExposion;
  if (Engine::ParticleEffect* effect = unit.get()) {
    releaseRoutines_.erase(effect->GetInstanceID());
    ReleaseEffect(effect);
  }
}

void PoolManager::StartRelease(Engine::ParticleEffect& effect) {
  CancelRelease(effect);
  // The routine belongs to the pool: it keeps running while the effect is hidden or moved.
  releaseRoutines_[effect.GetInstanceID()] = Engine::StartRoutine(*this, ReleaseEffectUnit(Engine::Ref(&effect)));
}

void PoolManager::CancelRelease(const Engine::ParticleEffect& effect) {
  auto it = releaseRoutines_.find(effect.GetInstanceID());
  if (it == releaseRoutines_.end()) return;
  Engine::StopRoutine(*this, it->second);
  releaseRoutines_.erase(it);
}

void PoolManager::ReleaseAllPooledObject() {
  ReleaseEach(UsedProjectileList, [&](BulletController* b) { ReleaseProjectile(b); });
  ReleaseEach(UsedObstacleList, [&](ObstacleController* o) { ReleaseObstacle(o); });
  ReleaseEach(UsedEffectList, [&](Engine::ParticleEffect* e) {
    CancelRelease(*e);
    ReleaseEffect(e);
  });
  releaseRoutines_.clear();
}

void PoolManager::OnDestroy() {
  ReleaseAllPooledObject();
  MonoSingleton<PoolManager>::OnDestroy();
}

void PoolManager::Fields(Engine::FieldVisitor& v) {
  BALTRIX_FIELD_AS(v, "WaitForExposion", WaitForExposion.seconds);
  BALTRIX_FIELD(v, PooledProjectileDict);
  BALTRIX_FIELD(v, UsedProjectileList);
  BALTRIX_FIELD(v, PooledObstacleDic);
  BALTRIX_FIELD(v, UsedObstacleList);
  BALTRIX_FIELD(v, PooledEffectDic);
  BALTRIX_FIELD(v, UsedEffectList);
}

void PoolManager::Methods(Engine::MethodVisitor& m) {
  Engine::Method(m, "ReleaseAllPooledObject", &PoolManager::ReleaseAllPooledObject);
}

}  // namespace Baltrix
