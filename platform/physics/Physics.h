#pragma once
// The queries game code calls, on the scene of the current world (World::Current()). A layer
// mask holds `1 << layer` for each layer to see; triggers are hit like solid colliders; a
// collider that already overlaps the start is skipped; a zero direction never hits. The hit is
// reset when nothing is hit.
#include "platform/core/Math.h"
#include "platform/physics/RaycastHit.h"

#include <limits>

namespace Engine::Physics {

inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr int AllLayers = -1;

bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = Infinity,
             int layerMask = AllLayers);
bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                float maxDistance = Infinity, int layerMask = AllLayers);

}  // namespace Engine::Physics
