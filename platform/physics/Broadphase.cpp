#include "platform/physics/Broadphase.h"

#include <btBulletCollisionCommon.h>
#include <algorithm>

namespace Engine {

namespace {

btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }

btTransform ToBt(const WorldShape& s) {
  const glm::mat3& a = s.axes;
  const btMatrix3x3 basis(a[0].x, a[1].x, a[2].x, a[0].y, a[1].y, a[2].y, a[0].z, a[1].z, a[2].z);
  return btTransform(basis, ToBt(s.center));
}

struct BoxCollector final : btBroadphaseAabbCallback {
  std::vector<std::uint32_t>* out;
  bool process(const btBroadphaseProxy* proxy) override {
    out->push_back(static_cast<std::uint32_t>(static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserIndex()));
    return true;
  }
};

struct RayCollector final : btBroadphaseRayCallback {
  std::vector<std::uint32_t>* out;
  bool process(const btBroadphaseProxy* proxy) override {
    out->push_back(static_cast<std::uint32_t>(static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserIndex()));
    return true;
  }
};

}  // namespace

struct Broadphase::Impl {
  // A slot keeps its shape and object when freed, for the next collider of that kind there:
  // stages come and go by the hundred colliders.
  struct Body {
    std::unique_ptr<btConvexInternalShape> shape;
    std::unique_ptr<btCollisionObject> object;
    WorldShape::Kind kind = WorldShape::Kind::Box;
    bool inWorld = false;
  };

  // Bullet's default pools hold 4,096 manifolds and algorithms (3.5 MB, touched as the world is
  // made); a stage touches a few dozen at once, and the pools grow past their size when needed.
  static btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 64;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
    return info;
  }
  btDefaultCollisionConfiguration config{SmallPools()};
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btCollisionWorld world{&dispatcher, &broadphase, &config};
  std::vector<Body> bodies;

  // Unit shapes scaled to size: with no margin a box keeps its true corners.
  static std::unique_ptr<btConvexInternalShape> MakeShape(WorldShape::Kind kind) {
    if (kind == WorldShape::Kind::Sphere) return std::make_unique<btSphereShape>(1.0f);
    auto box = std::make_unique<btBoxShape>(btVector3(1, 1, 1));
    box->setMargin(0);
    return box;
  }

  void Place(Body& b, const WorldShape& s, const Bounds& bounds) {
    const Vector3 scale = s.kind == WorldShape::Kind::Sphere ? Vector3(s.radius) : s.half;
    b.shape->setLocalScaling(ToBt(glm::max(scale, Vector3(1e-6f))));
    b.object->setWorldTransform(ToBt(s));
    broadphase.setAabb(b.object->getBroadphaseHandle(), ToBt(bounds.min()), ToBt(bounds.max()), &dispatcher);
  }
};

Broadphase::Broadphase() : impl_(std::make_unique<Impl>()) {
  // Moving a proxy would otherwise look for new pairs there and then; only the full pass wants them.
  impl_->broadphase.m_deferedcollide = true;
}

Broadphase::~Broadphase() {
  for (auto& b : impl_->bodies)
    if (b.inWorld) impl_->world.removeCollisionObject(b.object.get());
}

void Broadphase::Add(std::uint32_t slot, const WorldShape& shape, const Bounds& bounds) {
  if (impl_->bodies.size() <= slot) impl_->bodies.resize(slot + 1);
  auto& b = impl_->bodies[slot];
  if (!b.shape || b.kind != shape.kind) {
    b.shape = Impl::MakeShape(shape.kind);
    b.kind = shape.kind;
  }
  if (!b.object) b.object = std::make_unique<btCollisionObject>();
  b.object->setCollisionShape(b.shape.get());
  b.object->setUserIndex(static_cast<int>(slot));
  b.object->setWorldTransform(ToBt(shape));
  impl_->world.addCollisionObject(b.object.get());
  b.inWorld = true;
  impl_->Place(b, shape, bounds);
}

void Broadphase::Update(std::uint32_t slot, const WorldShape& shape, const Bounds& bounds) {
  impl_->Place(impl_->bodies[slot], shape, bounds);
}

void Broadphase::Remove(std::uint32_t slot) {
  auto& b = impl_->bodies[slot];
  if (!b.inWorld) return;
  impl_->world.removeCollisionObject(b.object.get());
  b.inWorld = false;
}

void Broadphase::QueryBox(const Bounds& box, std::vector<std::uint32_t>& out) {
  BoxCollector c;
  c.out = &out;
  impl_->broadphase.aabbTest(ToBt(box.min()), ToBt(box.max()), c);
}

void Broadphase::QueryRay(const Vector3& origin, const Vector3& direction, float length, float inflate,
                          std::vector<std::uint32_t>& out) {
  RayCollector c;
  c.out = &out;
  for (int i = 0; i < 3; ++i) {
    c.m_rayDirectionInverse[i] = direction[i] == 0 ? BT_LARGE_FLOAT : 1.0f / direction[i];
    c.m_signs[i] = c.m_rayDirectionInverse[i] < 0;
  }
  c.m_lambda_max = length;
  const btVector3 from = ToBt(origin), to = ToBt(origin + direction * length), grow(inflate, inflate, inflate);
  impl_->broadphase.rayTest(from, to, c, -grow, grow);
}

std::vector<std::pair<std::uint32_t, std::uint32_t>> Broadphase::StockOverlaps() {
  impl_->world.performDiscreteCollisionDetection();
  std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs;
  const int n = impl_->dispatcher.getNumManifolds();
  for (int i = 0; i < n; ++i) {
    btPersistentManifold* m = impl_->dispatcher.getManifoldByIndexInternal(i);
    for (int k = 0; k < m->getNumContacts(); ++k) {
      if (m->getContactPoint(k).getDistance() >= 0) continue;
      auto a = static_cast<std::uint32_t>(m->getBody0()->getUserIndex());
      auto b = static_cast<std::uint32_t>(m->getBody1()->getUserIndex());
      pairs.emplace_back(std::min(a, b), std::max(a, b));
      break;
    }
    // A pair whose shapes have parted can keep its last points until the broadphase drops it;
    // start every pass from this frame's contacts only.
    m->clearManifold();
  }
  std::sort(pairs.begin(), pairs.end());
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
  return pairs;
}

}  // namespace Engine
