#pragma once
// Single instance of a game manager that lives in the scene. Instance() finds the first live
// component of T when the slot is empty and never creates one; the first to be created keeps the
// slot. Destroying any T empties the slot (the next read searches again), then cleans up as a
// BaseBehaviour. Instances die with their scene.
#include "foundation/singleton/RegisteringBehaviour.h"

template <class T>
class MonoSingleton : public NorrikLab::detail::RegisteringBehaviour<T> {
  using Base = NorrikLab::detail::RegisteringBehaviour<T>;

 public:
  static T* Instance() { return NorrikLab::detail::Lookup(Base::InInstance); }
  static bool IsValid() { return Instance() != nullptr; }
};
