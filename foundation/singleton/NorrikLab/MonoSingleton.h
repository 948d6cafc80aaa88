#pragma once
// Single instance of a service or table manager. Instance() finds the component in the scene, or
// adds one to the object named with T's full class name (made as a root when missing); the new
// instance's OnSingletonAwake() has run before it returns. A later duplicate destroys its own
// object at its creation step. Once the instance is destroyed or the application quits,
// Instance() returns nullptr for the rest of the process: callers must accept that at shutdown.
// Instance() is serialised by a re-entrant lock per class; the creation step takes no lock.
#include "foundation/singleton/SceneSingletonSteps.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"

#include <mutex>

namespace NorrikLab {

template <class T>
class MonoSingleton : public Engine::Component {
 public:
  static T* Instance() {
    if (appIsClosing) return nullptr;
    std::lock_guard<std::recursive_mutex> lock(_syncobj);
    if (!_instance) {
      Engine::World* world = Engine::World::Current();
      if (!world) return nullptr;
      const std::vector<T*> found = world->FindObjectsOfType<T>();
      if (!found.empty()) {
        _instance.Set(found.front());
        if (found.size() > 1) Engine::Debug::LogError("There is more than one " + NorrikLab::ShortClassName<T>() + " in the scene.");
      }
      if (!_instance) {
        const std::string name = NorrikLab::FullClassName<T>();
        Engine::GameObject* go = world->Find(name);
        if (!go) go = &world->CreateGameObject(name);
        _instance.Set(&go->template AddComponent<T>());
      }
    }
    return _instance.get();
  }
  static bool IsValid() { return static_cast<bool>(_instance); }
  static bool AppIsClosing() { return appIsClosing; }
  static void ResetForTests() {
    _instance.Clear();
    appIsClosing = false;
  }

  // A subclass lists this base's field first: MonoSingleton<T>::Fields(v).
  void Fields(Engine::FieldVisitor& v) override { BALTRIX_FIELD(v, _dontDestroyOnLoad); }

  void Awake() final {
    T* self = static_cast<T*>(this);
    if (!_instance.HoldsAny()) {
      _instance.Set(self);
      detail::MarkPersistentIfRoot(*this, _dontDestroyOnLoad);
      OnSingletonAwake();
    } else if (!_instance.Holds(self)) {
      detail::DestroyDuplicate(*this);
    }
  }
  void OnDestroy() final {
    if (_instance.Holds(static_cast<T*>(this))) {
      _instance.Clear();
      appIsClosing = true;
    }
  }
  void OnApplicationQuit() override { appIsClosing = true; }

  // Set in the editor; root objects with it set survive scene loads.
  bool _dontDestroyOnLoad = true;

 protected:
  // Runs once, on the object that becomes the single instance, at the end of its creation step.
  virtual void OnSingletonAwake() {}

 private:
  static inline SingletonSlot<T> _instance;
  static inline std::recursive_mutex _syncobj;
  static inline bool appIsClosing = false;
};

}  // namespace NorrikLab
