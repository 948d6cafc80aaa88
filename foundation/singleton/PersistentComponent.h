#pragma once
// The slot and the steps that MonoSingletonDontDestory and MonoSingletonWithCreateDontDestory
// share: the first T created takes the empty slot and the stored instance's object survives
// scene loads (a duplicate stays alive, unmarked); destruction and quitting empty the slot.
#include "foundation/singleton/SceneSingletonSteps.h"

namespace NorrikLab::detail {

template <class T>
class PersistentComponent : public Engine::Component {
 public:
  static void ResetForTests() { InInstance.Clear(); }

  void Awake() override { RegisterPersistent(InInstance, static_cast<T*>(this)); }
  void OnDestroy() override { InInstance.Clear(); }
  void OnApplicationQuit() override { InInstance.Clear(); }

 protected:
  static inline SingletonSlot<T> InInstance;
};

}  // namespace NorrikLab::detail
