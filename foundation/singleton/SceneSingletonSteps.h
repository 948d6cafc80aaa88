#pragma once
// The steps the scene-component singleton bases share: finding the instance in the current world,
// creating it on a new root object, registering a component at its creation step, and
// destroying a duplicate's scene object.
#include "foundation/singleton/ClassName.h"
#include "foundation/singleton/SingletonSlot.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

#include <string>

namespace NorrikLab::detail {

// The first live component of class T among the active objects, or nullptr (also without a world).
template <class T>
T* FindFirst() {
  Engine::World* world = Engine::World::Current();
  return world ? world->FindObjectOfType<T>() : nullptr;
}

// Fills an empty slot from the scene; the slot may stay empty.
template <class T>
T* Lookup(SingletonSlot<T>& slot) {
  if (!slot) slot.Set(FindFirst<T>());
  return slot.get();
}

// A new root object with the given name carrying a T; its creation step has run on return.
template <class T>
T* CreateOnNewObject(const std::string& objectName) {
  Engine::World* world = Engine::World::Current();
  if (!world) return nullptr;
  return &world->CreateGameObject(objectName).template AddComponent<T>();
}

// As Lookup; when the scene has none, a new root object "Singleton of <full class name>" carries
// the instance, and `loadTemplate` runs on it.
template <class T, class Hook>
T* LookupOrCreate(SingletonSlot<T>& slot, Hook loadTemplate) {
  if (!Lookup(slot)) {
    T* created = CreateOnNewObject<T>("Singleton of " + FullClassName<T>());
    slot.Set(created);
    if (created) loadTemplate(*created);
  }
  return slot.get();
}

// Creation step of the bases that keep the first one: an empty slot takes this object.
template <class T>
void RegisterIfEmpty(SingletonSlot<T>& slot, T* self) {
  if (!slot) slot.Set(self);
}

// Creation step of the persistent bases: as above, then the stored instance (not a duplicate)
// survives scene loads.
template <class T>
void RegisterPersistent(SingletonSlot<T>& slot, T* self) {
  RegisterIfEmpty(slot, self);
  if (T* stored = slot.get()) stored->gameObject().dontDestroyOnLoad = true;
}

// Root objects whose flag asks for it survive scene loads.
inline void MarkPersistentIfRoot(Engine::Component& c, bool dontDestroyOnLoad) {
  if (dontDestroyOnLoad && !c.transform().parent()) c.gameObject().dontDestroyOnLoad = true;
}

// A duplicate takes its whole scene object with it. It reads empty and leaves every find at
// once; the engine frees it at the end of the frame, since this runs inside the object's own
// creation step, where freeing it would pull it from under the engine.
inline void DestroyDuplicate(Engine::Component& c) { c.world().Destroy(&c.gameObject()); }

}  // namespace NorrikLab::detail
