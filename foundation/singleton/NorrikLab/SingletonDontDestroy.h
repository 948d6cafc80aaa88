#pragma once
// Single scene component published in the class-wide field Instance (no lookup, no creation).
// The first one created takes the field, becomes persistent when it is a root object with
// m_DontDestroyOnLoad set, and runs OnSingletonAwake(); a later duplicate destroys its own object.
#include "foundation/singleton/SceneSingletonSteps.h"
#include "platform/core/Fields.h"

namespace NorrikLab {

template <class T>
class SingletonDontDestroy : public Engine::Component {
 public:
  static inline SingletonSlot<T> Instance;

  static void ResetForTests() { Instance.Clear(); }

  void Fields(Engine::FieldVisitor& v) override { BALTRIX_FIELD(v, m_DontDestroyOnLoad); }

  void Awake() final {
    T* self = static_cast<T*>(this);
    if (!Instance) {
      Instance.Set(self);
      detail::MarkPersistentIfRoot(*this, m_DontDestroyOnLoad);
      OnSingletonAwake();
    } else if (Instance.get() != self) {
      detail::DestroyDuplicate(*this);
    }
  }
  void OnDestroy() final {
    if (Instance.Holds(static_cast<T*>(this))) Instance.Clear();
  }

  bool m_DontDestroyOnLoad = true;

 protected:
  virtual void OnSingletonAwake() {}
};

}  // namespace NorrikLab
