/*
 * These are the steps that the concrete obstacles share: returning to the pool, asking whether
 * they ride a track, and the whole destruction of a turret. BlowUpAsTurret() first checks that the
 * object is still active, then throws out the gold, plays the effect and the sound, and removes
 * the object last. The pool, tables and sound manager are looked up at each call, and each may be
 * absent.
 */
#include "gameplay/obstacles/ObstacleController.h"

#include "data/tables/TableManager.h"
#include "gameplay/obstacles/ObstacleController_Item.h"
#include "gameplay/pool/PoolManager.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/core/Random.h"

namespace Baltrix {

void ObstacleController::Fields(Engine::FieldVisitor& v) { BALTRIX_FIELD(v, Index); }

void ObstacleController::Methods(Engine::MethodVisitor& m) {
  Engine::Method(m, "OnPlayAndInit", &ObstacleController::OnPlayAndInit);
  Engine::Method(m, "OnObstacleDestroy", &ObstacleController::OnObstacleDestroy);
}

void ObstacleController::ReleaseToPool() {
  if (auto* pool = PoolManager::Instance())
    pool->ReleaseObstacle(this);
  else
    gameObject().SetActive(false);
}

bool ObstacleController::RidesTrack() const {
  // Only the direct parent is asked; a track further up the hierarchy does not count.
  const Engine::Transform* parent = transform().parent();
  return parent && parent->gameObject().GetComponentByName("TrackController_Obstacle");
}

void ObstacleController::BlowUpAsTurret(float gold) {
  // The ball and its explosion may both destroy a turret in one frame: its gold drops once.
  if (!isActiveAndEnabled()) return;
  auto* tables = TableManager::Instance();
  auto* pool = PoolManager::Instance();
  const Engine::Vector3 position = transform().position();
  // Without tables or a pool the gold is skipped, but the sound and the removal below still
  // happen.
  if (tables && pool && gold > 0) {
    auto found = tables->ObjectNameTemplateDic.find("Gold");
    if (found == tables->ObjectNameTemplateDic.end() || !found->second) {
      Engine::Debug::LogError("No \"Gold\" template: the turret on '" + gameObject().name + "' drops nothing");
    } else {
      auto& random = world().Service<Engine::GameRandom>();
      // The count is compared with a float, so a fraction adds one more item: gold 2 drops two,
      // gold 2.5 drops three (k = 0, 1, 2).
      for (int k = 0; k < gold; ++k) {
        // Two separate statements fix the order of the draws; as arguments of one call their order
        // would be unspecified.
        const float r1 = random.Range(-1, 1);
        const float r2 = random.Range(-1, 1);
        const Engine::Vector3 at = position + Engine::Vector3(0, 0.5f, 0) + Engine::Vector3(r1, 0, r2);
        auto* item = dynamic_cast<ObstacleController_Item*>(pool->GetPooledObstacle(found->second.get(), at));
        if (item) item->TurretDistroyAcquireGold();
      }
    }
  }
  if (tables && pool)
    pool->PlayPooledEffect(tables->Template_TurretExplosionEffect.get(), position + Engine::Vector3(0, 1, 0));
  PlaySound(SoundType::EXPLOSION);
  if (RidesTrack())
    world().Destroy(&gameObject());
  else
    ReleaseToPool();
}

void ObstacleController::PlaySound(SoundType type, float volume) {
  if (auto* sound = SoundManager::Instance()) sound->OnPlaySFX_Sound(type, volume);
}

}  // namespace Baltrix
