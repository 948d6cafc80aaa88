#include "platform/physics/PhysicsScene.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Broadphase.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// A ray with no end still needs a finite length for culling.
constexpr float kUnbounded = 1e7f;

struct Entry {
  Collider* collider = nullptr;  // null: a free slot
  const Transform* transform = nullptr;
  std::uint32_t seq = 0;  // order of enabling: fixes the order of reports
  std::uint64_t version = 0;
  Vector3 center{0}, dims{0};
  WorldShape shape;
  Bounds bounds;
  Vector3 stepCenter{0};  // where it stood at the last step, for the sweep
  bool moved = false;     // since the last step
  bool recheck = false;   // met only by the last sweep: test again even if it stays put

  bool live() const { return collider && collider->IsAlive(); }
  bool mover() const { return (moved || recheck) && live(); }
};

struct Pair {
  std::uint64_t key;   // (earlier seq, later seq)
  std::uint32_t a, b;  // slots, earlier-enabled first
};

enum class ReportKind { Enter, Exit, Collide };

struct Report {
  ReportKind kind;
  std::uint64_t key;
  Ref<Collider> a, b;
  std::vector<Vector3> contacts;
};

// Calls one report on every enabled component of the collider's object, as it stands when called.
// Reports of the step stop once `other` is destroyed; an exit given as `other` leaves may name a
// collider already marked destroyed (it is still there until its disable step ends).
void Deliver(Collider& self, Collider& other, ReportKind kind, const std::vector<Vector3>& contacts,
             bool otherLeaving) {
  std::vector<Ref<Component>> receivers;
  for (const auto& c : self.gameObject().components()) receivers.emplace_back(c.get());
  for (auto& r : receivers) {
    Component* c = r.get();
    if (!c || !c->isActiveAndEnabled() || (!otherLeaving && !other.IsAlive())) continue;
    switch (kind) {
      case ReportKind::Enter:
        c->OnTriggerEnter(other);
        break;
      case ReportKind::Exit:
        c->OnTriggerExit(other);
        break;
      case ReportKind::Collide:
        c->OnCollisionEnter(Collision{&other, contacts});
        break;
    }
  }
}

}  // namespace

struct PhysicsScene::Impl {
  World& world;
  Broadphase broadphase;
  std::vector<Entry> entries;
  std::vector<std::uint32_t> freeSlots;
  std::uint32_t nextSeq = 1;
  std::vector<Pair> pairs;  // overlapping now, sorted by key
  // Scratch space kept between frames.
  std::vector<std::uint32_t> movers, candidates, swept;
  std::vector<std::pair<float, std::uint32_t>> ordered;
  std::vector<Pair> fresh, merged;

  explicit Impl(World& w) : world(w) {}

  Pair MakePair(std::uint32_t x, std::uint32_t y) const {
    if (entries[x].seq > entries[y].seq) std::swap(x, y);
    return {std::uint64_t(entries[x].seq) << 32 | entries[y].seq, x, y};
  }

  bool HasPair(std::uint64_t key) const {
    auto it =
        std::lower_bound(pairs.begin(), pairs.end(), key, [](const Pair& p, std::uint64_t k) { return p.key < k; });
    return it != pairs.end() && it->key == key;
  }

  void Reshape(Entry& e) {
    e.version = e.transform->version();
    e.center = e.collider->center;
    e.dims = e.collider->dimensions();
    e.shape = e.collider->worldShape();
    e.bounds = e.shape.bounds();
  }

  // Queries and the step see every collider where it is now.
  void SyncAll() {
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
      Entry& e = entries[i];
      if (!e.collider) continue;
      if (e.transform->version() == e.version && e.collider->center == e.center && e.collider->dimensions() == e.dims)
        continue;
      Reshape(e);
      broadphase.Update(i, e.shape, e.bounds);
      e.moved = true;
    }
  }

  bool Cast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit, float maxDistance,
            int layerMask) {
    hit = RaycastHit{};
    const Vector3 dir = Normalized(direction);
    if (!(radius >= 0) || !(maxDistance >= 0) || dir == Vec3::zero) return false;
    SyncAll();
    candidates.clear();
    broadphase.QueryRay(origin, dir, std::min(maxDistance, kUnbounded), radius, candidates);
    // Nearest bounds first, so the exact test stops once the rest lie beyond the best hit.
    ordered.clear();
    for (std::uint32_t slot : candidates) {
      const Entry& e = entries[slot];
      float enter;
      const Bounds reach{e.bounds.center, e.bounds.extents + Vector3(radius)};
      if (e.live() && reach.IntersectRay(origin, dir, enter) && enter <= maxDistance) ordered.emplace_back(enter, slot);
    }
    std::sort(ordered.begin(), ordered.end());
    const Entry* best = nullptr;
    SweepHit bestHit;
    for (auto [enter, slot] : ordered) {
      if (best && enter > bestHit.distance) break;
      const Entry& e = entries[slot];
      const int layer = e.collider->gameObject().layer;
      if (layer < 0 || layer > 31 || !(static_cast<std::uint32_t>(layerMask) >> layer & 1u)) continue;
      const auto h = Sweep(e.shape, origin, radius, dir, maxDistance);
      if (!h) continue;
      if (!best || h->distance < bestHit.distance || (h->distance == bestHit.distance && e.seq < best->seq)) {
        best = &e;
        bestHit = *h;
      }
    }
    if (!best) return false;
    hit.point = bestHit.point;
    hit.normal = bestHit.normal;
    hit.distance = bestHit.distance;
    hit.collider = best->collider;
    return true;
  }

  // Overlaps of one moved collider; pairs of two movers are tested by the earlier-enabled one.
  void FindOverlaps(std::uint32_t m, float sweepLimit) {
    Entry& e = entries[m];
    const Vector3 travel = e.shape.center - e.stepCenter;
    const float distance = glm::length(travel);
    const bool sweep = e.shape.kind == WorldShape::Kind::Sphere && distance > 0 && distance <= sweepLimit;
    Bounds reach = e.bounds;
    if (sweep) reach.Encapsulate({e.stepCenter, e.bounds.extents});
    candidates.clear();
    broadphase.QueryBox(reach, candidates);
    for (std::uint32_t x : candidates) {
      const Entry& o = entries[x];
      if (x == m || !o.live() || (o.mover() && o.seq < e.seq)) continue;
      bool touching = Overlaps(e.shape, o.shape);
      if (!touching && sweep && !o.mover() &&
          Sweep(o.shape, e.stepCenter, e.shape.radius, travel / distance, distance)) {
        touching = true;
        swept.push_back(m);
      }
      if (touching) fresh.push_back(MakePair(m, x));
    }
  }

  // Pairs that involve a live mover are as just found; the others stand as they were.
  void Merge(std::vector<Report>& ended, std::vector<Report>& begun) {
    std::sort(fresh.begin(), fresh.end(), [](const Pair& p, const Pair& q) { return p.key < q.key; });
    merged.clear();
    std::size_t i = 0, j = 0;
    while (i < pairs.size() || j < fresh.size()) {
      if (j == fresh.size() || (i < pairs.size() && pairs[i].key < fresh[j].key)) {
        const Pair& p = pairs[i++];
        // A side destroyed but not yet removed keeps the pair: its removal reports the exit.
        const Entry &a = entries[p.a], &b = entries[p.b];
        if (!a.live() || !b.live() || (!a.mover() && !b.mover()))
          merged.push_back(p);
        else if (a.collider->isTrigger || b.collider->isTrigger)
          ended.push_back({ReportKind::Exit, p.key, a.collider, b.collider, {}});
      } else if (i == pairs.size() || fresh[j].key < pairs[i].key) {
        const Pair& p = fresh[j++];
        const Entry &a = entries[p.a], &b = entries[p.b];
        const bool trigger = a.collider->isTrigger || b.collider->isTrigger;
        begun.push_back({trigger ? ReportKind::Enter : ReportKind::Collide, p.key, a.collider, b.collider,
                         trigger ? std::vector<Vector3>{} : ContactPoints(a.shape, b.shape)});
        merged.push_back(p);
      } else {
        merged.push_back(pairs[i++]);
        ++j;
      }
    }
    pairs.swap(merged);
  }

  void Step(float sweptSpeedLimit) {
    if (world.time.deltaTime <= 0) return;
    SyncAll();
    movers.clear();
    for (std::uint32_t i = 0; i < entries.size(); ++i)
      if (entries[i].mover()) movers.push_back(i);
    if (movers.empty()) return;
    fresh.clear();
    swept.clear();
    const float sweepLimit = sweptSpeedLimit * world.time.deltaTime + 1e-4f;
    for (std::uint32_t m : movers) FindOverlaps(m, sweepLimit);
    std::vector<Report> ended, begun;
    Merge(ended, begun);
    for (std::uint32_t m : movers) {
      entries[m].moved = entries[m].recheck = false;
      entries[m].stepCenter = entries[m].shape.center;
    }
    for (std::uint32_t m : swept) entries[m].recheck = true;
    for (Report& r : ended) Send(r);
    for (Report& r : begun) Send(r);
  }

  // Both sides in turn; a pair that a handler has already ended gets no more begin reports.
  void Send(Report& r) {
    const bool begin = r.kind != ReportKind::Exit;
    if (begin && !HasPair(r.key)) return;
    if (Collider* a = r.a.get(), *b = r.b.get(); a && b) Deliver(*a, *b, r.kind, r.contacts, false);
    if (begin && !HasPair(r.key)) return;
    if (Collider* a = r.a.get(), *b = r.b.get(); a && b) Deliver(*b, *a, r.kind, r.contacts, false);
  }

  // The exits of a collider on its way out, to the other side first.
  void SendLeaving(Collider& leaving, Collider& other) {
    Deliver(other, leaving, ReportKind::Exit, {}, true);
    if (leaving.IsAlive()) Deliver(leaving, other, ReportKind::Exit, {}, false);
  }
};

PhysicsScene::PhysicsScene(World& world) : impl_(std::make_unique<Impl>(world)) {
  world.AddPhaseHandler(Phase::Physics, [this] { Step(); });
}

PhysicsScene::~PhysicsScene() = default;

void PhysicsScene::Add(Collider& collider) {
  Impl& s = *impl_;
  if (collider.slot_ >= 0) return;
  std::uint32_t slot;
  if (!s.freeSlots.empty()) {
    slot = s.freeSlots.back();
    s.freeSlots.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(s.entries.size());
    s.entries.emplace_back();
  }
  collider.slot_ = static_cast<std::int32_t>(slot);
  Entry& e = s.entries[slot];
  e = Entry{};
  e.collider = &collider;
  e.transform = &collider.transform();
  e.seq = s.nextSeq++;
  s.Reshape(e);
  e.stepCenter = e.shape.center;  // a collider that appears is not swept from anywhere
  e.moved = true;
  s.broadphase.Add(slot, e.shape, e.bounds);
}

void PhysicsScene::Remove(Collider& collider) {
  Impl& s = *impl_;
  if (collider.slot_ < 0) return;
  const auto slot = static_cast<std::uint32_t>(collider.slot_);
  collider.slot_ = -1;
  std::vector<Ref<Collider>> others;
  std::erase_if(s.pairs, [&](const Pair& p) {
    if (p.a != slot && p.b != slot) return false;
    Collider* other = s.entries[p.a == slot ? p.b : p.a].collider;
    if (collider.isTrigger || other->isTrigger) others.emplace_back(other);
    return true;
  });
  s.broadphase.Remove(slot);
  s.entries[slot] = Entry{};
  s.freeSlots.push_back(slot);
  for (auto& other : others)
    if (Collider* o = other.get()) s.SendLeaving(collider, *o);
}

bool PhysicsScene::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                           int layerMask) {
  return impl_->Cast(origin, 0, direction, hit, maxDistance, layerMask);
}

bool PhysicsScene::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                              float maxDistance, int layerMask) {
  return impl_->Cast(origin, radius, direction, hit, maxDistance, layerMask);
}

void PhysicsScene::Step() { impl_->Step(sweptSpeedLimit); }

std::vector<PhysicsScene::ColliderPair> PhysicsScene::OverlappingPairs() const {
  std::vector<ColliderPair> out;
  for (const Pair& p : impl_->pairs) out.emplace_back(impl_->entries[p.a].collider, impl_->entries[p.b].collider);
  return out;
}

std::vector<PhysicsScene::ColliderPair> PhysicsScene::StockOverlappingPairs() {
  Impl& s = *impl_;
  s.SyncAll();
  std::vector<Pair> found;
  for (auto [x, y] : s.broadphase.StockOverlaps()) found.push_back(s.MakePair(x, y));
  std::sort(found.begin(), found.end(), [](const Pair& p, const Pair& q) { return p.key < q.key; });
  std::vector<ColliderPair> out;
  for (const Pair& p : found) out.emplace_back(s.entries[p.a].collider, s.entries[p.b].collider);
  return out;
}

}  // namespace Engine
