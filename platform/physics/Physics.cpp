/*
 * Routes both casts through one path to the current world's PhysicsScene, a ray being a sphere of
 * radius 0.
 */
#include "platform/physics/Physics.h"

#include "platform/core/World.h"
#include "platform/physics/PhysicsScene.h"

namespace Engine::Physics {

bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance, int layerMask) {
  return SphereCast(origin, 0, direction, hit, maxDistance, layerMask);
}

bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit, float maxDistance,
                int layerMask) {
  World* world = World::Current();
  if (!world) {
    // No scene is reached to reset the hit here, so it is cleared by hand.
    hit = RaycastHit{};
    return false;
  }
  return world->Service<PhysicsScene>().SphereCast(origin, radius, direction, hit, maxDistance, layerMask);
}

}  // namespace Engine::Physics
