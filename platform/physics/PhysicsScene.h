#pragma once
// The world's physics: every enabled collider, the queries, and the overlap step that runs in the
// physics phase of each frame (not while the time scale is 0). The step syncs moved colliders,
// finds which pairs began or stopped overlapping, and reports them to the enabled components of
// each collider's object: trigger enter/exit when either collider is a trigger, collision-begin
// otherwise. Reports come exits first, then begins, each in the order the colliders were enabled.
// A collider taken out while overlapping reports its exits at once, as it leaves.
#include "platform/core/World.h"
#include "platform/physics/RaycastHit.h"

#include <memory>
#include <utility>
#include <vector>

namespace Engine {

class Collider;

class PhysicsScene : public WorldService {
 public:
  explicit PhysicsScene(World& world);
  ~PhysicsScene() override;

  // A sphere that moves at most this fast is swept from where it stood at the last step, so a
  // fast ball cannot skip a thin wall between two frames; a longer jump is a teleport and is
  // not swept. 0 turns sweeping off.
  float sweptSpeedLimit = 40;

  void Add(Collider& collider);
  void Remove(Collider& collider);

  bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance, int layerMask);
  bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit, float maxDistance,
                  int layerMask);

  // The overlap step of the physics phase.
  void Step();

  using ColliderPair = std::pair<Collider*, Collider*>;
  // Pairs overlapping as of the last step, earlier-enabled collider first, in report order.
  std::vector<ColliderPair> OverlappingPairs() const;
  // The same pairs found by Bullet's full discrete pass over the current poses (slow; for
  // checking the step against).
  std::vector<ColliderPair> StockOverlappingPairs();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
