#pragma once
// A gold item: picked up when the ball touches its pick-up volume (the gold is counted then),
// after which it flies to the ball in an arc and goes back to the pool.
#include "gameplay/obstacles/ObstacleController.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace Engine {
class SphereCollider;
}

namespace Baltrix {

class ObstacleController_Item : public ObstacleController {
 public:
  bool MoveSwitch = false;
  Engine::Ref<Engine::SphereCollider> GoldCollider;
  float AccumTime = 0;
  float MoveTime = 0.5f;
  Engine::Vector3 MoveStartPos{0, 0, 0};
  Engine::Vector3 TempVector{0, 0, 0};

  // The ball touched the item: GOLD_ITEM_VALUE is added to the round's gold and the flight starts.
  void PlayerAcquireGold();
};

}  // namespace Baltrix
