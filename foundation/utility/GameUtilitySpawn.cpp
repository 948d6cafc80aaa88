// Free spawn directions of GameUtility, found with ray casts around the hero.
#include "foundation/utility/GameUtility.h"

#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"

#include <cmath>

using Engine::Vector3;

namespace {

Vector3 Heading(float degrees) {
  const float r = degrees * Engine::Deg2Rad;
  return {std::sin(r), 0, std::cos(r)};
}

}  // namespace

std::vector<std::pair<int, int>> GameUtility::GetPossibleMobSpawnDegree(const Engine::Transform* hero, float radius,
                                                                       int mask) {
  std::vector<std::pair<int, int>> ranges;
  if (!hero) return ranges;
  const Vector3 origin = hero->position() + Vector3(0, 1, 0);
  const float yaw = hero->eulerAngles().y;
  int start = 0;  // first free offset of the open range; 0 while none is open
  // Offsets start at 1 so that 0 can mean no open range; 360 stands for straight ahead. If 90 to
  // 120 are blocked, the result is (1, 90) and (121, 360).
  for (int d = 1; d <= 360; ++d) {
    Engine::RaycastHit hit;
    const bool blocked = Engine::Physics::Raycast(origin, Heading(yaw + static_cast<float>(d)), hit, radius, mask);
    if (!blocked && start == 0) start = d;
    if (blocked && start != 0) {
      ranges.emplace_back(start, d);
      start = 0;
    }
  }
  if (start != 0) ranges.emplace_back(start, 360);
  return ranges;
}

// Treats the ranges as laid end to end and walks pick along their widths. With (1, 90) and (121,
// 360), pick 100 passes the first width of 89, leaving 11, and gives offset 132. The pick must be
// from 0 to below the total width; past that the offset stays 0.
Vector3 GameUtility::SpawnPositionAt(const Engine::Transform& hero, float radius,
                                     const std::vector<std::pair<int, int>>& ranges, int pick) {
  int offset = 0;
  for (auto [s, e] : ranges) {
    if (pick < e - s) {
      offset = s + pick;
      break;
    }
    pick -= e - s;
  }
  const Vector3 p = hero.position() + Heading(hero.localEulerAngles().y + static_cast<float>(offset)) * radius;
  return {p.x, hero.position().y, p.z};
}
