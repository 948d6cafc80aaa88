#pragma once
// What a collision-begin report hands each side: the other collider and where the two meet.
// Valid for the duration of the report.
#include "platform/core/Math.h"

#include <vector>

namespace Engine {

class Collider;

struct Collision {
  Collider* collider = nullptr;
  std::vector<Vector3> contacts;
};

}  // namespace Engine
