#pragma once
// As MonoSingleton, but Instance() creates the instance when the scene has none: a root object
// "Singleton of <full class name>" carrying a T, whose LoadTemplate() then runs. IsValid() reads
// the slot without searching.
#include "foundation/singleton/RegisteringBehaviour.h"

template <class T>
class MonoSingletonWithCreate : public NorrikLab::detail::RegisteringBehaviour<T> {
  using Base = NorrikLab::detail::RegisteringBehaviour<T>;

 public:
  static T* Instance() {
    return NorrikLab::detail::LookupOrCreate(Base::InInstance,
                                             [](T& t) { static_cast<MonoSingletonWithCreate&>(t).LoadTemplate(); });
  }
  static bool IsValid() { return static_cast<bool>(Base::InInstance); }

 protected:
  // Runs on an instance that Instance() has just created.
  virtual void LoadTemplate() {}
};
