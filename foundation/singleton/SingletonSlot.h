#pragma once
// The class-wide slot of a scene-component singleton. Reading it gives the live instance or
// nullptr (a destroyed component reads empty); HoldsAny/Holds test what was stored, alive or not,
// as the destruction steps must recognise their own, already destroyed, object.
#include "platform/core/Ref.h"

#include <memory>

namespace NorrikLab {

template <class T>
class SingletonSlot {
 public:
  T* get() const { return ref_.get(); }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

  // Plain reference tests: a stored object counts even after it was destroyed.
  bool HoldsAny() const { return life_ != nullptr; }
  // The liveness record is kept by the slot, so a new object at a reused address never matches.
  bool Holds(const T* object) const { return object && object->life() == life_; }

  void Set(T* object) {
    ref_ = Engine::Ref<T>(object);
    life_ = object ? object->life() : nullptr;
  }
  void Clear() { Set(nullptr); }

 private:
  Engine::Ref<T> ref_;
  std::shared_ptr<Engine::Liveness> life_;
};

}  // namespace NorrikLab
