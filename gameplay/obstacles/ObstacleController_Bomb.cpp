#include "gameplay/obstacles/ObstacleController_Bomb.h"

#include "platform/core/Transform.h"

namespace Baltrix {

void ObstacleController_Bomb::OnStartMove(Engine::Vector3 hitPoint) {
  const Engine::Vector3 p = transform().position();
  Direction = Engine::Normalized(Engine::Vector3(p.x - hitPoint.x, 0, p.z - hitPoint.z));
  MoveSwitch = true;
}

}  // namespace Baltrix
