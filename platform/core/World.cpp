#include "platform/core/World.h"

#include "platform/core/CurrentStack.h"
#include "platform/core/DelayedCalls.h"
#include "platform/core/Routine.h"

#include <algorithm>

namespace Engine {

World::World()
    : routines_(std::make_unique<RoutineScheduler>(*this)), delayedCalls_(std::make_unique<DelayedCalls>(*this)) {
  MakeCurrent();
}

World::~World() {
  MakeCurrent();
  // Objects first (their destroy steps may still talk to services), then the services, newest
  // first.
  for (auto& o : objects_)
    if (o && o->IsAlive() && !o->transform().parent()) MarkDestroyed(*o);
  FlushDestroyed();
  routines_.reset();
  for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_.erase(*it);
  CurrentStack<World>::Remove(this);
}

World* World::Current() { return CurrentStack<World>::Top(); }
void World::MakeCurrent() { CurrentStack<World>::Raise(this); }

GameObject& World::CreateGameObject(std::string name, Transform* parent) {
  objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
  GameObject& go = *objects_.back();
  go.slot_ = objects_.size() - 1;
  if (parent) go.transform().SetParent(parent, false);
  return go;
}

void World::Register(Component* c) {
  c->serial_ = nextSerial_++;
  c->slot_ = components_.size();
  components_.push_back(c);
  if (c->UpdatesEachFrame()) {
    c->updateSlot_ = updates_.size();
    updates_.push_back(c);
  }
  byClass_.Add(*c);
}

namespace {

// Drops the empty entries from `hole` on (kNoSlot: there are none) and gives each moved entry
// its new index.
template <class T, class Renumber>
void CloseHoles(std::vector<T>& list, std::size_t& hole, Renumber&& renumber) {
  if (hole >= list.size()) return;
  list.erase(std::remove(list.begin() + static_cast<std::ptrdiff_t>(hole), list.end(), nullptr), list.end());
  for (std::size_t i = hole; i < list.size(); ++i) renumber(*list[i], i);
  hole = static_cast<std::size_t>(-1);
}

}  // namespace

void World::Compact() {
  CloseHoles(objects_, objectHole_, [](GameObject& go, std::size_t i) { go.slot_ = i; });
  CloseHoles(components_, componentHole_, [](Component& c, std::size_t i) { c.slot_ = i; });
  CloseHoles(updates_, updateHole_, [](Component& c, std::size_t i) { c.updateSlot_ = i; });
}

void World::QueueStart(Component* c) { pendingStart_.emplace_back(c); }

void World::Destroy(Object* target, float delaySeconds) {
  if (!IsLive(target)) return;
  if (delaySeconds > 0) {
    delayedDestroys_.push_back({Ref<Object>(target), time.time + delaySeconds});
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(target)) {
    MarkDestroyed(*go);
  } else if (auto* c = dynamic_cast<Component*>(target)) {
    if (auto* t = dynamic_cast<Transform*>(c)) {
      MarkDestroyed(t->gameObject());
    } else {
      c->MarkDead();
      MarkForSweep(c->gameObject());
    }
  }
}

void World::MarkDestroyed(GameObject& go) {
  go.MarkDead();
  go.transform_.MarkDead();
  for (auto& c : go.components_) c->MarkDead();
  for (Transform* child : go.transform_.children()) MarkDestroyed(child->gameObject());
  MarkForSweep(go);
}

void World::MarkForSweep(const GameObject& go) {
  destroyPending_ = true;
  if (sweepAt_ != kNoSlot && go.slot_ > sweepAt_) {
    sweepAhead_.push_back(go.slot_);
    std::push_heap(sweepAhead_.begin(), sweepAhead_.end(), std::greater<>());
  } else {
    marked_.push_back(go.slot_);
  }
}

void World::DestroyImmediate(Object* target) {
  if (!target) return;
  if (auto* go = dynamic_cast<GameObject*>(target)) {
    if (go->IsAlive()) MarkDestroyed(*go);
    Remove(*go);
  } else if (auto* t = dynamic_cast<Transform*>(target)) {
    DestroyImmediate(&t->gameObject());
  } else if (auto* c = dynamic_cast<Component*>(target)) {
    c->MarkDead();
    Remove(*c);
  }
}

void World::Remove(Component& c) {
  GameObject& go = c.gameObject();
  if (c.enableNotified_) {
    c.enableNotified_ = false;
    c.OnDisable();
  }
  if (c.awoken_) c.OnDestroy();
  routines_->StopAll(c);
  delayedCalls_->CancelInvoke(c);
  if (c.slot_ < components_.size() && components_[c.slot_] == &c) {
    components_[c.slot_] = nullptr;
    componentHole_ = std::min(componentHole_, c.slot_);
  }
  if (c.updateSlot_ < updates_.size() && updates_[c.updateSlot_] == &c) {
    updates_[c.updateSlot_] = nullptr;
    updateHole_ = std::min(updateHole_, c.updateSlot_);
  }
  byClass_.Remove(c);
  auto it = std::find_if(go.components_.begin(), go.components_.end(), [&](const auto& p) { return p.get() == &c; });
  if (it != go.components_.end()) go.components_.erase(it);
}

void World::Remove(GameObject& go) {
  // Children first, as the editor tears a subtree down from its leaves.
  while (!go.transform_.children().empty()) Remove(go.transform_.children().back()->gameObject());
  while (!go.components_.empty()) Remove(*go.components_.back());
  if (Transform* p = go.transform_.parent()) {
    auto& siblings = p->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), &go.transform_));
    go.transform_.parent_ = nullptr;
  }
  if (go.slot_ < objects_.size() && objects_[go.slot_].get() == &go) {
    objectHole_ = std::min(objectHole_, go.slot_);
    objects_[go.slot_].reset();
  }
}

void World::FlushDestroyed() {
  // Destroy steps may destroy more; pass again until nothing is marked. A pass visits only the
  // marked objects, but in creation order, as a walk over every object would: what a destroy
  // step marks further on is visited in the same pass, what it marks behind in the next. Slots
  // stay put during a pass (freed objects leave holes) and are looked up, never an object that
  // may have gone with its parent.
  while (destroyPending_) {
    destroyPending_ = false;
    sweepAhead_.swap(marked_);
    marked_.clear();
    std::make_heap(sweepAhead_.begin(), sweepAhead_.end(), std::greater<>());
    try {
      while (!sweepAhead_.empty()) {
        std::pop_heap(sweepAhead_.begin(), sweepAhead_.end(), std::greater<>());
        const std::size_t slot = sweepAhead_.back();
        sweepAhead_.pop_back();
        if (slot == sweepAt_) continue;  // marked twice
        sweepAt_ = slot;
        GameObject* go = objects_[slot].get();
        if (!go) continue;
        if (!go->IsAlive()) {
          // Only subtree roots: children go with them.
          Transform* p = go->transform_.parent();
          if (!p || p->gameObject().IsAlive()) Remove(*go);
        } else {
          for (std::size_t k = go->components_.size(); k-- > 0;)
            if (!go->components_[k]->IsAlive()) Remove(*go->components_[k]);
        }
      }
    } catch (...) {
      // A destroy step threw: the object it was on and those not yet visited wait for the next
      // sweep, as they would have were every object walked.
      marked_.insert(marked_.end(), sweepAhead_.begin(), sweepAhead_.end());
      marked_.push_back(sweepAt_);
      sweepAhead_.clear();
      sweepAt_ = kNoSlot;
      destroyPending_ = true;
      throw;
    }
    sweepAt_ = kNoSlot;
    // What was marked behind the pass is found again after the lists close up.
    std::vector<GameObject*> behind;
    for (std::size_t slot : marked_)
      if (GameObject* go = objects_[slot].get()) behind.push_back(go);
    Compact();
    marked_.clear();
    for (GameObject* go : behind) marked_.push_back(go->slot_);
    std::erase_if(pendingStart_, [](const Ref<Component>& r) { return !r; });
  }
}

Component* World::FindObjectOfClass(std::string_view className) const {
  for (Component* c : components_)
    if (c && c->IsAlive() && c->ClassName() == className && c->gameObject().activeInHierarchy()) return c;
  return nullptr;
}

GameObject* World::Find(std::string_view name) const {
  for (const auto& o : objects_)
    if (o && o->IsAlive() && o->name == name && o->activeInHierarchy()) return o.get();
  return nullptr;
}

std::vector<GameObject*> World::RootObjects() const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_)
    if (o && o->IsAlive() && !o->transform().parent()) out.push_back(o.get());
  return out;
}

std::size_t World::ObjectCount() const {
  return static_cast<std::size_t>(
      std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return o && o->IsAlive(); }));
}

void World::AddPhaseHandler(Phase phase, std::function<void()> handler) {
  phases_[static_cast<int>(phase)].push_back(std::move(handler));
}

void World::RunPendingStarts() {
  // Starts queued by these Start steps wait for the next frame, as in the editor. The two lists
  // trade their buffers: a stage built in one go queues hundreds, and regrowing the queue from
  // nothing each time cost more than the starts.
  std::vector<Ref<Component>> batch = std::move(spareStarts_);
  batch.swap(pendingStart_);
  for (auto& r : batch) {
    Component* c = r.get();
    if (c && !c->started_ && c->isActiveAndEnabled()) {
      c->started_ = true;
      c->Start();
    }
  }
  batch.clear();
  spareStarts_ = std::move(batch);
}

void World::RunUpdates() {
  const std::size_t n = updates_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = updates_[i];
    if (c && c->started_ && c->enabled_ && c->IsAlive() && c->gameObject().activeInHierarchy()) c->Update();
  }
}

void World::RunDelayedDestroys() {
  if (delayedDestroys_.empty()) return;
  std::vector<Object*> due;
  std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
    if (!d.target) return true;
    if (d.due > time.time) return false;
    due.push_back(d.target.get());
    return true;
  });
  for (Object* o : due) Destroy(o);
}

void World::Step(float unscaledSeconds) {
  MakeCurrent();
  const float real = unscaledSeconds < 0 ? 0 : unscaledSeconds;
  time.unscaledDeltaTime = real;
  time.deltaTime = std::min(real, time.maximumDeltaTime) * time.timeScale;
  time.time += time.deltaTime;
  time.unscaledTime += real;
  ++time.frameCount;

  auto run = [this](Phase p) {
    auto& handlers = phases_[static_cast<int>(p)];
    for (std::size_t i = 0, n = handlers.size(); i < n; ++i) handlers[i]();
  };
  run(Phase::Input);
  RunPendingStarts();
  run(Phase::Physics);
  RunUpdates();
  routines_->Step();
  run(Phase::Routines);
  delayedCalls_->Step();
  RunDelayedDestroys();
  run(Phase::DelayedCalls);
  run(Phase::Tweens);
  run(Phase::Render);
  FlushDestroyed();
}

void World::ForEachComponent(const std::function<void(Component&)>& fn) {
  const std::size_t n = components_.size();
  for (std::size_t i = 0; i < n; ++i)
    if (Component* c = components_[i]; c && c->IsAlive()) fn(*c);
}

void World::SendApplicationFocus(bool hasFocus) {
  ForEachComponent([&](Component& c) {
    if (c.isActiveAndEnabled()) c.OnApplicationFocus(hasFocus);
  });
}

void World::SendApplicationPause(bool paused) {
  ForEachComponent([&](Component& c) {
    if (c.isActiveAndEnabled()) c.OnApplicationPause(paused);
  });
}

void World::SendApplicationQuit() {
  ForEachComponent([&](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace Engine
