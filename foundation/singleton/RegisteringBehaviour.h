#pragma once
// The slot and the creation and destruction steps that MonoSingleton and MonoSingletonWithCreate
// share: the first T created takes the empty slot, a duplicate is left alone; destroying any T
// empties the slot, then cleans up as a BaseBehaviour.
#include "foundation/singleton/BaseBehaviour.h"
#include "foundation/singleton/SceneSingletonSteps.h"

namespace NorrikLab::detail {

template <class T>
class RegisteringBehaviour : public BaseBehaviour {
 public:
  // Tests make a new world each time; the class-wide slot must not outlive it.
  static void ResetForTests() { InInstance.Clear(); }

  void OnDestroy() override {
    InInstance.Clear();
    BaseBehaviour::OnDestroy();
  }
  void Awake() override { RegisterIfEmpty(InInstance, static_cast<T*>(this)); }

 protected:
  static inline SingletonSlot<T> InInstance;
};

}  // namespace NorrikLab::detail
