/*
 * Destroys a turret or a breakable wall that something has touched. Both functions take the
 * touched collider and work on its object: the turret path hands over to the obstacle's own
 * OnObstacleDestroy, while the wall path places the effect, runs the caller's callback and then
 * destroys the wall.
 */
#include "gameplay/player/ObstacleContacts.h"

#include "data/tables/TableManager.h"
#include "flow/GameManager.h"
#include "gameplay/obstacles/ObstacleController.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Instantiate.h"

namespace Baltrix {

namespace {

constexpr float BreakEffectSeconds = 2.0f;
const Engine::Vector3 BreakEffectRaise{0, 1, 0};

}  // namespace

void DestroyTurret(Engine::Collider& turret) {
  if (auto* obstacle = turret.gameObject().GetComponent<ObstacleController>()) {
    obstacle->OnObstacleDestroy();
    return;
  }
  Engine::Debug::LogError("a \"Turret\" piece without an obstacle component: " + turret.gameObject().name);
}

void BreakWall(Engine::Collider& wall, const std::function<void()>& beforeRemoval) {
  Engine::GameObject& wallObject = wall.gameObject();
  const Engine::Vector3 at = wall.transform().position() + BreakEffectRaise;
  auto* tables = TableManager::Instance();
  auto* game = GameManager::Instance();
  if (tables && tables->Template_WallBreakEffect) {
    // Without a GameManager the effect is created with a null parent.
    Engine::Transform* root = game ? game->Trf_MapParent.get() : nullptr;
    Engine::GameObject& effect = Engine::Instantiate(*tables->Template_WallBreakEffect, root);
    effect.transform().SetPosition(at);
    wallObject.world().Destroy(&effect, BreakEffectSeconds);
  } else {
    Engine::Debug::LogError("no wall break effect template; " + wallObject.name + " breaks without it");
  }
  // The wall's object is not yet destroyed here, so the callback can still read its collider; the
  // ball takes its bounce from the wall's bounds.
  if (beforeRemoval) beforeRemoval();
  wallObject.world().Destroy(&wallObject);
}

}  // namespace Baltrix
