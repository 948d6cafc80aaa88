#pragma once
// The scene: owns every scene object, steps the frame and holds the per-world services (physics,
// tweens, audio...). One frame, in order: input -> pending Start steps -> physics -> Update ->
// routines -> delayed calls -> tweens -> render -> end-of-frame destruction.
// Several worlds may exist (tests); the one being stepped or last made (or made current) is
// Current(); when it goes, the one current before it is again (see CurrentStack.h).
#include "platform/core/ComponentsByClass.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

class RoutineScheduler;
class DelayedCalls;

enum class Phase { Input, Physics, Routines, DelayedCalls, Tweens, Render, Count };

// A per-world subsystem created on first use by World::Service<T>(); T(World&) constructs it.
class WorldService {
 public:
  virtual ~WorldService() = default;
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World* Current();
  void MakeCurrent();

  TimeState time;

  GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
  // Marks the object (or component) destroyed now, removes it at the end of the frame;
  // with a delay, after that many seconds of game time.
  void Destroy(Object* target, float delaySeconds = 0);
  void DestroyImmediate(Object* target);

  // Among live components on objects active in the hierarchy, in creation order.
  template <class T>
  T* FindObjectOfType() const {
    for (Component* c : byClass_.Of<T>(components_))
      if (c->IsAlive() && c->gameObject().activeInHierarchy()) return static_cast<T*>(c);
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> out;
    for (Component* c : byClass_.Of<T>(components_))
      if (c->IsAlive() && c->gameObject().activeInHierarchy()) out.push_back(static_cast<T*>(c));
    return out;
  }
  // First live component of a class by its short name, on an active object.
  Component* FindObjectOfClass(std::string_view className) const;
  // An active object by name.
  GameObject* Find(std::string_view name) const;
  std::vector<GameObject*> RootObjects() const;
  std::size_t ObjectCount() const;

  // Advances one frame by `unscaledSeconds` of real time.
  void Step(float unscaledSeconds);

  void SendApplicationFocus(bool hasFocus);
  void SendApplicationPause(bool paused);
  void SendApplicationQuit();

  template <class T>
  T& Service() {
    auto it = services_.find(typeid(T));
    if (it != services_.end()) return static_cast<T&>(*it->second);
    auto s = std::make_unique<T>(*this);
    T& ref = *s;
    services_.emplace(typeid(T), std::move(s));
    serviceOrder_.push_back(typeid(T));
    return ref;
  }
  template <class T>
  T* FindService() const {
    auto it = services_.find(typeid(T));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  void AddPhaseHandler(Phase phase, std::function<void()> handler);

  RoutineScheduler& routines() { return *routines_; }
  DelayedCalls& delayedCalls() { return *delayedCalls_; }

 private:
  friend class GameObject;
  friend class Component;

  void Register(Component* c);
  void QueueStart(Component* c);
  void RunPendingStarts();
  void RunUpdates();
  void RunDelayedDestroys();
  void MarkDestroyed(GameObject& go);
  // The object, or one of its components, was marked: the sweep visits it.
  void MarkForSweep(const GameObject& go);
  void FlushDestroyed();
  // Runs the disable and destroy steps of a marked subtree and frees it.
  void Remove(GameObject& go);
  void Remove(Component& c);
  void ForEachComponent(const std::function<void(Component&)>& fn);
  // Closes the holes removals left in the lists and gives the entries after the first hole
  // their index again.
  void Compact();

  std::vector<std::unique_ptr<GameObject>> objects_;  // creation order; holes after removal
  std::vector<Component*> components_;                // creation order, transforms excluded
  std::vector<Component*> updates_;                   // those with an Update, creation order
  std::uint64_t nextSerial_ = 0;
  mutable ComponentsByClass byClass_;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<Component>> spareStarts_;  // the last batch's buffer, emptied
  struct DelayedDestroy {
    Ref<Object> target;
    double due;
  };
  std::vector<DelayedDestroy> delayedDestroys_;
  bool destroyPending_ = false;  // something was marked; sweep at the end of the frame
  // Slots of the objects the next sweep pass visits (repeats allowed), and, while a pass runs,
  // those it has still to visit (a min-heap) and the one it is at.
  static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
  std::vector<std::size_t> marked_;
  std::vector<std::size_t> sweepAhead_;
  std::size_t sweepAt_ = kNoSlot;
  // The first hole in objects_, components_ and updates_ (kNoSlot: none).
  std::size_t objectHole_ = kNoSlot, componentHole_ = kNoSlot, updateHole_ = kNoSlot;

  std::unordered_map<std::type_index, std::unique_ptr<WorldService>> services_;
  std::vector<std::type_index> serviceOrder_;
  // A deque: a service made while a phase runs (by a button's call, say) adds its handlers there
  // without moving the one running; they run from the next frame.
  std::deque<std::function<void()>> phases_[static_cast<int>(Phase::Count)];
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<DelayedCalls> delayedCalls_;
};

}  // namespace Engine
