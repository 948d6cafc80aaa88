#pragma once
// Bullet's collision world behind a plain interface: one collision object per collider slot,
// used to cull candidates for queries and overlap tests (the exact tests are WorldShape's), and
// Bullet's own full discrete pass as the yardstick the overlap step is checked against.
#include "platform/physics/Bounds.h"
#include "platform/physics/WorldShape.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

class Broadphase {
 public:
  Broadphase();
  ~Broadphase();
  Broadphase(const Broadphase&) = delete;
  Broadphase& operator=(const Broadphase&) = delete;

  void Add(std::uint32_t slot, const WorldShape& shape, const Bounds& bounds);
  // The shape keeps its kind for as long as the slot is in use.
  void Update(std::uint32_t slot, const WorldShape& shape, const Bounds& bounds);
  void Remove(std::uint32_t slot);

  // Slots whose bounds meet the box, in no particular order.
  void QueryBox(const Bounds& box, std::vector<std::uint32_t>& out);
  // Slots whose bounds, grown by `inflate`, meet the ray from origin along the unit direction.
  void QueryRay(const Vector3& origin, const Vector3& direction, float length, float inflate,
                std::vector<std::uint32_t>& out);

  // Bullet's stock path: a full discrete collision pass over the whole world, then a scan of the
  // contact manifolds for penetrating points. Pairs of slots, smaller slot first, sorted.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> StockOverlaps();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
