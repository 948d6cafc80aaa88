#pragma once
// Single instance that survives scene loads. Instance() finds the first live component of T and
// never creates one; the creation step registers the first one and marks the registered
// instance's object persistent (a duplicate is left alive, unmarked). Destruction and quitting
// empty the slot.
#include "foundation/singleton/PersistentComponent.h"

template <class T>
class MonoSingletonDontDestory : public NorrikLab::detail::PersistentComponent<T> {
  using Base = NorrikLab::detail::PersistentComponent<T>;

 public:
  static T* Instance() { return NorrikLab::detail::Lookup(Base::InInstance); }
  static bool IsValid() { return Instance() != nullptr; }
};
