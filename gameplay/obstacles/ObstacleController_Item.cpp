#include "gameplay/obstacles/ObstacleController_Item.h"

#include "data/tables/TableManager.h"
#include "flow/GameManager.h"
#include "platform/core/Transform.h"
#include "platform/physics/SphereCollider.h"

namespace Baltrix {

void ObstacleController_Item::PlayerAcquireGold() {
  AccumTime = 0;
  MoveStartPos = transform().position();
  if (GoldCollider) GoldCollider->SetEnabled(false);
  MoveSwitch = true;
  GameManager::Instance()->AcquireGold += TableManager::Instance()->Config_Property.GOLD_ITEM_VALUE;
}

}  // namespace Baltrix
