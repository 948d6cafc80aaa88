#pragma once
// A gold item. The ball touching it (or the destruction of the turret that dropped it) counts
// its gold at once; the item then flies 0.5 s in an arc up to height 5 and down onto the ball,
// homing in on where the ball is, and goes back to the pool.
#include "gameplay/obstacles/ObstacleController.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace Engine {
class SphereCollider;
}

namespace Baltrix {

class ObstacleController_Item : public ObstacleController {
  BALTRIX_COMPONENT_NS(Baltrix, ObstacleController_Item)

 public:
  static constexpr float PeakHeight = 5.0f;
  static constexpr float RaiseHeight = 1.0f;
  static constexpr float DefaultRadius = 0.5f;

  bool MoveSwitch = false;
  Engine::Ref<Engine::SphereCollider> GoldCollider;
  float AccumTime = 0;
  float MoveTime = 0.5f;
  Engine::Vector3 MoveStartPos{0, 0, 0};
  Engine::Vector3 TempVector{0, 0, 0};

  // Resting on the stage; the pick-up radius follows the ball record held at this moment.
  void OnPlayAndInit() override;
  void OnObstacleDestroy() override { ReleaseToPool(); }
  // The ball touched it: GOLD_ITEM_VALUE gold.
  void PlayerAcquireGold();
  // Dropped by a destroyed turret: 1 gold.
  void TurretDistroyAcquireGold();

  void Update() override;
  void Fields(Engine::FieldVisitor& v) override;
  void Methods(Engine::MethodVisitor& m) override;

 private:
  void StartFlight(std::int32_t gold);
};

}  // namespace Baltrix
