#pragma once
// As MonoSingletonDontDestory, but Instance() creates the instance when the scene has none (a
// root object "Singleton of <full class name>", then LoadTemplate()). Quitting empties the slot
// and sets IsQuit(), after which IsValid() is false.
#include "foundation/singleton/PersistentComponent.h"

template <class T>
class MonoSingletonWithCreateDontDestory : public NorrikLab::detail::PersistentComponent<T> {
  using Base = NorrikLab::detail::PersistentComponent<T>;

 public:
  static T* Instance() {
    return NorrikLab::detail::LookupOrCreate(
        Base::InInstance, [](T& t) { static_cast<MonoSingletonWithCreateDontDestory&>(t).LoadTemplate(); });
  }
  static bool IsValid() { return static_cast<bool>(Base::InInstance) && !isQuit_; }
  static bool IsQuit() { return isQuit_; }
  static void ResetForTests() {
    Base::ResetForTests();
    isQuit_ = false;
  }

  void OnApplicationQuit() override {
    Base::OnApplicationQuit();
    isQuit_ = true;
  }

 protected:
  virtual void LoadTemplate() {}

 private:
  static inline bool isQuit_ = false;
};
